/*
 * Ties a button's click to a sound event; m_SoundToPlay is read at each click, so later changes to
 * it count.
 */
#include "ui/SoundButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox::ui {

void SoundButton::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>())
    m_Click = button->OnClick.Subscribe([this] { nimbrel::sound::SoundEngine::PlayEvent(m_SoundToPlay); });
}

}  // namespace quorvin::mox::ui
