#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::ui {

// The validate button: a full tap (press and release on it) asks for the cup to be scored.
// Sits on the same object as a PointerUpDownButton.
class ValidationButton final : public engine::Behaviour {
 public:
  static inline engine::Event<> OnValidationIntent;

 protected:
  void Awake() override;

 private:
  engine::Subscription m_Click;
};

}  // namespace quorvin::mox::ui
