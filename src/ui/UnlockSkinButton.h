#pragma once
#include "data/SkinUnlockMethod.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// A page's roulette button: pays the next price in coins, or, short of coins, offers a coin ad; on
// the rewarded page a watched ad pays for the roulette. Sits on the same object as a
// PointerUpDownButton, inside its page.
class UnlockSkinButton final : public engine::Behaviour {
 public:
  static constexpr int AD_COINS = 1000;
  static constexpr const char* REWARDED_ROULETTE_PLACEMENT = "gift_mfzs";

  // A roulette was paid for in coins.
  static inline engine::Event<> OnRouletteTriggered;

  engine::ui::Label* m_CostText = nullptr;
  engine::GameObject* m_NewNotification = nullptr;  // may be null
  engine::GameObject* addMoney = nullptr;           // shown when coins are short and a coin ad is ready
  engine::GameObject* enoughMoney = nullptr;        // shown otherwise

  void RefreshCost();

 protected:
  void Awake() override;

 private:
  void RefreshNotification();
  void Trigger();

  data::SkinUnlockMethod m_UnlockMethod = data::SkinUnlockMethod::Unused;
  SkinPage* m_Page = nullptr;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
