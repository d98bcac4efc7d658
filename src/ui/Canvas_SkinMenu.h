#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The skin shop: a panel that slides up with the page roll of every skin, one page per way of
// winning them, and the close button. Hidden, not destroyed, between visits.
class Canvas_SkinMenu final : public BaseCanvas {
 public:
  static constexpr float SLIDE_DURATION = 0.4f;
  static constexpr const char* CLOSE_PLACEMENT = "game_out";
  static constexpr const char* BOTTOM_AD_PLACEMENT = "load_msg";

  // The player closed the shop.
  static inline engine::Event<> OnCloseIntent;

  engine::ui::RectTransform* m_MainPanel = nullptr;
  SkinScrollRect* m_PageRoll = nullptr;
  PointerUpDownButton* m_CloseButton = nullptr;

  // Fills every page; once, before the shop is first shown.
  void Initialize();
  void Show() override;

 protected:
  void Awake() override;

 private:
  template <class F>
  void ForEachActivePage(F f);
  void Close();

  engine::Vec2 m_PanelRest;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
