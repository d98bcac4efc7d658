/*
 * Passes clicks of the Button beside it to the device; m_URL is read at each click, not in Awake.
 */
#include "ui/URLButton.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"

namespace quorvin::mox::ui {

void URLButton::Awake() {
  if (auto* button = GetComponent<engine::ui::Button>())
    m_Click = button->OnClick.Subscribe([this] { engine::Device::OpenUrl(m_URL); });
}

}  // namespace quorvin::mox::ui
