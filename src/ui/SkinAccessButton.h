#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// The in-game button to the skin shop: owned skins over all skins, and a badge while the player
// can pay for a roulette. Sits on the same object as a PointerUpDownButton.
class SkinAccessButton final : public engine::Behaviour {
 public:
  static inline engine::Event<> OnAccessIntent;

  engine::ui::Label* m_SkinCount = nullptr;
  engine::GameObject* m_NewNotification = nullptr;

  void Initialize();

 protected:
  void Awake() override;

 private:
  void RefreshCount();
  void RefreshNotification();

  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
