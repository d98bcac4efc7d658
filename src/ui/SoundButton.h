#pragma once
#include "audio/MoxSoundEvents.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::ui {

// Plays a sound when the button on the same object is clicked.
class SoundButton final : public engine::Behaviour {
 public:
  audio::MoxSoundEvents m_SoundToPlay = audio::MoxSoundEvents::ButtonBubble;

 protected:
  void Awake() override;

 private:
  engine::Subscription m_Click;
};

}  // namespace quorvin::mox::ui
