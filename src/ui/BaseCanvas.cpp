/*
 * Switches a screen's canvas and raycaster on and off, looking each component up on first use and
 * keeping the pointer; a missing one throws std::logic_error.
 */
#include "ui/BaseCanvas.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace quorvin::mox::ui {

void BaseCanvas::Show() { GetCanvas().SetEnabled(true); }

void BaseCanvas::Hide() { GetCanvas().SetEnabled(false); }

void BaseCanvas::EnableInputs(bool enable) {
  if (!m_GraphicRaycaster) m_GraphicRaycaster = GetComponent<engine::ui::GraphicRaycaster>();
  if (!m_GraphicRaycaster) throw std::logic_error("[BaseCanvas] " + name() + " has no raycaster");
  m_GraphicRaycaster->SetEnabled(enable);
}

engine::ui::Canvas& BaseCanvas::GetCanvas() {
  if (!m_Canvas) m_Canvas = GetComponent<engine::ui::Canvas>();
  if (!m_Canvas) throw std::logic_error("[BaseCanvas] " + name() + " has no canvas");
  return *m_Canvas;
}

bool BaseCanvas::IsObjectActive(const engine::GameObject& o) {
  if (!o.activeInHierarchy()) return false;
  // An active object can still sit on a hidden screen, as Hide leaves the hierarchy active, so the
  // nearest screen's canvas has the last word.
  BaseCanvas* screen = o.GetComponentInParent<BaseCanvas>();
  return !screen || screen->GetCanvas().enabled();
}

}  // namespace quorvin::mox::ui
