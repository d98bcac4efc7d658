// The pour as drawn: an unbroken ribbon from the nozzle that breaks into drops just above where it
// lands, a splash there, and the brim's sign when the cup is full. Read from the mesh itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gameplay/PourStream.h"

namespace {

using engine::Vec2;
using quorvin::mox::FluidBlob;
using quorvin::mox::PourStream;

constexpr Vec2 Nozzle{0, 3};
constexpr float Landing = -0.5f;
constexpr engine::Color Tea{0.77f, 0.48f, 0.2f, 1};

// How opaque the mesh is at p: the most any triangle gives there.
float Cover(const PourStream& stream, Vec2 p) {
  const auto& v = stream.vertices();
  const auto& idx = stream.indices();
  float best = 0;
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    const Vec2 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
    const float d = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (d == 0) continue;
    const float u = ((b.x - p.x) * (c.y - p.y) - (c.x - p.x) * (b.y - p.y)) / d;
    const float w = ((c.x - p.x) * (a.y - p.y) - (a.x - p.x) * (c.y - p.y)) / d;
    const float z = 1 - u - w;
    if (u < 0 || w < 0 || z < 0) continue;
    best = std::max(best, (u * v[idx[t]].color.a + w * v[idx[t + 1]].color.a + z * v[idx[t + 2]].color.a) / 255);
  }
  return best;
}

// Drops spread across the column as the dispenser makes them, from `top` down to `bottom`.
std::vector<FluidBlob> Drops(float top, float bottom) {
  std::vector<FluidBlob> drops;
  int k = 0;
  for (float y = top; y >= bottom; y -= 0.12f, ++k) drops.push_back({{static_cast<float>(k % 5 - 2) * 0.12f, y}, Tea});
  return drops;
}

TEST(PourStreamTest, APourIsOneRibbonFromTheNozzleThatBreaksIntoDropsAboveTheLanding) {
  PourStream stream;
  stream.Build(Nozzle, Drops(Nozzle.y - 0.05f, Landing + 0.05f), Landing, 0);
  const quorvin::mox::PourStreamDef def;
  for (float y = Nozzle.y - 0.01f; y > Landing + def.breakLength + 0.02f; y -= 0.02f)
    ASSERT_GT(Cover(stream, {0, y}), 0.9f) << "a gap in the pour at " << y;
  EXPECT_EQ(Cover(stream, {0.2f, 1.5f}), 0) << "the physics' spread does not widen it";
  int gaps = 0;
  for (float y = Landing + def.breakLength; y > Landing + 0.06f; y -= 0.01f) gaps += Cover(stream, {0, y}) < 0.5f;
  EXPECT_GT(gaps, 0) << "at its end it is drops";
  EXPECT_GT(Cover(stream, {0.1f, Landing}), 0.3f) << "a ripple where it lands";
}

TEST(PourStreamTest, LetGoTheRibbonFallsAwayFromTheNozzle) {
  PourStream stream;
  stream.Build(Nozzle, Drops(1.5f, 0.5f), Landing, 0);
  EXPECT_EQ(Cover(stream, {0, Nozzle.y - 0.2f}), 0);
  EXPECT_GT(Cover(stream, {0, 1.2f}), 0.9f);
  EXPECT_EQ(Cover(stream, {0.1f, Landing}), 0) << "no splash before it lands";
}

TEST(PourStreamTest, NothingFallingDrawsNothingButAFullCupsBrim) {
  PourStream stream;
  stream.Build(Nozzle, {}, Landing, 0);
  EXPECT_TRUE(stream.Empty());
  stream.AddFullBrim({-0.8f, 1}, {0.8f, 1}, Tea, 0.3f);
  EXPECT_GT(Cover(stream, {0.85f, 1}), 0.3f) << "a glow at the rim's end";
  EXPECT_GT(Cover(stream, {0, 1.1f}), 0.3f) << "and along its far side";
  EXPECT_EQ(Cover(stream, {0, 1}), 0) << "around the mouth, not over it";
}

}  // namespace
