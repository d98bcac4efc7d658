#pragma once
// The tutorial mask's hole: dark in the graphic's colour over its square and `m_Reach` beyond, with
// a clear disc in the middle whose edge fades over a feather. One mesh, so the darkness has no seams
// and may reach far past the screen's edges: triangles out to the disc's square, rectangles beyond
// (upright, so they become fills cut to the screen), meeting the triangles a quarter past a pixel.
#include "engine/ui/Graphic.h"

namespace quorvin::mox::ui {

class TutorialHole final : public engine::ui::Graphic {
 public:
  // Both as fractions of the square's side: what stays clear, and the width of its soft edge.
  float m_ClearRadius = 0.2f;
  float m_Feather = 0.05f;
  float m_Reach = 0;  // UI units the dark part reaches past the square on every side

  void PopulateMesh(engine::ui::UiMesh& mesh) const override;  // its units as pixels
  void Draw(engine::ui::UiDrawContext& context) const override;

 private:
  // toPixels: the draw list's transform, which places where the triangles meet the rectangles.
  void Populate(engine::ui::UiMesh& mesh, const engine::Mat4& toPixels) const;
};

}  // namespace quorvin::mox::ui
