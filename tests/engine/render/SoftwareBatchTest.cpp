#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/detail/SoftwareBatch.h"

using engine::Rect;
using engine::Rgba8;
using engine::Vec2;
using engine::Vertex;
using engine::detail::SoftwareBatch;

namespace {

constexpr Vec2 TexturePixels{64, 64};
constexpr Rect WhiteUv{0, 0, 2.0f / 64, 2.0f / 64};
constexpr Rgba8 White{}, Tint{200, 40, 40, 255}, Faded{255, 255, 255, 128};

// A quad named by one letter: its pixels, its colour, and whether it shows the white block (solid)
// or 8 x 8 texels of the picture (1:1 when it is 8 pixels wide).
struct Quad {
  char name;
  Rect pixels;
  Rgba8 color = White;
  bool solid = false;
};

// The draw list's upright quad: top-left, top-right, bottom-right, bottom-left, split along 0-2.
void Push(const Quad& q, std::vector<Vertex>& v, std::vector<std::uint32_t>& i) {
  Rect uv = q.solid ? WhiteUv : Rect{0.5f, 0.5f, 8 / TexturePixels.x, 8 / TexturePixels.y};
  auto base = static_cast<std::uint32_t>(v.size());
  float x0 = q.pixels.x, y0 = q.pixels.y, x1 = x0 + q.pixels.width, y1 = y0 + q.pixels.height;
  v.push_back({{x0, y0}, q.color, {uv.x, uv.y}});
  v.push_back({{x1, y0}, q.color, {uv.x + uv.width, uv.y}});
  v.push_back({{x1, y1}, q.color, {uv.x + uv.width, uv.y + uv.height}});
  v.push_back({{x0, y1}, q.color, {uv.x, uv.y + uv.height}});
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) i.push_back(base + k);
}

// The quads in the order the batch draws them, a '|' between calls, a '*' before a call of fills and
// a '~' before one the renderer stretches itself.
std::string Drawn(const std::vector<Quad>& quads) {
  std::vector<Vertex> v;
  std::vector<std::uint32_t> i;
  for (const Quad& q : quads) Push(q, v, i);
  SoftwareBatch batch;
  batch.Build(v, i, TexturePixels, &WhiteUv);
  std::string out;
  for (const SoftwareBatch::Run& run : batch.runs()) {
    if (!out.empty()) out += '|';
    if (run.kind == SoftwareBatch::Kind::Fills) out += '*';
    if (run.kind == SoftwareBatch::Kind::Stretched) out += '~';
    for (std::uint32_t k = run.first; k < run.first + run.count; k += 6) out += quads[batch.indices()[k] / 4].name;
  }
  return out;
}

}  // namespace

TEST(SoftwareBatchTest, QuadsJoinTheirKindOnlyPastWhatTheyDoNotOverlap) {
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::string drawn;
  };
  const Case cases[] = {
      {"apart: each state once", {{'a', {0, 0, 8, 8}}, {'b', {10, 0, 8, 8}, Tint}, {'c', {20, 0, 8, 8}}, {'d', {30, 0, 8, 8}, Tint}}, "acbd"},
      {"a tinted quad over the first keeps the second after it",
       {{'a', {0, 0, 8, 8}}, {'b', {4, 4, 8, 8}, Tint}, {'c', {8, 8, 8, 8}}},
       "abc"},
      {"a group further back is reached past the ones between",
       {{'a', {0, 0, 8, 8}}, {'b', {10, 0, 8, 8}, Tint}, {'c', {20, 0, 8, 8}, Faded}, {'d', {30, 0, 8, 8}}},
       "adbc"},
      {"a stretched quad is called apart, past what it does not overlap",
       {{'a', {0, 0, 8, 8}}, {'b', {10, 0, 16, 16}}, {'c', {30, 0, 8, 8}}},
       "ac|~b"},
      {"but not past one it overlaps",
       {{'a', {0, 0, 8, 8}}, {'b', {10, 0, 16, 16}}, {'c', {20, 4, 8, 8}}, {'d', {40, 0, 16, 16}}},
       "a|~bd|c"},
      {"stretched one way only", {{'a', {0, 0, 8, 8}}, {'b', {10, 0, 8, 16}}, {'c', {30, 0, 8, 8}}}, "ac|~b"},
      {"touching edges do not overlap", {{'a', {0, 0, 8, 8}}, {'b', {8, 0, 16, 16}}, {'c', {24, 0, 8, 8}}}, "ac|~b"},
      {"solid quads are fills, called apart from the copies",
       {{'a', {0, 0, 8, 8}}, {'b', {0, 0, 40, 40}, Tint, true}, {'c', {2, 2, 8, 8}}, {'d', {50, 0, 8, 8}, Faded, true}},
       "a|*bd|c"},
  };
  for (const Case& c : cases) EXPECT_EQ(Drawn(c.quads), c.drawn) << c.what;
}

TEST(SoftwareBatchTest, TrianglesAndQuadsOfSeveralColoursKeepTheirPlaceAmongWhatTheyCover) {
  std::vector<Vertex> v{{{0, 0}, White, {0.5f, 0.5f}}, {{20, 0}, White, {0.6f, 0.5f}}, {{0, 20}, White, {0.5f, 0.6f}}};
  std::vector<std::uint32_t> i{0, 1, 2};
  Push({'q', {5, 5, 16, 16}, Tint}, v, i);  // over the triangle, stretched
  Push({'r', {40, 40, 8, 8}}, v, i);        // apart from both
  v[3 + 4].color = Tint;                    // r's corners differ: SDL rasterizes it as triangles
  SoftwareBatch batch;
  batch.Build(v, i, TexturePixels, &WhiteUv);
  ASSERT_EQ(batch.runs().size(), 2u);
  EXPECT_EQ(batch.indices(), (std::vector<std::uint32_t>{0, 1, 2, 7, 8, 9, 7, 9, 10, 3, 4, 5, 3, 5, 6}))
      << "r's triangles join the first one's group; q, stretched by the renderer, stays after the triangle it covers";
  EXPECT_EQ(batch.runs()[0].kind, SoftwareBatch::Kind::Triangles);
  EXPECT_EQ(batch.runs()[1].kind, SoftwareBatch::Kind::Stretched);
}
