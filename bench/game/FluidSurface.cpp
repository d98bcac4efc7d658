// One frame of the liquid: the field, the mesh and its draw commands for a full cup of 251 fluid
// pieces, settled or with a stream still pouring in, and the whole of it as the game runs it (the
// drink, the pour with its splash, both into a draw list).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/render/DrawList.h"
#include "gameplay/FluidSurface.h"
#include "gameplay/PourStream.h"
#include "scene/FluidRendererBuilder.h"
#include "scene/PiecePrefabs.h"

namespace {

using engine::Vec2;
using quorvin::mox::FluidBlob;
using quorvin::mox::FluidSurface;
using quorvin::mox::FluidWall;
using quorvin::mox::PourStream;

constexpr int Pieces = 251;  // one more than a full cup holds
constexpr float R = quorvin::mox::scene::PiecePrefabs::FLUID_RADIUS;
// The glass's inside: 1.22 wide at the bottom, 1.53 at the rim.
const std::vector<Vec2> Vessel{{-0.767f, 1.027f}, {-0.61f, -1.1f}, {0.61f, -1.1f}, {0.767f, 1.027f}};

float HalfWidthAt(float y) { return 0.61f + (y + 1.1f) / 2.127f * 0.157f - R; }

// Settled drops packed row on row from the bottom, two fluids; the last `falling` above the rim.
std::vector<FluidBlob> Cup(int falling) {
  std::vector<FluidBlob> blobs;
  const float rowHeight = 2 * R * std::sqrt(3.0f) / 2;
  for (int row = 0; static_cast<int>(blobs.size()) < Pieces - falling; ++row) {
    float y = -1.1f + R + static_cast<float>(row) * rowHeight, half = HalfWidthAt(y);
    for (float x = -half + (row % 2 ? R : 0); x <= half && static_cast<int>(blobs.size()) < Pieces - falling;
         x += 2 * R)
      blobs.push_back({{x, y}, row < 8 ? engine::Color::FromHex(0xFFA630) : engine::Color::FromHex(0xFF4F7B)});
  }
  for (int i = 0; i < falling; ++i)
    blobs.push_back({{0.02f * static_cast<float>(i % 3), 1.2f + 0.09f * static_cast<float>(i)}, {1, 0.3f, 0.5f, 1}});
  return blobs;
}

std::vector<FluidWall> Walls() {
  std::vector<FluidWall> walls;
  for (std::size_t i = 0; i + 1 < Vessel.size(); ++i) {
    Vec2 along = (Vessel[i + 1] - Vessel[i]).Normalized();
    walls.push_back({Vessel[i], {-along.y, along.x}});
  }
  return walls;
}

void BM_FluidSurfaceBuild(benchmark::State& state) {
  FluidSurface surface(quorvin::mox::scene::FluidRendererBuilder::Surface());
  const std::vector<FluidBlob> blobs = Cup(static_cast<int>(state.range(0)));
  const std::vector<FluidWall> walls = Walls();
  for (auto _ : state) {
    surface.Build(blobs, walls);
    benchmark::DoNotOptimize(surface.indices().data());
  }
  state.counters["triangles"] = static_cast<double>(surface.indices().size() / 3);
}
BENCHMARK(BM_FluidSurfaceBuild)->Arg(0)->Arg(40)->ArgName("falling");

// What one camera adds on top: the mesh copied into its draw list, in pixels.
void BM_FluidSurfaceDraw(benchmark::State& state) {
  FluidSurface surface(quorvin::mox::scene::FluidRendererBuilder::Surface());
  surface.Build(Cup(0), Walls());
  engine::DrawList list;
  engine::Mat4 worldToPixel;
  worldToPixel.m[0] = 160;
  worldToPixel.m[5] = -160;
  for (auto _ : state) {
    list.Clear();
    list.SetTransform(worldToPixel);
    list.AddGeometry(nullptr, surface.vertices(), surface.indices());
    benchmark::DoNotOptimize(list.vertices().data());
  }
}
BENCHMARK(BM_FluidSurfaceDraw);

// The liquid's whole frame while a pour lands: the settled drops make the drink, the falling ones
// the stream and its splash, and both meshes go into a camera's draw list. The budget is 1 ms.
void BM_LiquidFrame(benchmark::State& state) {
  constexpr int Falling = 40;
  FluidSurface surface(quorvin::mox::scene::FluidRendererBuilder::Surface());
  PourStream stream;
  const std::vector<FluidBlob> all = Cup(Falling);
  const std::vector<FluidBlob> settled(all.begin(), all.end() - Falling), falling(all.end() - Falling, all.end());
  const std::vector<FluidWall> walls = Walls();
  engine::DrawList list;
  engine::Mat4 worldToPixel;
  worldToPixel.m[0] = 160;
  worldToPixel.m[5] = -160;
  float time = 0;
  for (auto _ : state) {
    surface.Build(settled, walls);
    stream.Build({0, 3}, falling, surface.TopAt(0).value_or(-1.1f), time += 1.0f / 60);
    list.Clear();
    list.SetTransform(worldToPixel);
    list.AddGeometry(nullptr, surface.vertices(), surface.indices());
    list.AddGeometry(nullptr, stream.vertices(), stream.indices());
    benchmark::DoNotOptimize(list.vertices().data());
  }
}
BENCHMARK(BM_LiquidFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
