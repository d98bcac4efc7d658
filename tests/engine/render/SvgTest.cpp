/*
 * Checks how SVG pictures become textures: their size, the cache, the placeholder with its error,
 * and the raster kept for the size drawn. TextureCache::Svg and Sprite::FromSvg read fixture
 * files, while Texture::FromSvgText takes the markup directly, which lets a table of declarations
 * run without files. The SvgAtDrawnSize tests draw one sprite at changing scales and watch
 * pixelWidth, the raster's width, move apart from width, the logical size. ErrorLog collects the
 * messages, so its scope decides which errors a check counts.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/detail/TextureAccess.h"

#include <set>
#include <vector>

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
  // The edge at 2 of 10 falls on a whole pixel at both sizes: 2 * 20 / 10 = 4 and 2 * 40 / 10 = 8.
  // That is why the checks can ask for alpha 0 just before it and 1 right on it.
  for (Case c : {Case{20, 4}, Case{40, 8}}) {
    // Height 0 means it follows from the width and the picture's own proportions.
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
  // Holds only if the cache was empty when the test began; the repeated request adds no entry.
  EXPECT_EQ(TextureCache::Size(), 2u);
}

TEST_F(RenderTest, MissingOrBrokenSvgGivesThePlaceholderAndOneErrorNamingIt) {
  // The log is new for each file and spans both sizes, so a second size of a bad file must stay
  // silent.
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
  // Width 40 over the declared 10 is a scale of 4, which turns the borders 1, 2, 3, 4 into 4, 8,
  // 12, 16.
  EXPECT_EQ(sprite->border(), (SpriteBorder{4, 8, 12, 16}));
  EXPECT_EQ(sprite->name(), "square");
}

TEST_F(RenderTest, APictureIsSizedByWhatItDeclaresAndRefusedWhenThatIsMissingOrHuge) {
  struct Case {
    const char* name;
    std::string svg;
    int width, height;          // asked for
    int expectW, expectH;       // 0: refused
    const char* error;          // part of the one error when refused
  };
  // Points at 9e9 would give an enormous picture if the size were measured from the shapes.
  const std::string path = R"(<path d="M0 0L9e9 9e9L0 9z"/>)";
  auto svg = [&](const std::string& attributes) { return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + ">" + path + "</svg>"; };
  // Worked sizes: asking 24 wide of a 12 x 8 viewBox gives 24 x 16, and 1in and 72pt are both 96
  // pixels. The truncated text is cut inside the height value, before the root tag closes.
  const std::vector<Case> cases = {
      {"width and height", svg(R"(width="30" height="20")"), 0, 0, 30, 20, nullptr},
      {"viewBox only", svg(R"(viewBox="0 0 12 8")"), 24, 0, 24, 16, nullptr},
      {"units", svg(R"(width="1in" height="72pt")"), 0, 0, 96, 96, nullptr},
      {"no size, shapes far away", svg(""), 0, 0, 0, 0, "declares no width"},
      {"no size, asked for one", svg(""), 64, 64, 0, 0, "declares no width"},
      {"huge", svg(R"(width="21600" height="6000")"), 0, 0, 0, 0, "declares 21600x6000: each side must be at most 4096"},
      {"huge request", svg(R"(width="10" height="10")"), 5000, 0, 0, 0, "0 to 4096"},
      {"relative unit", svg(R"(width="50%" height="10")"), 0, 0, 0, 0, "width \"50%\" is not a length"},
      {"negative width", svg(R"(width="-10" height="10")"), 0, 0, 0, 0, "width \"-10\" is not a length above 0"},
      {"hexadecimal", svg(R"(width="0x10" height="10")"), 0, 0, 0, 0, "is not a length"},
      {"too many attributes", svg([] {
         std::string many;
         for (int i = 0; i < 140; ++i) many += "a" + std::to_string(i) + "=\"1\" ";
         return many + R"(width="6" height="6")";
       }()), 0, 0, 0, 0, "more than 64 attributes"},
      {"a number too long to read", svg("width=\"5\" height=\"" + std::string(60, '0') + "6\""), 0, 0, 0, 0, "is not a length"},
      {"negative viewBox", svg(R"(viewBox="0 0 -5 5")"), 0, 0, 0, 0, "viewBox"},
      {"an attribute without a value", svg(R"(w"6" width="6" height="6")"), 0, 0, 0, 0, "not plain name"},
      {"a root after a comment", "<?xml version=\"1.0\"?><!-- drawn by hand -->" + svg(R"(width="6" height="6")"), 0, 0, 6, 6, nullptr},
      {"an <svg> in a comment", "<!-- <svg width=\"1\"> -->" + svg(R"(width="6" height="6")"), 0, 0, 0, 0, "more than one"},
      {"an <svg> in markup before the root", "<?<B> <svg width=\"-1\"?>" + svg(R"(viewBox="2 0 10 10")"), 0, 0, 0, 0, "more than one"},
      {"not an svg root", "<html>" + svg(R"(width="6" height="6")"), 0, 0, 0, 0, "root element is not <svg>"},
      {"a second root", svg(R"(width="10" height="10")") + "<svg width=\"0.001\"></svg>", 10, 10, 0, 0, "more than one"},
      {"truncated", svg(R"(width="10" height="10")").substr(0, 60), 10, 10, 0, 0, "malformed"},
      {"empty", "", 10, 10, 0, 0, "malformed"},
      {"a NUL inside the root element", svg(std::string("width=\"10\" height=\"10\" v(\0\0\"")), 10, 10, 0, 0, "NUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorLog errors;
    auto t = Texture::FromSvgText(c.svg, c.width, c.height, c.name);
    // Refused cases need an error text, as find cannot take null; accepted ones leave it null.
    if (c.expectW == 0) {
      EXPECT_TRUE(t->IsPlaceholder());
      ASSERT_EQ(errors.messages.size(), 1u);
      EXPECT_NE(errors.messages[0].find(c.name), std::string::npos) << errors.messages[0];
      EXPECT_NE(errors.messages[0].find(c.error), std::string::npos) << errors.messages[0];
    } else {
      EXPECT_FALSE(t->IsPlaceholder());
      EXPECT_EQ(t->width(), c.expectW);
      EXPECT_EQ(t->height(), c.expectH);
      EXPECT_TRUE(errors.messages.empty());
    }
  }
}

// A 20-pixel square sprite (2 units at 10 pixels per unit) drawn at each scale in turn, one frame each.
class SvgAtDrawnSize : public RenderTest {
 protected:
  SvgAtDrawnSize() : sprite(Sprite::FromSvg({Fixtures + "square.svg", 20, 0, {0.5f, 0.5f}, 10})), renderer(AddSprite({0, 0, 0}, Color::White(), sprite)) {}

  // The raster's width after each frame.
  std::vector<int> Draw(std::initializer_list<float> scales) {
    std::vector<int> widths;
    for (float s : scales) {
      renderer.transform().SetLocalScale({s, s, 1});
      Frame();
      // Read after the frame, as drawing is what picks the raster.
      widths.push_back(sprite->texture()->pixelWidth());
    }
    return widths;
  }

  // Declared before renderer, whose initializer passes it to AddSprite. That renderer hides the
  // fixture's member of the same name in these tests.
  SpritePtr sprite;
  SpriteRenderer& renderer;
};

TEST_F(SvgAtDrawnSize, APopInRasterizesAFewTimesAndEndsAtItsPeakSoTheNextPopIsNeverStretched) {
  // Growing from small, overshooting to 1.2, resting at 1.
  const std::initializer_list<float> popIn{0.25f, 0.5f, 0.75f, 1.0f, 1.2f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<int> first = Draw(popIn);
  EXPECT_EQ(first.front(), 5) << "the first raster is the size drawn";
  // A set keeps one entry per distinct width, so its size is the number of raster sizes seen after
  // the frames.
  std::set<int> rasters(first.begin(), first.end());
  EXPECT_LE(rasters.size(), 5u) << "a growing picture is rasterized a few times, not every frame";
  // The peak scale of 1.2 times 20 pixels is 24; shrinking back to 1 does not lower it.
  EXPECT_EQ(first.back(), 24) << "it rests rasterized at the largest size drawn, the overshoot's";
  std::vector<int> again = Draw(popIn);
  std::size_t i = 0;
  for (float scale : popIn) EXPECT_GE(again[i++], static_cast<int>(20 * scale)) << "at " << scale;
  EXPECT_EQ(sprite->texture()->width(), 20) << "the logical size is what sprites measure";
  EXPECT_FLOAT_EQ(sprite->size().x, 2);
}

TEST_F(SvgAtDrawnSize, FollowsTheLargestSizeAndARasterOfANewResolution) {
  // Kept across the draws: the same Texture changes its raster in place.
  const Texture& t = *sprite->texture();
  // Half of 20 is 10. The width is checked after six frames, so a change may take some of them.
  Draw({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
  EXPECT_EQ(t.pixelWidth(), 10);
  Draw({2, 2, 2, 2, 2, 2});
  EXPECT_EQ(t.pixelWidth(), 40);
  Draw({1, 1, 1, 1, 1, 1});
  EXPECT_EQ(t.pixelWidth(), 40) << "smaller draws keep the largest raster";
  // Drops the largest size seen so far, which would otherwise hold the raster at 40.
  detail::TextureAccess::ResolutionChanged();
  Draw({1, 1, 1, 1, 1, 1});
  EXPECT_EQ(t.pixelWidth(), 20) << "measured afresh at the new resolution";
  EXPECT_TRUE(Near(Pixel(50, 50), Color::FromHex(0x3DCB6C)));
}

TEST_F(SvgAtDrawnSize, FreesItsPixelsOnceUploadedAndReadsThemAgain) {
  struct Case {
    Vec3 scale;
    const char* where;
  };
  for (Case c : {Case{{1, 1, 1}, "in a page"}, Case{{2, 1, 1}, "stretched, in a texture of its own"}}) {
    SCOPED_TRACE(c.where);
    renderer.transform().SetLocalScale(c.scale);
    Frame();
    const Texture& t = *sprite->texture();
    // Has to come before GetPixel, which needs the pixels again.
    EXPECT_EQ(detail::TextureAccess::Surface(t), nullptr);
    EXPECT_TRUE(Near(t.GetPixel(10, 10), Color::FromHex(0x3DCB6C)));
    // The square starts at 4 in a 20-pixel picture, so column 2 is outside and 10 inside.
    EXPECT_EQ(t.GetPixel(2, 10).a, 0.0f);
    EXPECT_TRUE(Near(Pixel(50, 50), Color::FromHex(0x3DCB6C)));
  }
}
