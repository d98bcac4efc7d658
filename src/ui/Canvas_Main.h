#pragma once
#include "engine/core/Event.h"
#include "ui/BaseCanvas.h"

namespace engine::ui {
class Button;
}

namespace quorvin::mox::ui {

// The home screen over a ready in-game screen; its start button uncovers the game.
class Canvas_Main final : public BaseCanvas {
 public:
  engine::ui::Button* m_Start = nullptr;

  void Show() override;

 protected:
  void Start() override;

 private:
  void OnStartClicked();

  engine::Subscription m_StartClick;
};

}  // namespace quorvin::mox::ui
