/*
 * Gives a graphic its colour, its registration and its default drawing: Draw empties the context's
 * scratch mesh, PopulateMesh fills it in the graphic's own colour, and DrawMesh applies the group
 * alpha and appends the result to the draw list.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiMesh.h"

namespace engine::ui {

void Graphic::SetColor(Color color) {
  if (!std::isfinite(color.r) || !std::isfinite(color.g) || !std::isfinite(color.b) || !std::isfinite(color.a)) {
    Log::Error("[Graphic] refused non-finite colour on " + name());
    return;
  }
  m_Color = color;
}

Graphic::~Graphic() { detail::UnregisterPart(*this); }

void Graphic::Awake() { detail::RegisterPart(*this, true); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

void Graphic::PopulateMesh(UiMesh& mesh) const {
  Rect r = rectTransform()->rect();
  mesh.AddQuad(r.Min(), r.Max(), {0, 0, 1, 1}, m_Color);
}

void Graphic::Draw(UiDrawContext& context) const {
  // The scratch mesh belongs to the context, so triangles left by an earlier draw must go first.
  context.scratch.Clear();
  PopulateMesh(context.scratch);
  DrawMesh(context, nullptr);
}

void Graphic::DrawMesh(UiDrawContext& context, const Texture* texture) const {
  UiMesh& mesh = context.scratch;
  // Changes the mesh in place, so a second call without refilling it would fade twice.
  if (context.alpha < 1) mesh.MultiplyAlpha(context.alpha);
  context.list.AddGeometry(texture, mesh.vertices(), mesh.indices(), DrawList::MeshRectangles::OnWholePixels);
}

}  // namespace engine::ui
