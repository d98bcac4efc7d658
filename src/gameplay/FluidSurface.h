#pragma once
// Turns fluid pieces into one smooth body of liquid: each piece adds a soft bump to a field sampled on
// a grid over the pieces, and the region where the field passes the threshold is cut into triangles
// (marching squares), coloured by the pieces nearby, with a lighter line where the liquid faces up, a
// soft glow under it and an edge that fades out. The field is smoothed across, so a resting drink has a
// level top, and the colours are blended over a few cells, so two fluids mix where they meet. Walls
// flatten the liquid against the vessel's sides instead of letting the soft bumps bulge through the
// glass, and shade it towards them, so even a pale drink stands out from the glass around it. The
// body is a little see-through: what sinks in it shows. Storage grows to the busiest frame and is then
// reused.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace quorvin::mox {

// One fluid piece as the liquid sees it: where it is and its colour.
struct FluidBlob {
  engine::Vec2 position;  // world units
  engine::Color color;
};

// One side of the vessel: the liquid stays on the side its normal points to.
struct FluidWall {
  engine::Vec2 point;   // world units
  engine::Vec2 inward;  // unit
};

struct FluidSurfaceDef {
  float cellSize = 0.05f;           // world units between two samples of the field
  float blobRadius = 0.22f;         // how far one piece's field reaches, world units
  float threshold = 0.3f;           // field level of the liquid's edge (one piece alone gives 1 at its centre)
  float surfaceWidth = 0.07f;       // the lighter line along the top of the liquid, world units
  float surfaceLightening = 0.5f;   // how far the line goes towards white, 0..1
  float glowWidth = 0.1f;           // the soft lighter band under the line, world units
  float glowLightening = 0.2f;      // how far it starts towards white, fading to the body, 0..1
  float bodyAlpha = 1;              // the body's opacity, times the pieces' own
  int levelCells = 0;               // the field is averaged over this many cells either side, across
  int mixCells = 0;                 // colours are averaged over this many cells either side, both ways
  float shadeWidth = 0;             // the liquid darkens over this towards a wall, world units; 0: never
  float depthShade = 0;             // how far it darkens at depthRange below its top, 0..1
  float depthRange = 1;             // world units
  engine::Color shade{1, 1, 1, 1};  // what the colour is multiplied by where fully shaded
  float featherWidth = 0.025f;      // the edge fades out over this, so it is not jagged
  float wallSoftness = 0.03f;       // the liquid thins out over this towards a wall, world units
  float wallOutset = 0;             // how far past a wall the liquid reaches, world units
  int maxColumns = 200;             // samples across and up; liquid beyond them is cut off
  int maxRows = 300;
};

class FluidSurface final {
 public:
  explicit FluidSurface(FluidSurfaceDef def = {});

  // The mesh for these pieces, in world units, replacing the last one. The walls must enclose a
  // convex region (a cup's sides and bottom); none lets the liquid spread freely.
  void Build(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls = {});

  // Whether a piece there shows in the liquid: finite, and close enough to the vessel's inside.
  bool Holds(engine::Vec2 position, std::span<const FluidWall> walls) const;
  // The height of the liquid's top at x in the last mesh, world units; none where there is no liquid.
  std::optional<float> TopAt(float x) const;

  const std::vector<engine::Vertex>& vertices() const { return m_Vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }
  bool Empty() const { return m_Indices.empty(); }

 private:
  struct Sample {
    float field;
    float r, g, b, a, weight;  // colour weighted by each piece's share of the field, and the sum of weights
    float wall;                // distance to the nearest wall (infinite without walls)
    engine::Rgba8 color;       // the liquid's colour here, once the field is complete (inside only)
  };
  // A point where the liquid's edge crosses a grid line.
  struct EdgePoint {
    engine::Vec2 position;
    engine::Vec2 normal;  // outward, unit
    engine::Color color;  // of the liquid just inside
  };

  bool FitGrid(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls);
  void Splat(const FluidBlob& blob);
  // A box average along rows (across) or columns (up), of the field or of the colour sums.
  void Blur(bool across, bool field, int radius);
  void MeasureWalls(std::span<const FluidWall> walls);
  void ApplyWalls();
  void ColorInside();
  // Cells from (i, j) on that lie wholly inside in one colour: drawn as one quad.
  int SolidRun(int i, int j) const;
  void AddSolidRun(int i, int j, int cells);
  void MarchCell(int i, int j);
  void AddEdge(const EdgePoint& p, const EdgePoint& q);
  EdgePoint Crossing(int ia, int ja, int ib, int jb) const;

  const Sample& At(int i, int j) const { return m_Samples[static_cast<std::size_t>(j * m_Columns + i)]; }
  float Field(int i, int j) const { return At(i, j).field; }
  engine::Vec2 NodePosition(int i, int j) const;
  engine::Vec2 Gradient(int i, int j) const;
  engine::Color NodeColor(int i, int j) const;
  // The colour at the top of the liquid, lightened towards white by `lightening` where it faces up.
  engine::Color SurfaceColor(engine::Color body, engine::Vec2 normal, float lightening) const;
  std::uint32_t Push(engine::Vec2 position, engine::Rgba8 color);

  FluidSurfaceDef m_Def;
  engine::Vec2 m_Origin;  // world position of sample (0, 0)
  float m_Top = 0;        // the highest piece, world units
  int m_Columns = 0;
  int m_Rows = 0;
  std::vector<Sample> m_Samples;
  std::vector<Sample> m_Line;  // one row or column while it is blurred
  std::vector<engine::Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
  // The edge is drawn after the body, over it.
  std::vector<engine::Vertex> m_EdgeVertices;
  std::vector<std::uint32_t> m_EdgeIndices;
};

}  // namespace quorvin::mox
