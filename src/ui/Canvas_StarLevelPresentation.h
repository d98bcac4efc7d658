#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// Announces the next star level by its number and waits for the player to start it.
class Canvas_StarLevelPresentation final : public BaseCanvas {
 public:
  using Action = std::function<void()>;

  static constexpr const char* SHOW_LOCK = "StarLevelPresentationShow";
  static constexpr const char* HIDE_LOCK = "StarLevelPresentationHide";

  static inline engine::Event<> OnStartIntent;

  engine::ui::Image* m_Background = nullptr;  // fades out as the screen leaves
  engine::ui::RectTransform* m_Header = nullptr;
  engine::ui::RectTransform* m_Star = nullptr;
  engine::ui::Label* m_LevelIndex = nullptr;
  PointerUpDownButton* m_StartButton = nullptr;

  // levelIndex is 0-based; the screen shows levelIndex + 1.
  void SetupLevel(int levelIndex);
  void Show() override;
  using BaseCanvas::Hide;
  // The animated exit: `action` runs once header and star are gone, while the background fades
  // over what it set up. Without an action the screen only hides.
  void Hide(Action action);

 protected:
  void Awake() override;

 private:
  engine::Routine Co_Show();
  engine::Routine Co_Hide(Action action);

  engine::Subscription m_StartClick;
};

}  // namespace quorvin::mox::ui
