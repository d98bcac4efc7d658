/*
 * Finds the first open overlay in the order they were added and hands a back press to its leave
 * function.
 */
#include "ui/BackKeyStack.h"

#include <utility>

#include "engine/ui/UiSystem.h"

namespace quorvin::mox::ui {

void BackKeyStack::Add(Overlay overlay) { m_Overlays.push_back(std::move(overlay)); }

const BackKeyStack::Overlay* BackKeyStack::TopOverlay() const {
  // Open state is asked for on each call and not stored, so an overlay need not report opening or
  // closing here.
  for (const Overlay& o : m_Overlays)
    if (o.isOpen()) return &o;
  return nullptr;
}

std::string BackKeyStack::Top() const {
  const Overlay* top = TopOverlay();
  return top ? top->name : std::string();
}

bool BackKeyStack::Press() {
  const Overlay* top = TopOverlay();
  if (!top) return false;
  top->leave();  // without a way out now, the press ends here all the same
  return true;
}

bool BackKeyStack::Tap(engine::GameObject* button) {
  engine::ui::UiSystem* ui = engine::ui::UiSystem::Current();
  return button && ui && ui->events().Click(*button);
}

}  // namespace quorvin::mox::ui
