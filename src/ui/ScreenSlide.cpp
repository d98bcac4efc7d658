/*
 * Computes where a rectangle lies just outside the root canvas and tweens its anchored position to
 * or from there. Both slides take the position at the time of the call as the resting place, so
 * the rectangle should not be in mid-slide then.
 */
#include "ui/ScreenSlide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace quorvin::mox::ui {

namespace {

// The anchored position that puts the rectangle just past the screen's side, rotation aside.
engine::Vec2 OutsidePosition(const engine::ui::RectTransform& rect, SlideSide side) {
  engine::Vec2 at = rect.anchoredPosition();
  const auto* canvas = rect.gameObject().GetComponentInParent<engine::ui::Canvas>();
  engine::Transform* parent = rect.parent();
  // Without a canvas or a parent the current position comes back, and the slide covers no
  // distance.
  if (!canvas || !parent) return at;
  engine::Vec3 screen[4], own[4];  // bottom-left, top-left, top-right, bottom-right
  canvas->rootCanvas().rectTransform().GetWorldCorners(screen);
  rect.GetWorldCorners(own);
  engine::Vec3 scale = parent->lossyScale();
  switch (side) {
    // Corners are in world units, anchored positions in the parent's: with the screen's left edge
    // at 0, the rectangle's right edge at 300 and a parent scale of 2, x changes by -150.
    case SlideSide::Left: at.x += (screen[0].x - own[2].x) / scale.x; break;
    case SlideSide::Right: at.x += (screen[2].x - own[0].x) / scale.x; break;
    case SlideSide::Up: at.y += (screen[2].y - own[0].y) / scale.y; break;
    case SlideSide::Down: at.y += (screen[0].y - own[2].y) / scale.y; break;
  }
  return at;
}

}  // namespace

engine::Tween ScreenSlide::SlideIn(engine::ui::RectTransform& rect, SlideSide side, float duration) {
  engine::Vec2 rest = rect.anchoredPosition();
  rect.gameObject().SetActive(true);
  rect.SetAnchoredPosition(OutsidePosition(rect, side));
  return engine::ui::UiTweens::AnchoredPosition(rect, rest, duration);
}

engine::Tween ScreenSlide::SlideOut(engine::ui::RectTransform& rect, SlideSide side, float duration) {
  engine::Vec2 start = rect.anchoredPosition();
  engine::ui::RectTransform* r = &rect;
  return engine::ui::UiTweens::AnchoredPosition(rect, OutsidePosition(rect, side), duration).OnComplete([r, start] {
    // Deactivated first, so that it is not seen jumping back to its place.
    r->gameObject().SetActive(false);
    r->SetAnchoredPosition(start);
  });
}

}  // namespace quorvin::mox::ui
