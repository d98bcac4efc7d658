/*
 * Checks text from measurement through to pixels on the screen. A Font comes from FontLibrary by
 * role and size, and the layout tests ask it for widths, line heights and line ranges without
 * drawing. The drawing tests subscribe through DrawText, run Frame() and then count pixels by
 * colour or read the size of TextCache. The text is drawn for as long as its Subscription is held,
 * so replacing or clearing that variable changes what the next frame shows.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include "engine/render/DrawList.h"
#include "engine/render/detail/TextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

using namespace rendertest;

namespace {

// Draws text at the screen's top-left, in y-up pixels.
Subscription DrawText(Renderer& renderer, std::string text, TextStyle style) {
  // Keep the returned subscription, as dropping it ends the drawing. The text is moved into the
  // callback because the callback runs on later frames, after the argument is gone. Calls that
  // come with a camera are skipped, so the text is added just in the pass without one.
  return renderer.OverlayDraw().Subscribe([text = std::move(text), style](const Camera* cam, DrawList& list) {
    if (cam) return;
    Mat4 yUp;
    // Flips y: a point at y lands at 100 - y, so the text placed at y 98 ends up 2 pixels below
    // the top.
    yUp.m[5] = -1;
    yUp.m[13] = 100;
    list.SetTransform(yUp);
    list.AddText({2, 98}, text, style);
  });
}

}  // namespace

TEST_F(RenderTest, WiderTextMeasuresWider) {
  Font& body = FontLibrary::Get(FontRole::Medium, 48);
  ASSERT_TRUE(body.IsLoaded());
  float one = body.MeasureWidth("Verre");
  EXPECT_GT(one, 0);
  EXPECT_GT(body.MeasureWidth("Verre plein"), one);
  // Double the size should give about double the width; 1.8 leaves room for rounding of the glyph
  // advances.
  EXPECT_GT(FontLibrary::Get(FontRole::Medium, 96).MeasureWidth("Verre"), 1.8f * one);
  EXPECT_GT(body.Metrics().lineHeight, 40);
  // Two newlines make three lines, and the height is exactly three line heights with nothing added
  // between or after.
  EXPECT_EQ(body.Measure("a\nb\nc").y, 3 * body.Metrics().lineHeight);
}

TEST_F(RenderTest, WrappingKeepsLinesWithinTheWidth) {
  Font& body = FontLibrary::Get(FontRole::Medium, 36);
  std::vector<TextLine> lines;
  const std::string text = "Remplis le verre jusqu'au trait pour gagner des pièces";
  // The limit is exactly the width of the first three words, so a line that just fits must not be
  // broken earlier.
  float width = body.MeasureWidth("Remplis le verre");
  body.Layout(text, width, lines);
  ASSERT_GE(lines.size(), 3u);
  for (const TextLine& l : lines) {
    EXPECT_LE(l.width, width);
    // begin and end are byte offsets into the text, with end one past the last byte. Reading end -
    // 1 relies on no line being empty.
    EXPECT_NE(text[l.begin], ' ') << "lines start after the break's spaces";
    EXPECT_NE(text[l.end - 1], ' ');
  }
  EXPECT_EQ(text.substr(lines[0].begin, lines[0].end - lines[0].begin), "Remplis le verre");
  // The last line reaches the end of the text, so wrapping loses no words at the tail.
  EXPECT_EQ(lines.back().end, text.size());

  // The same vector is passed again: Layout replaces the earlier lines, otherwise the count below
  // would be more than one.
  body.Layout("Incompréhensiblement", 10, lines);
  ASSERT_EQ(lines.size(), 1u) << "a word wider than the line stays whole";

  const std::string chinese = "完成关卡赢取金币";  // no spaces: breaks between characters
  // Each of these characters takes three bytes in UTF-8, so the second line runs from byte 12 to
  // byte 24. A break counted in bytes rather than characters could cut one in half.
  body.Layout(chinese, body.MeasureWidth("完成关卡"), lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(chinese.substr(lines[1].begin, lines[1].end - lines[1].begin), "赢取金币");
}

// The fallback face opens only for a text that needs it, yet every line is as tall from the start.
TEST_F(RenderTest, TheFallbackFaceOpensOnlyForCharactersTheLatinFaceLacks) {
  Font& bold = FontLibrary::Get(FontRole::Bold, 40);  // starts the font library too
  const FontFiles files = FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts");
  TTF_Font* latin = TTF_OpenFont(files.bold.c_str(), 40);
  TTF_Font* chinese = TTF_OpenFont(files.fallback.c_str(), 40);
  ASSERT_TRUE(latin && chinese);
  // The expected height is the larger line skip of the two faces at the same size, read straight
  // from SDL_ttf so that it doesn't depend on Font.
  const float tallest = static_cast<float>(std::max(TTF_FontLineSkip(latin), TTF_FontLineSkip(chinese)));
  TTF_CloseFont(latin);
  TTF_CloseFont(chinese);

  // Has to be checked before any Chinese text is measured, since measuring alone opens the
  // fallback, as the later checks show.
  EXPECT_FALSE(bold.FallbackOpen());
  EXPECT_FLOAT_EQ(bold.Metrics().lineHeight, tallest) << "the line height takes both faces";
  auto latinText = DrawText(renderer, "Play", {FontRole::Bold, 40, Color::White()});
  Frame();
  EXPECT_GT(bold.Measure("Servieren").x, 0);
  EXPECT_FALSE(bold.FallbackOpen()) << "Latin text never opens it";
  EXPECT_GT(bold.MeasureWidth("关卡"), 40);
  EXPECT_TRUE(bold.FallbackOpen());
  // The height is the same after the fallback opens, so lines laid out earlier keep their spacing.
  EXPECT_FLOAT_EQ(bold.Metrics().lineHeight, tallest);
}

TEST_F(RenderTest, ChineseFallsBackToTheChineseFaceAndRenders) {
  Font& bold = FontLibrary::Get(FontRole::Bold, 24);
  EXPECT_TRUE(bold.HasGlyph(U'é'));
  EXPECT_FALSE(bold.HasGlyph(U'关')) << "the Latin face lacks it, so the fallback draws it";
  EXPECT_GT(bold.MeasureWidth("关卡"), 30);
  auto sub = DrawText(renderer, "关卡", {FontRole::Bold, 24, Color::White()});
  Frame();
  // Counts just the nearly white pixels, so a line that is measured but not drawn fails here.
  EXPECT_GT(CountPixels([](Color c) { return Near(c, Color::White(), 0.1f); }), 40);
}

TEST_F(RenderTest, OutlinedTextShowsBothColoursAndFadesWithoutRasterizingAgain) {
  TextStyle style{FontRole::Bold, 32, Color::White(), 3, Color::FromHex(0x27A154)};
  auto sub = DrawText(renderer, "OK", style);
  Frame();
  // The narrow tolerance leaves out blended edge pixels: fill and outline must each show areas of
  // their own colour.
  EXPECT_GT(CountPixels([](Color c) { return Near(c, Color::White(), 0.05f); }), 30);
  EXPECT_GT(CountPixels([](Color c) { return Near(c, Color::FromHex(0x27A154), 0.05f); }), 30);

  // Read after the first frame, when the text and its outline are already cached. The second style
  // differs in the fill's alpha alone, so a cache keyed by colour would grow here.
  std::size_t cached = detail::TextCache::Size();
  sub = DrawText(renderer, "OK", {FontRole::Bold, 32, Color::White().WithAlpha(0.5f), 3, Color::FromHex(0x27A154)});
  Frame();
  EXPECT_EQ(detail::TextCache::Size(), cached) << "colour is a tint, not part of the cached texture";
}

TEST_F(RenderTest, MissingFontIsReportedOnceAndTextShowsAsPlaceholder) {
  // Must exist before the fonts are requested, so that it collects the errors they raise.
  ErrorLog errors;
  FontLibrary::SetFiles({"/nowhere/Bold.ttf", "/nowhere/Medium.ttf", "/nowhere/Fallback.ttc"});
  Font& font = FontLibrary::Get(FontRole::Bold, 20);
  // A second size of the same role: reporting per size would add messages to the two expected
  // below.
  FontLibrary::Get(FontRole::Bold, 30);
  EXPECT_FALSE(font.IsLoaded());
  ASSERT_EQ(errors.messages.size(), 2u) << "one per file, not per size";
  EXPECT_NE(errors.messages[0].find("/nowhere/Bold.ttf"), std::string::npos);
  EXPECT_GT(font.MeasureWidth("abc"), 0) << "layout still has sizes to work with";
  auto sub = DrawText(renderer, "abc", {FontRole::Bold, 20});
  Frame();
  // The placeholder is magenta, a colour the style doesn't ask for, so these pixels can't be taken
  // for real glyphs.
  EXPECT_GT(CountPixels([](Color c) { return Near(c, Color(1, 0, 1)); }), 10);
}

// A line not drawn for a while stays while the cache is within its budget, so its next showing
// rasterizes nothing; past the budget, the lines unused the longest go.
TEST_F(RenderTest, UnusedLinesStayWithinTheBudgetAndTheOldestGoPastIt) {
  auto sub = DrawText(renderer, "Oops, not quite!", {FontRole::Bold, 32, Color::White()});
  Frame();
  sub = {};
  const std::size_t shown = detail::TextCache::Size();
  // Twice KeepFrames without drawing makes the line old enough to go by age alone; it must still
  // stay, because the budget isn't used up.
  for (int frame = 0; frame < 2 * detail::TextCache::KeepFrames; ++frame) Frame();
  EXPECT_EQ(detail::TextCache::Size(), shown) << "kept within the budget";

  constexpr int Lines = 40;
  // Each pass draws a different string for one frame, and assigning sub drops the one before. The
  // large size makes the textures big enough to exceed the budget.
  for (int i = 0; i < Lines; ++i) {
    sub = DrawText(renderer, "Line number " + std::to_string(i) + " of many", {FontRole::Bold, 96, Color::White()});
    Frame();
  }
  sub = {};
  for (int frame = 0; frame < 2 * detail::TextCache::KeepFrames; ++frame) Frame();
  // Without eviction all 40 lines would remain on top of those in shown; fewer than 20 more may be
  // left.
  EXPECT_LT(detail::TextCache::Size(), shown + Lines / 2) << "past the budget, the lines unused the longest go";
}
