#pragma once
#include "engine/core/Event.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The rating overlay: a dialog that pops in over the win screen when it asks for a rating. Rating
// opens nothing; both answers close it.
class Canvas_Rate final : public BaseCanvas {
 public:
  // Raised whenever the overlay is hidden.
  static inline engine::Event<> OnClose;
  static constexpr const char* LOCK = "Rate";
  static constexpr float POP_DURATION = 0.3f;

  engine::ui::RectTransform* m_Content = nullptr;  // the dialog that pops in
  PointerUpDownButton* m_RateButton = nullptr;
  PointerUpDownButton* m_DontRateButton = nullptr;

  // Pops the dialog in under the "Rate" lock.
  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;

 private:
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
