#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// One step of the win screen's star-level gauge: empty, the next one to reach, or reached.
class StarWidgetCircle final : public engine::Behaviour {
 public:
  enum class Mode { Empty = 0, Pending = 1, Full = 2 };

  engine::ui::Graphic* m_MainImage = nullptr;
  engine::GameObject* m_Checkmark = nullptr;  // may be null
  engine::Color m_EmptyColor = engine::Color::White();
  engine::Color m_PendingColor = engine::Color::White();
  engine::Color m_FullColor = engine::Color::White();

  // Throws std::out_of_range for a value outside Mode.
  void SetMode(Mode mode);
};

}  // namespace quorvin::mox::ui
