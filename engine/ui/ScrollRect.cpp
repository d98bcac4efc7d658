/*
 * Moves a content rectangle inside a viewport by writing its anchored position, from drags, from
 * normalized positions and from a per-frame step. Edge tests are made in the viewport's own space:
 * ContentBounds and ViewBounds feed CalculateOffset, which gives the correction that brings the
 * content back in bounds. While a drag is on, OnDrag places the content and LateUpdate only
 * measures its velocity; after it ends, LateUpdate uses that velocity to coast, or springs the
 * content back.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic view lets content go for a pull of `overStretching`: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result nears viewSize but never passes it: a pull of 200 on a view of 1000 gives 1000 * (1
  // - 1 / 1.11), about 99.
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual smooth-damp formula).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True when the step went past the target: going from 0 to 10 and landing on 10.3 gives 10 with
  // velocity 0, so the spring doesn't swing across the edge.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

// Ensure swaps in a rectangle transform when the object has a plain one, so even this const
// accessor can change the object.
RectTransform& ScrollRect::viewRect() const { return RectTransform::Ensure(gameObject()); }

void ScrollRect::SetVelocity(Vec2 velocity) {
  if (!IsFinite(velocity)) {
    Log::Error("[ScrollRect] refused non-finite velocity on " + name());
    return;
  }
  m_Velocity = velocity;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = viewRect().rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  if (!m_Content) return {};
  Vec3 corners[4];
  // Going through world corners takes the content's scale and rotation into account; the result is
  // the box around the four corners in view space.
  m_Content->GetWorldCorners(corners);
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vec3& c : corners) {
    Vec2 local;
    if (!viewRect().WorldToLocalPoint(c.xy(), local)) return {};
    b.min = {std::min(b.min.x, local.x), std::min(b.min.y, local.y)};
    b.max = {std::max(b.max.x, local.x), std::max(b.max.y, local.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot, so it rests where it is anchored.
  Vec2 excess = ViewBounds().Size() - b.Size();
  Vec2 pivot = m_Content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    if (Get(excess, axis) <= 0) continue;
    // Content 300 wide in a view of 400 with pivot 0.5 grows by 50 on both sides; with a vertical
    // pivot of 1 all the growth goes below, so short content rests at the top.
    At(b.min, axis) -= Get(excess, axis) * Get(pivot, axis);
    At(b.max, axis) += Get(excess, axis) * (1 - Get(pivot, axis));
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (m_MovementType == MovementType::Unrestricted || !m_Content) return offset;
  Bounds view = ViewBounds(), content = ContentBounds();
  bool enabled[2] = {m_Horizontal, m_Vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    float lo = Get(content.min, axis) + Get(delta, axis), hi = Get(content.max, axis) + Get(delta, axis);
    // The content counts as at least view-sized, so a gap shows at one edge at a time. If its low
    // edge is 30 inside the view, the offset is -30.
    if (lo > Get(view.min, axis)) At(offset, axis) = Get(view.min, axis) - lo;
    else if (hi < Get(view.max, axis)) At(offset, axis) = Get(view.max, axis) - hi;
  }
  return offset;
}

Vec2 ScrollRect::normalizedPosition() const {
  Vec2 result;
  if (!m_Content) return result;
  Bounds view = ViewBounds(), content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
    float shift = Get(view.min, axis) - Get(content.min, axis);
    // With content 1000 long in a view of 400, 600 is hidden; a low edge 150 before the view's
    // gives 0.25. With nothing hidden the answer is just 0 or 1.
    At(result, axis) = hidden > 0 ? shift / hidden : (shift > 0 ? 1.0f : 0.0f);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPosition(0, position.x);
  SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!m_Content) return;
  if (!std::isfinite(value)) {
    Log::Error("[ScrollRect] refused non-finite normalized position on " + name());
    return;
  }
  Bounds view = ViewBounds(), content = ContentBounds();
  float hidden = Get(content.Size(), axis) - Get(view.Size(), axis);
  // The inverse of normalizedPosition: 0.25 with 600 hidden puts the content's low edge 150 before
  // the view's. The value isn't clamped, so one outside 0..1 goes past an edge.
  float contentMin = Get(view.min, axis) - value * hidden;
  Vec2 position = m_Content->anchoredPosition();
  At(position, axis) += contentMin - Get(content.min, axis);
  // Differences this small count as already there, which leaves both the layout and the velocity
  // alone. A real jump stops coasting on its axis.
  if (std::fabs(Get(position - m_Content->anchoredPosition(), axis)) > 0.01f) {
    m_Content->SetAnchoredPosition(position);
    At(m_Velocity, axis) = 0;
  }
}

bool ScrollRect::LocalCursor(const PointerEventData& data, Vec2& local) const {
  return viewRect().WorldToLocalPoint(data.worldPosition, local);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  Vec2 current = m_Content->anchoredPosition();
  if (!m_Horizontal) position.x = current.x;
  if (!m_Vertical) position.y = current.y;
  if (position != current) m_Content->SetAnchoredPosition(position);
}

// Without a velocity LateUpdate has nothing to coast with, though an elastic pull-back still runs
// until the drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_Velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  // From where the finger went down, so the content tracks it exactly, threshold included.
  UiSystem* system = UiSystem::Current();
  Vec2 pressWorld = system ? system->ScreenToWorld(data.pressPosition) : data.worldPosition;
  // The m_Dragging test must come before the conversion, which writes m_PointerStart; otherwise a
  // second finger would shift the start of the running drag.
  if (!m_Content || m_Dragging || !viewRect().WorldToLocalPoint(pressWorld, m_PointerStart)) return;
  m_ContentStart = m_Content->anchoredPosition();
  m_Dragging = true;
  m_DragPointer = data.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  Vec2 local;
  if (!m_Dragging || data.pointerId != m_DragPointer || !LocalCursor(data, local)) return;
  // Worked out from the start of the drag, not added up frame by frame, so the stretch undoes
  // itself as the finger returns.
  Vec2 position = m_ContentStart + (local - m_PointerStart);
  Vec2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  position += offset;
  if (m_MovementType == MovementType::Elastic) {
    Vec2 viewSize = ViewBounds().Size();
    // The offset has already put the content on the edge; subtracting the damped pull lets it out
    // again. An offset of -200 in a view of 1000 leaves it about 99 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
  if (data.pointerId != m_DragPointer) return;
  m_Dragging = false;
  m_DragPointer = -1;
}

void ScrollRect::LateUpdate() {
  if (!m_Content) return;
  // Unscaled time keeps the view scrolling when game time is slowed or stopped.
  float dt = Time::UnscaledDeltaTime();
  if (dt <= 0) return;
  Vec2 offset = CalculateOffset({});
  if (!m_Dragging && (offset != Vec2{} || m_Velocity != Vec2{})) {
    Vec2 position = m_Content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (m_MovementType == MovementType::Elastic && Get(offset, axis) != 0) {
        float speed = Get(m_Velocity, axis);
        At(position, axis) = SmoothDamp(Get(position, axis), Get(position, axis) + Get(offset, axis), speed, m_Elasticity, dt);
        At(m_Velocity, axis) = std::fabs(speed) < 1 ? 0 : speed;
      } else if (m_Inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135, a velocity of 1000
        // falls to about 367 after half a second.
        At(m_Velocity, axis) *= std::pow(m_DecelerationRate, dt);
        if (std::fabs(Get(m_Velocity, axis)) < 1) At(m_Velocity, axis) = 0;
        At(position, axis) += Get(m_Velocity, axis) * dt;
      } else {
        At(m_Velocity, axis) = 0;
      }
    }
    // Runs after the move, so coasting past an edge is cut back within the same frame.
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (m_Dragging && m_Inertia) {
    Vec2 measured = (m_Content->anchoredPosition() - m_PrevPosition) / dt;
    // Blending smooths out uneven pointer steps: at 60 frames per second each frame takes about a
    // sixth of the new measurement.
    m_Velocity = Vec2::Lerp(m_Velocity, measured, std::min(dt * 10, 1.0f));
  }
  m_PrevPosition = m_Content->anchoredPosition();
}

}  // namespace engine::ui
