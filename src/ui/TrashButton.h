#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::ui {

// The trash button: the cup stays turned over for as long as the button is held.
// Sits on the same object as a PointerUpDownButton.
class TrashButton final : public engine::Behaviour {
 public:
  static inline engine::Event<> OnTrashIntent;
  static inline engine::Event<> OnStopTrashIntent;

 protected:
  void Awake() override;

 private:
  engine::SubscriptionBag m_Pointer;
};

}  // namespace quorvin::mox::ui
