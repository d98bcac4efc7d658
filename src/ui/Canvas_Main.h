#pragma once
#include "engine/core/Event.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"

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
