#include "tests/engine/render/RenderTestSupport.h"

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/detail/ShapeCache.h"

using namespace rendertest;

namespace {

// Draws in the screen's pixels with y up (origin bottom-left), once per frame.
class Overlay {
 public:
  Overlay(Renderer& renderer, std::function<void(DrawList&)> draw)
      : m_Sub(renderer.OverlayDraw().Subscribe([draw = std::move(draw)](const Camera* cam, DrawList& list) {
          if (cam) return;
          Mat4 yUp;
          yUp.m[5] = -1;
          yUp.m[13] = 100;
          list.SetTransform(yUp);
          draw(list);
        })) {}

 private:
  Subscription m_Sub;
};

// Pixel y of the 100-pixel screen for a y-up coordinate's row.
int Row(int yUp) { return 99 - yUp; }

}  // namespace

TEST_F(RenderTest, ClipRectanglesClipAndNestedOnesIntersect) {
  Overlay overlay(renderer, [](DrawList& list) {
    list.PushClipRect({10, 10, 40, 40});
    list.AddRect({0, 0, 100, 100}, Red);
    list.PushClipRect({30, 30, 60, 60});  // only 30..50 survives the outer clip
    list.AddRect({0, 0, 100, 100}, Blue);
    list.PopClipRect();
    list.PopClipRect();
    list.AddRect({90, 90, 10, 10}, Green);  // unclipped again
  });
  Frame();
  EXPECT_TRUE(Near(Pixel(15, Row(15)), Red));
  EXPECT_TRUE(Near(Pixel(40, Row(40)), Blue));
  EXPECT_TRUE(Near(Pixel(55, Row(40)), Background)) << "past the outer clip";
  EXPECT_TRUE(Near(Pixel(5, Row(5)), Background));
  EXPECT_TRUE(Near(Pixel(95, Row(95)), Green));
}

TEST_F(RenderTest, SolidRectanglesFarLargerThanWhatShowsStillShowIt) {
  Overlay overlay(renderer, [](DrawList& list) {
    list.PushClipRect({40, 40, 3, 3});
    list.AddRect({-5000, -5000, 10000, 10000}, Red);
    list.PopClipRect();
    list.AddRect({97, -3000, 6000, 3050}, Green);  // three columns of it on screen
  });
  Frame();
  EXPECT_TRUE(Near(Pixel(41, Row(41)), Red));
  EXPECT_TRUE(Near(Pixel(44, Row(41)), Background)) << "past the clip";
  EXPECT_TRUE(Near(Pixel(98, Row(20)), Green));
  EXPECT_TRUE(Near(Pixel(96, Row(20)), Background));
}

TEST_F(RenderTest, PicturesTextAndSolidColourInTurnShareOneDrawCallAndKeepTheirOrder) {
  std::vector<std::uint8_t> red(8 * 8 * 4, 0), blue(8 * 8 * 4, 0);
  for (std::size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = blue[i + 2] = blue[i + 3] = 255;
  auto redTexture = Texture::FromPixels(8, 8, red, "red"), blueTexture = Texture::FromPixels(8, 8, blue, "blue");
  Overlay overlay(renderer, [&](DrawList& list) {
    list.AddTexture(*redTexture, {10, 10, 40, 40});
    list.AddRect({30, 30, 40, 40}, Green);       // over the red picture
    list.AddTexture(*blueTexture, {50, 50, 40, 40});  // over the green
    list.AddText({10, 95}, "Mox", {FontRole::Bold, 20, Color::White()});
  });
  Frame();
  EXPECT_EQ(renderer.DrawCalls(), 3) << "the clear, the background, then one call for all of it";
  EXPECT_TRUE(Near(Pixel(15, 84), Red));
  EXPECT_TRUE(Near(Pixel(40, 60), Green)) << "the rectangle covers the red picture";
  EXPECT_TRUE(Near(Pixel(60, 40), Blue)) << "the blue picture covers the rectangle";
  EXPECT_GT(CountPixels([](Color c) { return Near(c, Color::White(), 0.1f); }), 20) << "the text shows";
}

// Pages are sampled nearest: a smooth picture shown stretched keeps its own texture and its filtering.
// An SVG is rasterized at the size it is drawn, so only a picture stretched out of its proportions is.
TEST_F(RenderTest, SmoothPicturesShareTheRunOnlyWhenDrawnAtTheirOwnSize) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect width="20" height="20" fill="#0000ff"/></svg>)";
  struct Case {
    float width, height;
    int calls;
  };
  for (Case c : {Case{20, 20, 3}, Case{35, 35, 3}, Case{35, 20, 5}}) {
    auto picture = Texture::FromSvgText(svg, 0, 0, "square");
    Overlay overlay(renderer, [&](DrawList& list) {
      list.AddRect({0, 0, 10, 10}, Red);
      list.AddTexture(*picture, {20, 20, c.width, c.height});
      list.AddRect({80, 80, 10, 10}, Green);
    });
    Frame();
    EXPECT_EQ(renderer.DrawCalls(), c.calls) << "drawn at " << c.width << "x" << c.height;
    EXPECT_TRUE(Near(Pixel(30, Row(30)), Blue));
    EXPECT_EQ(picture->width(), 20) << "the logical size stays what was asked";
  }
}

// The software renderer stretches these through one scratch picture: each must still show its own.
TEST_F(RenderTest, SmoothPicturesStretchedInOneFrameShowTheirOwnTintedPixelsWithinTheirClip) {
  auto square = [](const std::string& fill) {
    return Texture::FromSvgText(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><rect width="20" height="20" fill=")" +
                                    fill + R"("/></svg>)",
                                0, 0, fill);
  };
  auto blue = square("#0000ff"), white = square("#ffffff");
  Overlay overlay(renderer, [&](DrawList& list) {
    list.AddTexture(*blue, {10, 10, 35, 20});                        // stretched one way
    list.AddTexture(*white, {50, 10, 40, 30}, Red.WithAlpha(0.5f));  // both ways, tinted and faded
    list.PushClipRect({0, 60, 30, 40});
    list.AddTexture(*blue, {20, 70, 35, 20});  // cut by the clip at x = 30
    list.PopClipRect();
  });
  Frame();
  EXPECT_TRUE(Near(Pixel(27, Row(20)), Blue));
  EXPECT_TRUE(Near(Pixel(70, Row(25)), Color((Red.r + Background.r) / 2, Background.g / 2, Background.b / 2)));
  EXPECT_TRUE(Near(Pixel(25, Row(80)), Blue));
  EXPECT_TRUE(Near(Pixel(35, Row(80)), Background)) << "outside the clip";
  EXPECT_TRUE(Near(Pixel(47, Row(20)), Background)) << "nothing past the stretched picture";
}

TEST_F(RenderTest, APictureWithinAPixelOfItsRastersSizeIsShownOneToOne) {
  std::vector<std::uint8_t> px(8 * 8 * 4, 255);
  auto picture = Texture::FromPixels(8, 8, px, "square");
  float width = 0, height = 0;
  Overlay overlay(renderer, [&](DrawList& list) {
    list.AddTexture(*picture, {10.4f, 10.4f, 8.9f, 8.9f});  // rounds to 9 x 9 pixels
    auto [x0, x1] = std::minmax({list.vertices().end()[-4].position.x, list.vertices().end()[-2].position.x});
    auto [y0, y1] = std::minmax({list.vertices().end()[-4].position.y, list.vertices().end()[-2].position.y});
    width = x1 - x0, height = y1 - y0;
  });
  Frame();
  EXPECT_EQ(width, 8);
  EXPECT_EQ(height, 8);
}

TEST_F(RenderTest, SortKeysReorderCommandsAndEqualKeysKeepTheirOrder) {
  Overlay overlay(renderer, [](DrawList& list) {
    list.SetSortKey(1);
    list.AddRect({0, 0, 50, 50}, Red);
    list.SetSortKey(0);
    list.AddRect({0, 0, 50, 50}, Blue);   // drawn first, under the red
    list.AddRect({50, 50, 50, 50}, Blue);
    list.AddRect({50, 50, 50, 50}, Green);  // same key, added later: on top
  });
  Frame();
  EXPECT_TRUE(Near(Pixel(25, Row(25)), Red));
  EXPECT_TRUE(Near(Pixel(75, Row(75)), Green));
}

TEST_F(RenderTest, RoundedRectangleHasRoundSmoothCornersAndASoftShadow) {
  Overlay overlay(renderer, [](DrawList& list) {
    list.AddRoundedRectShadow({20, 10, 60, 30}, 15, 8, Color(0, 0, 0, 1));
    list.AddRoundedRect({20, 50, 60, 30}, 15, Color::White());  // a pill: radius = half the height
  });
  Frame();
  EXPECT_TRUE(Near(Pixel(50, Row(65)), Color::White()));
  EXPECT_TRUE(Near(Pixel(21, Row(51)), Background)) << "the corner is cut away";
  EXPECT_TRUE(Near(Pixel(21, Row(65)), Color::White())) << "a pill's end reaches its rectangle at mid-height";
  // The corner's edge goes through in-between shades: anti-aliased, not stair-stepped.
  int partial = 0;
  for (int y = 50; y < 60; ++y)
    for (int x = 20; x < 30; ++x) {
      Color c = Pixel(x, Row(y));
      partial += !Near(c, Color::White()) && !Near(c, Background);
    }
  EXPECT_GE(partial, 5);
  // The shadow is solid inside its rectangle and fades out beyond it.
  EXPECT_TRUE(Near(Pixel(50, Row(25)), Color::Black()));
  Color fading = Pixel(50, Row(43));
  EXPECT_GT(fading.r, 0.0f);
  EXPECT_LT(fading.r, Background.r);
  EXPECT_TRUE(Near(Pixel(50, Row(49)), Background)) << "neither the shadow nor the pill's fringe reaches here";
}

TEST_F(RenderTest, SlicedSpriteKeepsItsCornersWhileTheCentreStretches) {
  // 8 x 8: a 2-pixel red frame around green.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool frame = x < 2 || y < 2 || x >= 6 || y >= 6;
      px.insert(px.end(), {std::uint8_t(frame ? 255 : 0), std::uint8_t(frame ? 0 : 255), 0, 255});
    }
  auto sprite = Sprite::Create({Texture::FromPixels(8, 8, px), {}, {0.5f, 0.5f}, 100, {2, 2, 2, 2}});
  Overlay overlay(renderer, [&](DrawList& list) { list.AddSlicedSprite(*sprite, {10, 10, 80, 40}, Color::White(), 2); });
  Frame();
  // Borders are 2 texture pixels x 2 = 4 screen pixels on every side, however wide the rectangle.
  for (int x : {10, 13}) EXPECT_TRUE(Near(Pixel(x, Row(30)), Red)) << x;
  for (int x : {14, 50, 85}) EXPECT_TRUE(Near(Pixel(x, Row(30)), Green)) << x;
  for (int x : {86, 89}) EXPECT_TRUE(Near(Pixel(x, Row(30)), Red)) << x;
  EXPECT_TRUE(Near(Pixel(50, Row(10)), Red));
  EXPECT_TRUE(Near(Pixel(50, Row(14)), Green));
}

// Stretched one way and 1:1 the other, a picture past the screen's edge shows the same texels as
// one wholly on it (such a copy is cut at the edge along its 1:1 side).
TEST_F(RenderTest, APictureStretchedOneWayShowsTheSameColumnsPastTheScreensEdge) {
  std::vector<std::uint8_t> px;  // 8 x 2, a colour per column
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 8; ++x) px.insert(px.end(), {std::uint8_t(30 * x), std::uint8_t(255 - 30 * x), std::uint8_t(90), 255});
  auto columns = Texture::FromPixels(8, 2, px, "columns");
  struct Case {
    float x;
    int firstShown, firstColumn;
  };
  for (Case c : {Case{96, 96, 0}, Case{-5, 0, 5}}) {
    Overlay overlay(renderer, [&](DrawList& list) {
      list.AddTexture(*columns, {c.x, 20, 8, 40});
      list.AddTexture(*columns, {40, 20, 8, 40});  // wholly on the screen
    });
    Frame();
    for (int k = 0; c.firstColumn + k < 8 && c.firstShown + k < 100; ++k) {
      Color edge = Pixel(c.firstShown + k, Row(40)), inside = Pixel(40 + c.firstColumn + k, Row(40));
      EXPECT_TRUE(Near(edge, inside, 0)) << "column " << c.firstColumn + k << " drawn from x " << c.x;
      EXPECT_TRUE(Near(inside, Color::FromRgba8(std::uint8_t(30 * (c.firstColumn + k)), std::uint8_t(255 - 30 * (c.firstColumn + k)), 90, 255)));
    }
  }
}

TEST_F(RenderTest, UnmatchedPopAndBadGeometryAreRefused) {
  ErrorLog errors;
  DrawList list;
  list.PopClipRect();
  Vertex v[3]{};
  std::uint32_t bad[3] = {0, 1, 7};
  list.AddGeometry(nullptr, v, bad);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(errors.messages.size(), 2u);
}

TEST_F(RenderTest, ASolidMeshsRectanglesLandOnWholePixelsOnlyWhenAsked) {
  // A triangle, then a rectangle laid out as a UI mesh lays one out (bottom-left, top-left,
  // top-right, bottom-right in y-up units; 0 1 2, 0 2 3), on fractions of a pixel.
  const Rgba8 c{40, 40, 80, 200};
  const Vertex v[7]{{{0, 0}, c, {}},         {{5, 0}, c, {}},          {{0, 5}, c, {}},         {{10.3f, 40.2f}, c, {}},
                    {{10.3f, 20.6f}, c, {}}, {{30.7f, 20.6f}, c, {}}, {{30.7f, 40.2f}, c, {}}};
  const std::uint32_t indices[9] = {0, 1, 2, 3, 4, 5, 3, 5, 6};
  auto fractional = [](const DrawList& list) {  // corners drawn off whole pixels
    return std::count_if(list.indices().begin(), list.indices().end(), [&](std::uint32_t i) {
      const Vec2 p = list.vertices()[i].position;
      return p.x != std::round(p.x) || p.y != std::round(p.y);
    });
  };
  DrawList asTriangles, onPixels;
  asTriangles.AddGeometry(nullptr, v, indices);
  onPixels.AddGeometry(nullptr, v, indices, DrawList::MeshRectangles::OnWholePixels);
  EXPECT_EQ(fractional(asTriangles), 6) << "a world mesh's rectangles meet its other triangles exactly";
  EXPECT_EQ(fractional(onPixels), 0);
  ASSERT_EQ(onPixels.commands().size(), 1u) << "one draw, in the mesh's order";
  EXPECT_EQ(onPixels.indices().size(), 9u);
  const std::vector<Vertex>& quad = onPixels.vertices();
  const Vertex& topLeft = quad[quad.size() - 4];
  EXPECT_EQ(topLeft.position, (Vec2{10, 21})) << "the quad path's upright order, from the top-left in pixels";
}

// A rounded rectangle that pops in passes through many radii: their corner sets stay for its next
// pop while they fit the cache's budget; past the budget, those unused the longest go.
TEST_F(RenderTest, CornerSetsOfSizesNoLongerDrawnStayWithinABudget) {
  float radius = 2, side = 60;
  Overlay overlay(renderer, [&](DrawList& list) { list.AddRoundedRect({10, 10, side, side}, radius, Red); });
  for (int frame = 0; frame < 200; ++frame) Frame();
  const std::size_t before = detail::ShapeCache::Size();
  for (++radius; radius < 30; ++radius) Frame();
  EXPECT_GE(detail::ShapeCache::Size(), before + 20) << "one set per radius while it grows";
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_GE(detail::ShapeCache::Size(), before + 20) << "a small pop-in's sets stay for the next";
  EXPECT_TRUE(Near(Pixel(40, Row(40)), Red));
  side = 600;
  for (; radius < 300; radius += 10) Frame();
  for (int frame = 0; frame < 200; ++frame) Frame();
  EXPECT_LT(detail::ShapeCache::Size(), before + 8) << "past the budget, the sets unused the longest go";
}
