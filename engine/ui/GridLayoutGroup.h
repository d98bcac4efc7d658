#pragma once
// Children in a grid of equal cells, filled left to right, then top to bottom. The column count is
// fixed, follows from a fixed row count, or is as many cells as fit the width.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
 public:
  Vec2 cellSize() const { return m_CellSize; }
  void SetCellSize(Vec2 size);  // UI units, both >= 0
  Vec2 spacing() const { return m_Spacing; }
  void SetSpacing(Vec2 spacing);  // UI units; non-finite is refused
  GridConstraint constraint() const { return m_Constraint; }
  int constraintCount() const { return m_ConstraintCount; }
  void SetConstraint(GridConstraint constraint, int count = 1);  // count >= 1

  void CalculateLayout(Axis axis) override;
  void ApplyLayout(Axis axis) override;

 private:
  int Columns(float width) const;

  Vec2 m_CellSize{100, 100};
  Vec2 m_Spacing;
  GridConstraint m_Constraint = GridConstraint::Flexible;
  int m_ConstraintCount = 2;
};

}  // namespace engine::ui
