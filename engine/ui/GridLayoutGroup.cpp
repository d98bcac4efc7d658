/*
 * Lays children out in equal cells, with Columns as the shared rule for how many stand side by
 * side. The horizontal CalculateLayout collects the children that the other passes count and
 * place. The vertical one derives its rows from the current width, so the horizontal size must be
 * set before it runs.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::ui {

namespace {
// Rounds up for a >= 0 and b > 0: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::SetCellSize(Vec2 size) {
  if (!IsFinite(size) || size.x < 0 || size.y < 0) {
    Log::Error("[GridLayoutGroup] refused cell size on " + name());
    return;
  }
  m_CellSize = size;
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
  if (!IsFinite(spacing)) {
    Log::Error("[GridLayoutGroup] refused non-finite spacing on " + name());
    return;
  }
  m_Spacing = spacing;
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
  if (count < 1) {
    Log::Error("[GridLayoutGroup] refused constraint count " + std::to_string(count) + " on " + name());
    return;
  }
  m_Constraint = constraint;
  m_ConstraintCount = count;
}

int GridLayoutGroup::Columns(float width) const {
  int n = std::max(1, static_cast<int>(layoutChildren().size()));
  switch (m_Constraint) {
    case GridConstraint::FixedColumnCount: return m_ConstraintCount;
    case GridConstraint::FixedRowCount: return CeilDiv(n, m_ConstraintCount);
    case GridConstraint::Flexible: break;
  }
  // A row has one gap fewer than cells, so one spacing is added to make the division even, and
  // 0.001 absorbs rounding. Without padding, cells of 100 with spacing 10 in a width of 320 give
  // 330.001 / 110, so 3 columns.
  float inner = width - padding().Horizontal() + m_Spacing.x + 0.001f;
  int fit = m_CellSize.x + m_Spacing.x > 0 ? static_cast<int>(std::floor(inner / (m_CellSize.x + m_Spacing.x))) : n;
  return std::clamp(fit, 1, n);
}

void GridLayoutGroup::CalculateLayout(Axis axis) {
  int n = static_cast<int>(layoutChildren().size());
  if (axis == Axis::Horizontal) {
    CollectChildren();
    n = static_cast<int>(layoutChildren().size());
    // A flexible grid prefers the rounded-up square root of the child count: 7 children ask for 3
    // columns. A fixed constraint ignores the width, hence Columns(0).
    int minColumns = 1, prefColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
    if (m_Constraint != GridConstraint::Flexible) minColumns = prefColumns = Columns(0);
    auto width = [&](int columns) { return padding().Horizontal() + m_CellSize.x * static_cast<float>(columns) + m_Spacing.x * static_cast<float>(columns - 1); };
    SetTotals(axis, {width(minColumns), width(prefColumns), 0});
    return;
  }
  int rows = CeilDiv(std::max(n, 1), Columns(rectTransform().size().x));
  if (n == 0) rows = 0;
  float height = padding().Vertical() + m_CellSize.y * static_cast<float>(rows) + m_Spacing.y * static_cast<float>(std::max(rows - 1, 0));
  SetTotals(axis, {height, height, 0});
}

void GridLayoutGroup::ApplyLayout(Axis axis) {
  int n = static_cast<int>(layoutChildren().size());
  if (n == 0) return;
  // Capped at the child count so that unused columns do not shift the aligned block: 2 children
  // under a fixed count of 5 are aligned as 2 cells.
  int columns = std::min(Columns(rectTransform().size().x), n);
  int rows = CeilDiv(n, columns);
  bool horizontal = axis == Axis::Horizontal;
  int cells = horizontal ? columns : rows;
  float cell = horizontal ? m_CellSize.x : m_CellSize.y;
  float gap = horizontal ? m_Spacing.x : m_Spacing.y;
  float start = StartOffset(axis, static_cast<float>(cells) * cell + static_cast<float>(cells - 1) * gap);
  for (int i = 0; i < n; ++i) {
    // With 3 columns, child 5 lands in column 5 % 3 = 2 and row 5 / 3 = 1.
    int index = horizontal ? i % columns : i / columns;
    SetChildAlongAxis(*layoutChildren()[static_cast<std::size_t>(i)], axis, start + (cell + gap) * static_cast<float>(index), cell);
  }
}

}  // namespace engine::ui
