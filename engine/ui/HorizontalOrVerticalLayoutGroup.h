#pragma once
// Places children in a row or a column: padding around, spacing between, aligned by the child alignment.
// With control child size the group sets the children's sizes from their layout sizes (min, preferred,
// then spare room shared by flexible weight); without it they keep their own sizes. Force expand gives
// every child a flexible weight of at least 1. Use child scale counts the children's local scale.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return m_Spacing; }
  void SetSpacing(float spacing);  // UI units; non-finite is refused
  // Per axis: whether the group sizes its children, and whether they share spare room.
  bool controlChildSize(Axis axis) const { return m_ControlSize[Index(axis)]; }
  void SetControlChildSize(Axis axis, bool on) { m_ControlSize[Index(axis)] = on; }
  bool childForceExpand(Axis axis) const { return m_ForceExpand[Index(axis)]; }
  void SetChildForceExpand(Axis axis, bool on) { m_ForceExpand[Index(axis)] = on; }
  bool useChildScale(Axis axis) const { return m_UseScale[Index(axis)]; }
  void SetUseChildScale(Axis axis, bool on) { m_UseScale[Index(axis)] = on; }

  void CalculateLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_Vertical(vertical) {}

 private:
  static int Index(Axis axis) { return static_cast<int>(axis); }
  LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
  float ChildScale(const RectTransform& child, Axis axis) const;

  bool m_Vertical;
  float m_Spacing = 0;
  bool m_ControlSize[2] = {false, false};
  bool m_ForceExpand[2] = {true, true};
  bool m_UseScale[2] = {false, false};
};

}  // namespace engine::ui
