/*
 * Adds textured quads to a triangle list and fades the vertices already in it.
 */
#include "engine/ui/UiMesh.h"

namespace engine::ui {

void UiMesh::AddQuad(Vec2 lo, Vec2 hi, Rect uv, Color color) {
  std::uint32_t i = VertexCount();
  // Positions grow upwards but v grows downwards, so the low corners take the region's bottom
  // edge.
  AddVertex({lo.x, lo.y}, {uv.x, uv.y + uv.height}, color);
  AddVertex({lo.x, hi.y}, {uv.x, uv.y}, color);
  AddVertex({hi.x, hi.y}, {uv.x + uv.width, uv.y}, color);
  AddVertex({hi.x, lo.y}, {uv.x + uv.width, uv.y + uv.height}, color);
  AddTriangle(i, i + 1, i + 2);
  AddTriangle(i, i + 2, i + 3);
}

void UiMesh::MultiplyAlpha(float alpha) {
  // Adding 0.5 rounds to nearest: 255 at half alpha becomes 128.
  for (Vertex& v : m_Vertices) v.color.a = static_cast<std::uint8_t>(v.color.a * Clamp01(alpha) + 0.5f);
}

}  // namespace engine::ui
