/*
 * Checks the triangles an image generates instead of rendered pixels. A test sets up an image,
 * lets it fill a UiMesh, and measures that mesh with Area and Covers: the first tells how much is
 * drawn, the second whether it is drawn in the right place. Mesh positions are relative to the
 * centre of the rectangle, with y up.
 */
#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMesh.h"

namespace uitest {
namespace {

// Sums half the absolute cross product of two sides of each triangle, so the winding does not
// matter. Triangles that overlap are counted twice. An empty mesh gives 0.
float Area(const UiMesh& mesh) {
  float area = 0;
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    Vec2 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// A point lies in a triangle when it is on the same side of all three edges; both signs are
// accepted, so either winding works. Points on an edge count as covered, which is why the tests
// probe well away from the borders.
bool Covers(const UiMesh& mesh, Vec2 p) {
  const auto& v = mesh.vertices();
  const auto& idx = mesh.indices();
  auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
    Vec2 a = v[idx[t]].position, b = v[idx[t + 1]].position, c = v[idx[t + 2]].position;
    float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) return true;
  }
  return false;
}

struct FillCase {
  const char* name;
  FillMethod method;
  FillOrigin origin;
  bool clockwise;
  float amount;
  // The 0.3 sweep turns 108 degrees. Measured in half sides the square has an area of 4: the first
  // quarter turn covers 1 and the remaining 18 degrees a triangle of tan(18) / 2, about 0.1625,
  // hence 1.16245 / 4.
  float coverage;  // of the 200 x 200 rectangle
  // A fill of 0.3 from the left covers x from -100 to -40, so -75 is inside and -35 just outside.
  Vec2 inside, outside;  // points relative to the centre
};

using ImageTest = UiFixture;

TEST_F(ImageTest, FilledGeometryCoversItsShare) {
  // A square: radial fills cover their share of the area exactly at quarter turns; at 0.3 a
  // clockwise sweep from the bottom ends 18 degrees above the left side (29.06 % of the square).
  const FillCase cases[] = {
      {"horizontal from left", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-75, 90}, {-35, 0}},
      {"horizontal from right", FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {75, -90}, {35, 0}},
      {"vertical from top", FillMethod::Vertical, FillOrigin::Top, true, 0.3f, 0.3f, {0, 75}, {0, 35}},
      {"radial quarter", FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, 0.25f, {-50, -50}, {50, -50}},
      {"radial half", FillMethod::Radial360, FillOrigin::Bottom, true, 0.5f, 0.5f, {-50, 50}, {50, 50}},
      {"radial counter-clockwise", FillMethod::Radial360, FillOrigin::Top, false, 0.75f, 0.75f, {50, -50}, {50, 50}},
      {"radial 0.3", FillMethod::Radial360, FillOrigin::Bottom, true, 0.3f, 1.16245f / 4, {-90, 20}, {-90, 50}},
      {"empty", FillMethod::Radial360, FillOrigin::Bottom, true, 0, 0, {1e9f, 0}, {0, 0}},
      {"full", FillMethod::Radial360, FillOrigin::Right, true, 1, 1, {99, 99}, {1e9f, 0}},
  };
  RectTransform& rt = Rect(Root(), {0, 0}, {200, 200});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.SetType(ImageType::Filled);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    // A new mesh for each case keeps the triangles of the one before out of the area.
    UiMesh mesh;
    image.PopulateMesh(mesh);
    EXPECT_NEAR(Area(mesh) / (200 * 200), c.coverage, 1e-4f);
    // An x of 1e9 means there is no point to check: the empty image has no inside and the full one
    // no outside.
    if (c.inside.x < 1e8f) {
      EXPECT_TRUE(Covers(mesh, c.inside));
    }
    if (c.outside.x < 1e8f) {
      EXPECT_FALSE(Covers(mesh, c.outside));
    }
  }
}

TEST_F(ImageTest, FillAmountIsClampedAndNaNRefused) {
  auto& image = Rect(Root(), {0, 0}, {10, 10}).gameObject().AddComponent<Image>();
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1);
  // Refusing NaN logs a message, so the echo is off just for this call.
  engine::Log::SetEchoToStderr(false);
  image.SetFillAmount(NAN);
  engine::Log::SetEchoToStderr(true);
  EXPECT_EQ(image.fillAmount(), 1);
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndSetsTheLayoutSize) {
  std::vector<std::uint8_t> pixels(40 * 20 * 4, 255);
  SpritePtr wide = Sprite::Create({Texture::FromPixels(40, 20, pixels, "wide"), {}, {0.5f, 0.5f}, 100});
  RectTransform& rt = Rect(Root(), {0, 0}, {200, 200});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.SetSprite(wide);
  image.SetPreserveAspect(true);
  UiMesh mesh;
  image.PopulateMesh(mesh);
  // The sprite is twice as wide as high, so the width of 200 limits it to a height of 100.
  // Centred, it reaches from -50 to 50, between the two points probed next.
  EXPECT_NEAR(Area(mesh), 200 * 100, 1e-2f);
  EXPECT_TRUE(Covers(mesh, {0, 45}));
  EXPECT_FALSE(Covers(mesh, {0, 55}));
  EXPECT_EQ(image.NativeSize(), (Vec2{40, 20}));
  EXPECT_EQ(image.LayoutSizesAlong(Axis::Horizontal).preferred, 40);
}

}  // namespace
}  // namespace uitest
