/*
 * Derives a rectangle and a local position from anchors, pivot, size delta and anchored position,
 * all relative to the parent's rectangle. Setters refuse non-finite input, store their values and
 * call Apply(), which moves the transform and passes a changed rectangle down to the children.
 * Control also runs the other way: when the local position is changed from outside,
 * OnLocalChanged() works out the anchored position from it. The m_Driving flag keeps the two
 * directions apart.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::ui {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Returns true in every case, so a setter can log and bail out within one condition.
bool Refuse(const GameObject& go, const char* what) {
  Log::Error(std::string("[RectTransform] refused non-finite ") + what + " on " + go.name());
  return true;
}
}  // namespace

RectTransform::RectTransform(GameObject& owner) : Transform(owner) {
  // The old transform is still in place while we are built: keep its position as our anchored position.
  const Transform& old = owner.transform();
  // A missing parent, or one with a plain transform, counts as an empty rectangle at the origin.
  Rect parent = old.parent() ? (Of(old.parent()) ? Of(old.parent())->rect() : Rect{}) : Rect{};
  m_AnchoredPosition = old.localPosition().xy() - AnchorReference(parent);
  // UI components added before the swap would otherwise go unseen.
  for (const auto& c : owner.components()) m_Parts.Register(*c);
}

RectTransform* RectTransform::Of(GameObject& object) { return Of(&object.transform()); }

// A null transform gives null, so callers can pass the parent of a root object.
RectTransform* RectTransform::Of(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (RectTransform* rt = Of(object)) return *rt;
  return object.SetTransformType<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  return GameObject::Create(std::move(name), parent)->SetTransformType<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if ((!IsFinite(min) || !IsFinite(max)) && Refuse(gameObject(), "anchors")) return;
  m_AnchorMin = min;
  m_AnchorMax = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (!IsFinite(pivot) && Refuse(gameObject(), "pivot")) return;
  m_Pivot = pivot;
  Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  if (!IsFinite(position) && Refuse(gameObject(), "anchored position")) return;
  m_AnchoredPosition = position;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 size) {
  if (!IsFinite(size) && Refuse(gameObject(), "size delta")) return;
  m_SizeDelta = size;
  Apply();
}

Vec2 RectTransform::offsetMin() const { return m_AnchoredPosition - Mul(m_SizeDelta, m_Pivot); }

Vec2 RectTransform::offsetMax() const { return m_AnchoredPosition + Mul(m_SizeDelta, Vec2{1, 1} - m_Pivot); }

// Moves the lower-left corner and leaves the upper-right one in place. Width 100, pivot 0.25 and
// position 0 span -25 to 75; an offset of -5 makes the width 80 and the position 15, which spans
// -5 to 75.
void RectTransform::SetOffsetMin(Vec2 offset) {
  if (!IsFinite(offset) && Refuse(gameObject(), "offset")) return;
  Vec2 change = offset - offsetMin();
  m_SizeDelta -= change;
  m_AnchoredPosition += Mul(change, Vec2{1, 1} - m_Pivot);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  if (!IsFinite(offset) && Refuse(gameObject(), "offset")) return;
  Vec2 change = offset - offsetMax();
  m_SizeDelta += change;
  // The lower-left corner stays put, because the position moves by just the share of the growth
  // that lies below the pivot.
  m_AnchoredPosition += Mul(change, m_Pivot);
  Apply();
}

// Order: lower left, upper left, upper right, lower right in local space.
void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  const Mat4& m = localToWorldMatrix();
  Vec2 lo = m_Rect.Min(), hi = m_Rect.Max();
  corners[0] = m.MultiplyPoint({lo.x, lo.y, 0});
  corners[1] = m.MultiplyPoint({lo.x, hi.y, 0});
  corners[2] = m.MultiplyPoint({hi.x, hi.y, 0});
  corners[3] = m.MultiplyPoint({hi.x, lo.y, 0});
}

bool RectTransform::WorldToLocalPoint(Vec2 world, Vec2& local) const {
  // A 2D inverse: UI elements are often scaled to zero on z by scale tweens, which a 3D inverse cannot take.
  const float* m = localToWorldMatrix().m;
  float det = m[0] * m[5] - m[4] * m[1];
  // An element scaled to zero on x or y has no inverse; `local` stays unwritten and
  // ContainsWorldPoint() reports a miss.
  if (std::fabs(det) < 1e-12f) return false;
  float dx = world.x - m[12], dy = world.y - m[13];
  local = {(m[5] * dx - m[4] * dy) / det, (m[0] * dy - m[1] * dx) / det};
  return true;
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  Vec2 local;
  return WorldToLocalPoint(world, local) && m_Rect.Contains(local);
}

// The anchors already supply part of the size: in a parent 800 wide with anchors 0.25 to 0.75, a
// size of 300 needs a delta of 300 - 400 = -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  if (!std::isfinite(size) && Refuse(gameObject(), "size")) return;
  int i = static_cast<int>(axis);
  Rect parent = ParentRect();
  float parentSize = i == 0 ? parent.width : parent.height;
  float anchorSpan = i == 0 ? m_AnchorMax.x - m_AnchorMin.x : m_AnchorMax.y - m_AnchorMin.y;
  (i == 0 ? m_SizeDelta.x : m_SizeDelta.y) = size - parentSize * anchorSpan;
  Apply();
}

// Both anchors of the axis collapse onto the chosen edge, and the position then leads from there
// to the pivot. Inset 10, size 100 and pivot 0.5 give 60 from the left, -60 from the right; the
// other axis is untouched.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  if ((!std::isfinite(inset) || !std::isfinite(size)) && Refuse(gameObject(), "inset")) return;
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool far = edge == Edge::Right || edge == Edge::Top;
  float anchor = far ? 1.0f : 0.0f;
  float& pivot = horizontal ? m_Pivot.x : m_Pivot.y;
  (horizontal ? m_AnchorMin.x : m_AnchorMin.y) = anchor;
  (horizontal ? m_AnchorMax.x : m_AnchorMax.y) = anchor;
  (horizontal ? m_SizeDelta.x : m_SizeDelta.y) = size;
  (horizontal ? m_AnchoredPosition.x : m_AnchoredPosition.y) = far ? -inset - size * (1 - pivot) : inset + size * pivot;
  Apply();
}

Rect RectTransform::ParentRect() const {
  RectTransform* parent = Of(this->parent());
  return parent ? parent->rect() : Rect{};
}

// The point where anchored position zero puts the pivot, in the parent's local space. A parent 200
// wide with a centred pivot starts at -100, so anchors at 1 give -100 + 200 = 100.
Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  Vec2 anchor = m_AnchorMin + Mul(m_AnchorMax - m_AnchorMin, m_Pivot);
  return parent.Min() + Mul({parent.width, parent.height}, anchor);
}

void RectTransform::Apply() {
  Rect parent = ParentRect();
  Vec2 size = Mul({parent.width, parent.height}, m_AnchorMax - m_AnchorMin) + m_SizeDelta;
  Rect r{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
  Vec2 want = AnchorReference(parent) + m_AnchoredPosition;
  Vec3 lp = localPosition();
  if (lp.x != want.x || lp.y != want.y) {
    // Without the flag, our own move would come back through OnLocalChanged() as if someone else
    // had made it.
    m_Driving = true;
    SetLocalPosition({want.x, want.y, lp.z});
    m_Driving = false;
  }
  // Children depend on this rectangle but not on where it sits, so a pure move stops here. The new
  // value must be stored first, since they read it through ParentRect().
  if (r != m_Rect) {
    m_Rect = r;
    RefreshChildren();
  }
}

void RectTransform::RefreshChildren() {
  for (Transform* child : children())
    if (RectTransform* rt = Of(child)) rt->Apply();
}

void RectTransform::OnLocalChanged() {
  if (m_Driving) return;
  // Someone moved the object (position, re-parenting): its local position now rules the anchored position.
  Vec2 reference = AnchorReference(ParentRect());
  Vec2 lp = localPosition().xy();
  // A position that already matches keeps the stored value, free of rounding from the subtraction.
  // Apply() still runs, as a new parent can change the size.
  if (lp != reference + m_AnchoredPosition) m_AnchoredPosition = lp - reference;
  Apply();
}

}  // namespace engine::ui
