#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// The coin counter: a label that shows the balance in place of the "00000" of its authored text.
// A gain made at a place on screen flies a burst of coins from there to the counter's coin icon;
// the counter pulses when a burst lands.
class MoneyWidget final : public engine::Behaviour {
 public:
  static constexpr const char* PLACEHOLDER = "00000";

  engine::ui::RectTransform* m_CoinTransform = nullptr;  // where the coins fly

  void SetValue(int coins);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void RefreshCurrency(int currency, std::optional<engine::Vec3> worldPosition);
  void RefreshCurrencyDisplay();
  void RefreshCurrencyDisplayWithScale();

  engine::ui::Label* m_Text = nullptr;
  std::string m_InitialText;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
