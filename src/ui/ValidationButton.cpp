/*
 * Relays the neighbouring PointerUpDownButton's click as the static OnValidationIntent, so
 * listeners need no pointer to this button; Awake throws without one.
 */
#include "ui/ValidationButton.h"

#include <stdexcept>

#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::ui {

void ValidationButton::Awake() {
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[ValidationButton] " + name() + " has no PointerUpDownButton");
  m_Click = button->OnPointerClickEvent.Subscribe([] { OnValidationIntent.Raise(); });
}

}  // namespace quorvin::mox::ui
