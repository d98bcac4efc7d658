#pragma once
// The transform of a UI element: a rectangle placed in its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta. Positions and sizes are in UI units (the canvas's units,
// 1080 wide at the portrait reference). Swap it in with GameObject::SetTransformType<RectTransform>()
// before the object gets children; the object's local position is kept.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/detail/UiParts.h"

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform final : public Transform {
 public:
  explicit RectTransform(GameObject& owner);

  // The rectangle transform of an object, or null when it has a plain transform.
  static RectTransform* Of(GameObject& object);
  static RectTransform* Of(Transform* transform);
  // The object's rectangle transform, swapping one in when it has none.
  static RectTransform& Ensure(GameObject& object);
  // A new object with a rectangle transform in the current scene, under `parent` (may be null).
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  // Anchors are fractions of the parent's rectangle (0..1 per axis); min equal to max pins a point.
  Vec2 anchorMin() const { return m_AnchorMin; }
  Vec2 anchorMax() const { return m_AnchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  // Fraction of the own rectangle that sits at the local position (0.5, 0.5 = centre).
  Vec2 pivot() const { return m_Pivot; }
  void SetPivot(Vec2 pivot);
  // Position of the pivot relative to the anchors' reference point, in UI units.
  Vec2 anchoredPosition() const { return m_AnchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  // Size minus the distance between the anchors, in UI units.
  Vec2 sizeDelta() const { return m_SizeDelta; }
  void SetSizeDelta(Vec2 size);
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);

  // The rectangle in the element's own space (the pivot is the origin), in UI units.
  Rect rect() const { return m_Rect; }
  Vec2 size() const { return {m_Rect.width, m_Rect.height}; }
  // World corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 corners[4]) const;
  // The world point (x, y) in the element's own space; false when the element is collapsed (scale 0).
  bool WorldToLocalPoint(Vec2 world, Vec2& local) const;
  // True when the world point lies in the rectangle (rotation and scale included).
  bool ContainsWorldPoint(Vec2 world) const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the element to one parent edge, `inset` units inside it, with the given size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The UI components on this object, for the UI's own walks.
  detail::UiParts& uiParts() { return m_Parts; }
  const detail::UiParts& uiParts() const { return m_Parts; }

 protected:
  void OnLocalChanged() override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference(const Rect& parent) const;
  // Recomputes the rectangle and local position from the anchor values, then the children's.
  void Apply();
  void RefreshChildren();

  Vec2 m_AnchorMin{0.5f, 0.5f};
  Vec2 m_AnchorMax{0.5f, 0.5f};
  Vec2 m_Pivot{0.5f, 0.5f};
  Vec2 m_AnchoredPosition;
  Vec2 m_SizeDelta{100, 100};
  Rect m_Rect{-50, -50, 100, 100};
  bool m_Driving = false;
  detail::UiParts m_Parts;  // our own local-position writes must not be read back as user moves
};

}  // namespace engine::ui
