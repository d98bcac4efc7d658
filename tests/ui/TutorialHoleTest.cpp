// The tutorial mask's hole as a mesh: dark everywhere it reaches but the clear disc, covered once,
// and no triangle wider than the disc's square (a software rasterizer walks each triangle's bounds).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/UiSystem.h"
#include "ui/TutorialHole.h"

using namespace engine;
using engine::ui::RectTransform;
using quorvin::mox::ui::TutorialHole;

namespace {

struct TutorialHoleTest : ::testing::Test {
  Engine engine{{::testing::TempDir() + "/mox-tutorial-hole"}};
  engine::ui::UiSystem& ui = engine.AddSubsystem<engine::ui::UiSystem>();
  TutorialHole* hole = nullptr;
  engine::ui::UiMesh mesh;

  TutorialHoleTest() {
    RectTransform& root = RectTransform::Create("Canvas");
    root.gameObject().AddComponent<engine::ui::Canvas>();
    RectTransform& rect = RectTransform::Create("Hole", &root);
    rect.SetSizeDelta({400, 300});
    hole = &rect.gameObject().AddComponent<TutorialHole>();
    hole->m_Reach = 2000;
    hole->SetColor(Color{0.1f, 0.1f, 0.2f, 0.8f});
    ui.Refresh();
    hole->PopulateMesh(mesh);
  }

  // The alphas of the triangles that cover a point, interpolated.
  std::vector<int> AlphasAt(Vec2 p) const {
    std::vector<int> alphas;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
      const Vertex &a = v[i[t]], &b = v[i[t + 1]], &c = v[i[t + 2]];
      const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) - (c.position.x - a.position.x) * (b.position.y - a.position.y);
      auto weight = [&](Vec2 p0, Vec2 p1) { return ((p1.x - p0.x) * (p.y - p0.y) - (p.x - p0.x) * (p1.y - p0.y)) / area; };
      const float wa = weight(b.position, c.position), wb = weight(c.position, a.position), wc = weight(a.position, b.position);
      if (wa < 0 || wb < 0 || wc < 0) continue;
      alphas.push_back(static_cast<int>(std::lround(wa * a.color.a + wb * b.color.a + wc * c.color.a)));
    }
    return alphas;
  }
};

}  // namespace

TEST_F(TutorialHoleTest, EveryPointItReachesIsCoveredOnceDarkOutsideTheDiscAndClearAtItsCentre) {
  const int dark = static_cast<int>(std::lround(0.8f * 255));
  // Off-grid points, so none falls on a shared edge: the far reach, the bands, the disc's square, its centre.
  for (float x = -2190.3f; x < 2200; x += 37.1f)
    for (float y = -2140.7f; y < 2150; y += 41.3f) {
      const std::vector<int> alphas = AlphasAt({x, y});
      const float fromCentre = std::hypot(x, y), clear = 0.2f * 300, feather = 0.05f * 300;
      if (fromCentre < 0.99f * clear) {
        EXPECT_TRUE(alphas.empty()) << "the clear disc is left uncovered, at " << x << ", " << y;
        continue;
      }
      if (fromCentre < clear + 1) continue;  // the disc's edge is a polygon
      ASSERT_EQ(alphas.size(), 1u) << "covered " << alphas.size() << " times at " << x << ", " << y;
      if (fromCentre > clear + feather + 1) {
        EXPECT_EQ(alphas[0], dark) << x << ", " << y;
      }
    }
}

TEST_F(TutorialHoleTest, NoTriangleReachesPastTheDiscsSquareButTheUprightRectanglesAround) {
  const float dark = (0.2f + 0.05f) * 300;
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  int rectangles = 0;
  float edge[4] = {0, 0, 0, 0};  // the triangles' left, right, bottom, top
  for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
    // Within a pixel of the disc's square: it is moved to meet the rectangles a quarter past one.
    const bool inSquare = std::all_of(&i[t], &i[t] + 3, [&](std::uint32_t k) {
      return std::fabs(v[k].position.x) <= dark + 1 && std::fabs(v[k].position.y) <= dark + 1;
    });
    if (inSquare) {
      for (std::size_t k = t; k < t + 3; ++k) {
        const Vec2 p = v[i[k]].position;
        edge[0] = std::min(edge[0], p.x), edge[1] = std::max(edge[1], p.x), edge[2] = std::min(edge[2], p.y), edge[3] = std::max(edge[3], p.y);
      }
      continue;
    }
    // Past the square: only the two halves of a rectangle laid out as the mesh lays out its quads.
    ASSERT_TRUE(t + 5 < i.size() && i[t + 1] == i[t] + 1 && i[t + 2] == i[t] + 2 && i[t + 3] == i[t] && i[t + 4] == i[t] + 2 &&
                i[t + 5] == i[t] + 3)
        << "triangle " << t / 3 << " reaches past the disc's square";
    ++rectangles;
    t += 3;
  }
  EXPECT_EQ(rectangles, 4);
  // Its units are pixels here: there the rectangles' rounding and a rasterizer's truncation agree.
  for (float e : edge) EXPECT_FLOAT_EQ(e - std::floor(e), 0.25f) << e;
}
