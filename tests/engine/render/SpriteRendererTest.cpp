/*
 * Draws sprites through the RenderTest fixture and reads single pixels or covered rows back to
 * check place, pivot, flip, sorting, rotation, culling and lifetime. The frame is 100 x 100 with
 * 10 pixels to a world unit, the origin at (50, 50) and y up, so (2, 1) lands on (70, 40). Changes
 * to a component are checked after another Frame(). Sorting layers are set through static calls
 * and outlive a test, so the one that changes them puts them back.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/core/LayerMask.h"
#include "engine/render/SortingLayer.h"

using namespace rendertest;

TEST_F(RenderTest, SpriteCoversItsWorldRectangleAndNothingElse) {
  AddSprite({2, 1, 0}, Red);  // 1 unit square centred at pixel (70, 40)
  Frame();
  EXPECT_TRUE(Near(Pixel(70, 40), Red));
  EXPECT_TRUE(Near(Pixel(65, 35), Red));
  EXPECT_TRUE(Near(Pixel(74, 44), Red));
  EXPECT_TRUE(Near(Pixel(64, 40), Background));
  EXPECT_TRUE(Near(Pixel(75, 40), Background));
  EXPECT_TRUE(Near(Pixel(70, 34), Background));
  EXPECT_TRUE(Near(Pixel(50, 50), Background));
}

TEST_F(RenderTest, PivotAndFlipPlaceTheSpriteAroundItsOrigin) {
  // Left half red, right half blue; pivot at the left edge.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      bool left = x < 2;
      px.insert(px.end(), {std::uint8_t(left ? 255 : 0), 0, std::uint8_t(left ? 0 : 255), 255});
    }
  // Four texels to a unit make the sprite one unit wide; with the pivot at its left edge it spans
  // pixels 50 to 60, red up to 55. Flipped, it spans 40 to 50.
  auto sprite = Sprite::Create({Texture::FromPixels(4, 4, px), {}, {0, 0.5f}, 4});
  auto& sr = AddSprite({0, 0, 0}, Color::White(), sprite);
  Frame();
  EXPECT_TRUE(Near(Pixel(52, 50), Red));
  EXPECT_TRUE(Near(Pixel(57, 50), Blue));
  EXPECT_TRUE(Near(Pixel(47, 50), Background));

  sr.SetFlipX(true);  // mirrored about the pivot: now left of the origin, red still next to it
  Frame();
  EXPECT_TRUE(Near(Pixel(47, 50), Red));
  EXPECT_TRUE(Near(Pixel(42, 50), Blue));
  EXPECT_TRUE(Near(Pixel(52, 50), Background));
}

TEST_F(RenderTest, SortingLayerThenOrderThenCreationDecidesWhichSpriteShows) {
  // Later names draw over earlier ones.
  SortingLayer::SetLayers({"Back", "Default", "Front"});
  struct Case {
    const char* layerA;
    int orderA;
    const char* layerB;
    int orderB;
    Color expected;  // A is red and made first, B is blue
  };
  const Case cases[] = {
      {"Default", 0, "Default", 0, Blue},  // equal: the later one draws on top
      {"Default", 1, "Default", 0, Red},
      {"Front", -5, "Default", 9, Red},    // the layer outranks the order
      {"Back", 9, "Default", -5, Blue},
  };
  for (const Case& c : cases) {
    auto& a = AddSprite({0, 0, 0}, Red);
    auto& b = AddSprite({0, 0, 0}, Blue);
    a.SetSortingLayerName(c.layerA);
    a.SetSortingOrder(c.orderA);
    b.SetSortingLayerName(c.layerB);
    b.SetSortingOrder(c.orderB);
    Frame();
    EXPECT_TRUE(Near(Pixel(50, 50), c.expected)) << c.layerA << " " << c.orderA << " vs " << c.layerB << " " << c.orderB;
    // Removed at once, so neither sprite can cover the next case's pair; Destroy would wait for
    // the end of a frame.
    scene.DestroyImmediate(&a.gameObject());
    scene.DestroyImmediate(&b.gameObject());
  }
  SortingLayer::SetLayers({"Default"});
}

TEST_F(RenderTest, TurnedAboutTheVerticalAxisTheSpriteLooksNarrower) {
  // 64 bytes are 4 x 4 opaque white texels; at one texel per unit they cover 40 pixels, 30 to 70.
  auto& sr = AddSprite({0, 0, 0}, Red, Sprite::Create({Texture::FromPixels(4, 4, std::vector<std::uint8_t>(64, 255)), {}, {0.5f, 0.5f}, 1}));
  Frame();
  EXPECT_EQ(CoveredInRow(50), 40);
  sr.transform().SetLocalEulerAngles({0, 60, 0});
  Frame();
  EXPECT_EQ(CoveredInRow(50), 20);  // cos 60 = 1/2
  // Row 35 lies 15 above the centre and would be empty if the height had halved too.
  EXPECT_EQ(CoveredInRow(35), 20) << "the height does not change";
}

TEST_F(RenderTest, CullingMaskHidesLayersTheCameraDoesNotRender) {
  LayerMask::SetLayerName(8, "Cup");
  auto& sr = AddSprite({0, 0, 0}, Red);
  sr.gameObject().SetLayer(8);
  camera.SetCullingMask(LayerMask::Everything & ~(1u << 8));
  Frame();
  EXPECT_TRUE(Near(Pixel(50, 50), Background));
  // Finds bit 8 again through its name.
  camera.SetCullingMask(camera.cullingMask() | LayerMask::GetMask({"Cup"}));
  Frame();
  EXPECT_TRUE(Near(Pixel(50, 50), Red));
}

TEST_F(RenderTest, DisabledOrDestroyedSpritesAreNotDrawn) {
  auto& sr = AddSprite({0, 0, 0}, Red);
  sr.SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(50, 50), Background));
  sr.SetEnabled(true);
  Frame();
  EXPECT_TRUE(Near(Pixel(50, 50), Red));
  Destroy(&sr.gameObject());
  Frame();  // destroyed at the end of this frame
  Frame();
  EXPECT_TRUE(Near(Pixel(50, 50), Background));
}
