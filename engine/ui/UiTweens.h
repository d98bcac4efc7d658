#pragma once
// Tween shortcuts for UI values, made with the tween library's getter/setter tweens. Each tween's
// target is the object that owns the value, so it dies with it and Tweens::Kill on it stops it.
// Durations in seconds; the returned handles take easing, delays, loops and callbacks as usual.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/fwd.h"

namespace engine::ui {

class UiTweens final {
 public:
  static Tween AnchoredPosition(RectTransform& rect, Vec2 to, float duration);
  static Tween SizeDelta(RectTransform& rect, Vec2 to, float duration);
  // The graphic's colour alpha, or the group's alpha (0..1).
  static Tween Fade(Graphic& graphic, float to, float duration);
  static Tween Fade(CanvasGroup& group, float to, float duration);
  static Tween Tint(Graphic& graphic, Color to, float duration);
  static Tween FillAmount(Image& image, float to, float duration);
  static Tween NormalizedPosition(ScrollRect& scroll, Vec2 to, float duration);
};

}  // namespace engine::ui
