#pragma once
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The settings panel: three switches, the version line and the publisher's channel buttons. The
// screen flow slides it in from the left over the in-game screen and out again.
class Canvas_SettingsMenu final : public BaseCanvas {
 public:
  // The player closes the panel.
  static inline engine::Event<> OnCloseIntent;
  static constexpr float APPEAR_DISAPPEAR_DURATION = 0.35f;
  static constexpr const char* VERSION_TEXT_ID = "UI/Settings/Version";
  static constexpr const char* SHOW_LOCK = "SettingsShow";
  static constexpr const char* HIDE_LOCK = "SettingsHide";
  static constexpr const char* BOTTOM_AD = "load_msg";

  engine::ui::RectTransform* m_MainContainer = nullptr;  // the sliding panel
  engine::ui::Label* m_VersionText = nullptr;
  engine::ui::Button* m_CloseButton = nullptr;
  std::vector<SettingsItem*> m_SettingsItems;
  // Handed to the publisher glue, which shows them by channel and wires their clicks.
  engine::ui::Button* fkButton = nullptr;               // feedback
  engine::ui::Button* ysButton = nullptr;               // privacy policy
  engine::ui::Button* yhButton = nullptr;               // user agreement
  engine::ui::Button* morGameButton = nullptr;          // more games
  engine::GameObject* fkPanel = nullptr;                // the feedback panel
  engine::GameObject* oppo = nullptr;                   // shown on one store channel only
  engine::ui::Button* m_FeedbackCloseButton = nullptr;  // on the feedback panel

  void Show() override;
  void Hide() override;
  // Shows the panel and slides it in under the "SettingsShow" lock; `endAction` runs once it rests.
  void SequenceShow(std::function<void()> endAction);
  // Slides it out under the "SettingsHide" lock, then hides the canvas.
  void SequenceHide();

 protected:
  void Awake() override;

 private:
  engine::Routine Co_SequenceHide();

  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
