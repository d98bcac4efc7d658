#pragma once
// Turns fluid pieces into one smooth body of liquid: each piece adds a soft bump to a field sampled on
// a grid over the pieces, and the region where the field passes the threshold is cut into triangles
// (marching squares), coloured by the pieces nearby, with a lighter line where the liquid faces up and
// an edge that fades out. Walls flatten the liquid against the vessel's sides instead of letting the
// soft bumps bulge through the glass. Storage grows to the busiest frame and is then reused.
#include <cstdint>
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
  float cellSize = 0.05f;          // world units between two samples of the field
  float blobRadius = 0.22f;        // how far one piece's field reaches, world units
  float threshold = 0.3f;          // field level of the liquid's edge (one piece alone gives 1 at its centre)
  float surfaceWidth = 0.07f;      // the lighter line along the top of the liquid, world units
  float surfaceLightening = 0.5f;  // how far the line goes towards white, 0..1
  float featherWidth = 0.025f;     // the edge fades out over this, so it is not jagged
  float wallSoftness = 0.03f;      // the liquid thins out over this towards a wall, world units
  float wallOutset = 0;            // how far past a wall the liquid reaches, world units
  int maxColumns = 200;            // samples across and up; liquid beyond them is cut off
  int maxRows = 300;
};

class FluidSurface final {
 public:
  explicit FluidSurface(FluidSurfaceDef def = {});

  // The mesh for these pieces, in world units, replacing the last one. The walls must enclose a
  // convex region (a cup's sides and bottom); none lets the liquid spread freely.
  void Build(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls = {});

  const std::vector<engine::Vertex>& vertices() const { return m_Vertices; }
  const std::vector<std::uint32_t>& indices() const { return m_Indices; }
  bool Empty() const { return m_Indices.empty(); }

 private:
  struct Sample {
    float field;
    float r, g, b, a;     // colour weighted by each piece's share of the field
    engine::Rgba8 color;  // the liquid's colour here, once the field is complete (inside only)
  };
  // A point where the liquid's edge crosses a grid line.
  struct EdgePoint {
    engine::Vec2 position;
    engine::Vec2 normal;  // outward, unit
    engine::Color color;  // of the liquid just inside
  };

  // Finite, and close enough to the vessel's inside to reach into it.
  bool Counts(const FluidBlob& blob, std::span<const FluidWall> walls) const;
  bool FitGrid(std::span<const FluidBlob> blobs, std::span<const FluidWall> walls);
  void Splat(const FluidBlob& blob);
  void ApplyWalls(std::span<const FluidWall> walls);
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
  // The colour at the top of the liquid, given how much the point faces up.
  engine::Color SurfaceColor(engine::Color body, engine::Vec2 normal, float strength) const;
  std::uint32_t Push(engine::Vec2 position, engine::Rgba8 color);

  FluidSurfaceDef m_Def;
  engine::Vec2 m_Origin;  // world position of sample (0, 0)
  int m_Columns = 0;
  int m_Rows = 0;
  std::vector<Sample> m_Samples;
  std::vector<engine::Vertex> m_Vertices;
  std::vector<std::uint32_t> m_Indices;
  // The edge is drawn after the body, over it.
  std::vector<engine::Vertex> m_EdgeVertices;
  std::vector<std::uint32_t> m_EdgeIndices;
};

}  // namespace quorvin::mox
