#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// Base of every screen. Showing and hiding only switch the canvas on the same object on and off:
// the object stays active, so the screen's behaviours and routines go on while it is hidden.
class BaseCanvas : public engine::Behaviour {
 public:
  virtual void Show();
  virtual void Hide();
  // The screen stays visible but ignores touches.
  void EnableInputs(bool enable);

  // Active in the hierarchy, on a shown screen (the nearest screen among the object and its
  // ancestors); an object under no screen only needs to be active.
  static bool IsObjectActive(const engine::GameObject& o);

  // The canvas on the screen's object, looked up on first use.
  engine::ui::Canvas& GetCanvas();

 private:
  engine::ui::Canvas* m_Canvas = nullptr;
  engine::ui::GraphicRaycaster* m_GraphicRaycaster = nullptr;
};

}  // namespace quorvin::mox::ui
