#pragma once
// Base of the layout groups: places the active children of its object that do not ignore layout,
// inside its rectangle minus the padding, every frame before drawing or at once with Rebuild().
// A group is also a layout source, so groups nest.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;  // UI units
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutSource, public ILayoutController {
 public:
  ~LayoutGroup() override;

  const Padding& padding() const { return m_Padding; }
  void SetPadding(const Padding& padding);  // non-finite values are refused
  Alignment childAlignment() const { return m_ChildAlignment; }
  void SetChildAlignment(Alignment alignment) { m_ChildAlignment = alignment; }

  // Lays out this group's subtree now (this group, its children's groups and fitters).
  void Rebuild();

  LayoutSizes LayoutSizesAlong(Axis axis) const override { return m_Totals[static_cast<int>(axis)]; }

 protected:
  LayoutGroup() = default;
  void Awake() override;
  RectTransform& rectTransform() const;
  // Refreshes the list of children to place (active, not ignoring layout, in sibling order).
  void CollectChildren();
  const std::vector<RectTransform*>& layoutChildren() const { return m_Children; }
  void SetTotals(Axis axis, LayoutSizes totals) { m_Totals[static_cast<int>(axis)] = totals; }
  // Offset from the near edge (left, or top) where content of `requiredSpace` (padding excluded) starts.
  float StartOffset(Axis axis, float requiredSpace) const;
  // Puts a child `pos` units in from the left (or top) edge; size < 0 keeps its size. Writes only changes.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float pos, float size, float scaleFactor = 1);

 private:
  Padding m_Padding;
  Alignment m_ChildAlignment = Alignment::UpperLeft;
  std::vector<RectTransform*> m_Children;
  LayoutSizes m_Totals[2];
};

}  // namespace engine::ui
