#pragma once
// Triangles a UI graphic is drawn with, in its rectangle's own space (UI units), in the renderer's
// vertex format. Cleared and refilled every frame; the vectors keep their capacity, so a steady frame
// allocates nothing.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine::ui {

class UiMesh final {
 public:
  void Clear() {
    m_Vertices.clear();
    m_Indices.clear();
  }
  // Index of the next vertex added.
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(m_Vertices.size()); }
  // uv 0..1 across the texture, (0, 0) at its top-left corner.
  void AddVertex(Vec2 position, Vec2 uv, Color color) { m_Vertices.push_back({position, Rgba8::From(color), uv}); }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
  }
  // An axis-aligned quad from `lo` to `hi`, showing the texture region `uv` (top-left origin).
  void AddQuad(Vec2 lo, Vec2 hi, Rect uv, Color color);

  // Scales every vertex's alpha (a canvas group's fade).
  void MultiplyAlpha(float alpha);

  const std::vector<Vertex>& vertices() const { return m_Vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }

 private:
  std::vector<Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
};

}  // namespace engine::ui
