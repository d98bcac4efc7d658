/*
 * Translates a mode into a circle colour and a checkmark state. Both are chosen before either is
 * applied, so a value outside the enum throws and leaves the widget unchanged.
 */
#include "ui/StarWidgetCircle.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace quorvin::mox::ui {

void StarWidgetCircle::SetMode(Mode mode) {
  engine::Color color;
  bool check = false;
  switch (mode) {
    case Mode::Empty: color = m_EmptyColor; break;
    case Mode::Pending: color = m_PendingColor, check = true; break;
    case Mode::Full: color = m_FullColor, check = true; break;
    default: throw std::out_of_range("mode");
  }
  m_MainImage->SetColor(color);
  if (m_Checkmark) m_Checkmark->SetActive(check);
}

}  // namespace quorvin::mox::ui
