#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;


namespace {
const std::string Fixtures = std::string(MOX_TESTS_DIR) + "/engine/render/fixtures/";
}

TEST_F(RenderTest, SvgIsRasterizedAtEachSizeWithCrispEdges) {
  // The square covers 2..8 of a 10 x 10 picture.
  struct Case {
    int size;
    int firstInside;
  };
  for (Case c : {Case{20, 4}, Case{40, 8}}) {
    auto t = TextureCache::Svg(Fixtures + "square.svg", c.size, 0);
    ASSERT_EQ(t->width(), c.size);
    ASSERT_EQ(t->height(), c.size) << "the aspect ratio is kept";
    EXPECT_FLOAT_EQ(t->rasterScale(), static_cast<float>(c.size) / 10);
    EXPECT_EQ(t->GetPixel(c.firstInside - 1, c.size / 2).a, 0.0f) << c.size;
    EXPECT_EQ(t->GetPixel(c.firstInside, c.size / 2).a, 1.0f) << c.size;
    EXPECT_TRUE(Near(t->GetPixel(c.size / 2, c.size / 2), Color::FromHex(0x3DCB6C)));
  }
}

TEST_F(RenderTest, EachSvgIsRasterizedOncePerSize) {
  auto a = TextureCache::Svg(Fixtures + "square.svg", 32, 32);
  EXPECT_EQ(TextureCache::Svg(Fixtures + "square.svg", 32, 32), a);
  EXPECT_NE(TextureCache::Svg(Fixtures + "square.svg", 64, 64), a);
  EXPECT_EQ(TextureCache::Size(), 2u);
}

TEST_F(RenderTest, MissingOrBrokenSvgGivesThePlaceholderAndOneErrorNamingIt) {
  for (const char* file : {"missing.svg", "broken.svg"}) {
    ErrorLog errors;
    auto small = TextureCache::Svg(Fixtures + file, 16, 16);
    auto large = TextureCache::Svg(Fixtures + file, 64, 64);
    EXPECT_TRUE(small->IsPlaceholder()) << file;
    EXPECT_TRUE(large->IsPlaceholder()) << file;
    ASSERT_EQ(errors.messages.size(), 1u) << file;
    EXPECT_NE(errors.messages[0].find(file), std::string::npos) << errors.messages[0];
  }
}

TEST_F(RenderTest, PlaceholderIsDrawnVisiblyInsteadOfABrokenSprite) {
  ErrorLog errors;
  AddSprite({0, 0, 0}, Color::White(), Sprite::FromSvg({Fixtures + "missing.svg", 40, 40, {0.5f, 0.5f}, 10}));
  Frame();
  int magenta = CountPixels([](Color c) { return Near(c, Color(1, 0, 1)); });
  int white = CountPixels([](Color c) { return Near(c, Color::White()); });
  EXPECT_GT(magenta, 100);
  EXPECT_GT(white, 100);
}

TEST_F(RenderTest, SvgSpriteBordersScaleWithTheRaster) {
  auto sprite = Sprite::FromSvg({Fixtures + "square.svg", 40, 0, {0.5f, 0.5f}, 100, {1, 2, 3, 4}});
  EXPECT_EQ(sprite->border(), (SpriteBorder{4, 8, 12, 16}));
  EXPECT_EQ(sprite->name(), "square");
}
