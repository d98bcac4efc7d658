/*
 * Relays the press and release of the button on its own object to two static events, so listeners
 * need no reference to this widget.
 */
#include "ui/TrashButton.h"

#include <stdexcept>

#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::ui {

void TrashButton::Awake() {
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[TrashButton] " + name() + " has no PointerUpDownButton");
  m_Pointer += button->OnPointerDownEvent.Subscribe([] { OnTrashIntent.Raise(); });
  m_Pointer += button->OnPointerUpEvent.Subscribe([] { OnStopTrashIntent.Raise(); });
}

}  // namespace quorvin::mox::ui
