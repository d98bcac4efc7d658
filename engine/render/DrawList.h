#pragma once
// The one way anything is drawn: textured triangles with vertex colours, gathered during a pass and
// handed to the renderer, which sorts them and submits runs of equal state as single draw calls.
//
// Spaces. Positions given to Add* are in a y-up local space (world units for sprites, UI units for a
// canvas); the current transform maps them to the target's pixels (origin top-left, y down). A Rect
// argument is {x, y} = its bottom-left corner, so a picture's top row lands at y + height.
//
// How a client emits (the UI, for each element of a canvas, from Renderer::OverlayDraw):
//   list.SetTransform(camera->WorldToPixelMatrix() * element.transform().localToWorldMatrix());
//   list.PushClipRect(maskRect);                              // optional: a mask, in local units
//   list.AddRoundedRectShadow(rect, radius, blur, shadowColour);
//   list.AddRoundedRect(rect, radius, faceColour);
//   list.AddSlicedSprite(*sprite, rect, tint);
//   list.AddText({rect.x, rect.y + rect.height}, "Play", style);
//   list.PopClipRect();
// Commands draw in the order they were added, unless SetSortKey puts later ones earlier (lower key) or
// later (higher key). Textures passed in must stay alive until the pass ends (the renderer flushes
// the list at the end of each camera pass). Clear() keeps the storage, so a steady frame allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextStyle.h"
#include "engine/render/Texture.h"

namespace engine {

// 8-bit straight-alpha colour, laid out as the renderer wants it.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  static Rgba8 From(Color c);
  constexpr bool operator==(const Rgba8&) const = default;
};

struct Vertex {
  Vec2 position;   // local units going in; target pixels once in the list
  Rgba8 color;
  Vec2 uv;         // texture coordinates 0..1, top-left origin
};

struct DrawCommand {
  const Texture* texture = nullptr;  // what the draw samples: an atlas page (solid colour uses its white block) or a texture
  int clip = -1;                     // index into clipRects(), -1 = unclipped
  int sortKey = 0;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

class DrawList final {
 public:
  // Room for the commands of the busiest screen, so that no frame grows the list.
  static constexpr std::size_t CommandsReserved = 1024;

  DrawList() { m_Commands.reserve(CommandsReserved); }
  // Forgets every command, clip and the transform; keeps the storage.
  void Clear();

  // Local space to target pixels for everything added after; identity (local = pixels) after Clear.
  void SetTransform(const Mat4& localToPixel) { m_Transform = localToPixel; }
  void ResetTransform() { m_Transform = Mat4{}; }
  const Mat4& transform() const { return m_Transform; }
  // Target pixels per local unit of the current transform (its area scale): the size text and
  // SVG art should be rasterized at to stay crisp.
  float TransformScale() const;

  // Clips what follows to a rectangle given in local units (axis-aligned in pixels: a rotated
  // rectangle clips to its pixel bounds). Nested clips intersect.
  void PushClipRect(Rect local);
  // A pop without a push is refused (logged).
  void PopClipRect();

  // The target's pixels that can show (the renderer sets its viewport); until set, unbounded. Kept by Clear.
  void SetTargetBounds(Rect pixels) { m_Bounds = pixels; }

  // Orders commands across the list: lower keys draw first; equal keys keep their order. 0 by default.
  void SetSortKey(int key) { m_SortKey = key; }
  int sortKey() const { return m_SortKey; }

  // How AddGeometry draws a solid mesh's rectangles of one colour laid out as a UI mesh lays them out
  // (0 1 2, 0 2 3): as triangles, meeting the mesh's other triangles exactly, or as quads on whole
  // pixels cut to what shows (which the software renderer fills), as every UI rectangle is.
  enum class MeshRectangles { AsTriangles, OnWholePixels };
  // Raw triangles: vertex positions in local units; indices into `vertices`. A null texture is solid
  // colour. A mesh that is one quad of one colour always takes the quad path.
  void AddGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   MeshRectangles rectangles = MeshRectangles::AsTriangles);
  // A quad with corners bottom-left, bottom-right, top-right, top-left (local units) showing uv (top-left origin).
  void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color);
  void AddRect(Rect rect, Color color);
  void AddTexture(const Texture& texture, Rect rect, Color tint = Color::White(), Rect uv = {0, 0, 1, 1});
  // The sprite's region stretched over rect.
  void AddSprite(const Sprite& sprite, Rect rect, Color tint = Color::White(), bool flipX = false, bool flipY = false);
  // Nine-slice: corners keep their size (border pixels x borderScale local units), edges and centre stretch.
  void AddSlicedSprite(const Sprite& sprite, Rect rect, Color tint = Color::White(), float borderScale = 1);
  // A rectangle with round corners (radius in local units, clamped to half the shorter side), anti-aliased.
  void AddRoundedRect(Rect rect, float radius, Color color);
  // A soft shadow under a rounded rectangle: full colour inside, fading to nothing over `blur` local units outside.
  void AddRoundedRectShadow(Rect rect, float radius, float blur, Color color);
  void AddCircle(Vec2 center, float radius, Color color);
  // One line of text whose box starts at topLeft (the baseline is ascent below it), rasterized at the
  // pixel size the transform needs and cached. Outline first, fill over it. Returns the advance width
  // in local units, so a caller can place what follows on the line. rasterSize > 0: rasterize at that
  // pixel size instead and draw it scaled to the transform's (a line whose size changes every frame
  // keeps one raster rather than taking a new one each frame).
  float AddText(Vec2 topLeft, std::string_view utf8, const TextStyle& style, int rasterSize = 0);
  // The pixel size AddText rasterizes a text of this style at under the current transform.
  int TextPixelSize(const TextStyle& style) const;

  // What the renderer reads.
  const std::vector<Vertex>& vertices() const { return m_Vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }
  const std::vector<DrawCommand>& commands() const { return m_Commands; }
  const std::vector<Rect>& clipRects() const { return m_ClipRects; }  // target pixels, top-left origin
  bool Empty() const { return m_Commands.empty(); }

 private:
  Vec2 ToPixels(Vec2 local) const;
  // The texture a draw of `texture` samples: its atlas page, or for solid colour (null) a page's white block.
  // atOwnSize: the draw shows the texture's pixels 1:1.
  const Texture& Sampled(const Texture* texture, bool atOwnSize) const;
  // Starts or extends the command for this sampled texture, clip and key by indexCount; returns the next vertex's index.
  std::uint32_t Begin(const Texture& texture, std::size_t indexCount);
  // Corners and uvs bottom-left, bottom-right, top-right, top-left; uv over `texture` (ignored for solid colour).
  // measure: the draw shows the texture at the size its raster should have (a nine-slice's cells do not).
  void PushPixelQuad(const Texture* texture, std::array<Vec2, 4> pixels, std::array<Vec2, 4> uvs, Rgba8 color, bool measure);
  void Quad(const Texture* texture, const std::array<Vec2, 4>& corners, Rect uv, Color color, bool measure);
  // solidCentre: the centre is filled, not copied. flatEdges: the alpha of the texels across each
  // edge, outermost first, when every edge is that one profile along its length; the edges are then
  // filled too (none given: copied).
  void AddNineSlice(const Texture& texture, Rect rect, Rect uv, std::array<float, 4> insetsLocal, std::array<float, 4> insetsUv,
                    Color tint, bool solidCentre, std::span<const std::uint8_t> flatEdges);
  // One edge cell of a nine-slice as fills: runs of texels of one alpha across it, from `outside`.
  void FillEdge(Rect cell, bool acrossX, bool outsideAtMax, std::span<const std::uint8_t> profile, Rgba8 tint);
  void AddCorners(Rect rect, float radius, float blur, Color color);

  std::vector<Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
  std::vector<DrawCommand> m_Commands;
  std::vector<Rect> m_ClipRects;
  std::vector<int> m_ClipStack;
  Mat4 m_Transform;
  int m_SortKey = 0;
  Rect m_Bounds{-1e9f, -1e9f, 2e9f, 2e9f};
};

}  // namespace engine
