#pragma once
#include "engine/tween/Tween.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

enum class SlideSide { Left, Right, Up, Down };

// Screens' slides. Durations in seconds; the caller may set an easing on the returned tween.
class ScreenSlide final {
 public:
  // Activates the rectangle, puts it just outside the screen's side and moves it back to where it rests.
  static engine::Tween SlideIn(engine::ui::RectTransform& rect, SlideSide side, float duration);
  // Moves it just outside the screen's side; at the end it is deactivated and put back where it was.
  static engine::Tween SlideOut(engine::ui::RectTransform& rect, SlideSide side, float duration);
};

}  // namespace quorvin::mox::ui
