/*
 * Measures text through the label components without drawing a frame: tests build labels under the
 * root canvas and read their TextSize, their layout sizes or the width a layout group gives them.
 * Expected heights are multiples of the Medium face's line height at size 64, the size MakeLabel
 * sets, rather than fixed numbers. Sprites are registered by name through a static call, so the
 * fixture clears them when it is destroyed.
 */
#include "UiFixture.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"

namespace uitest {
namespace {

struct TextTest : UiFixture {
  TextTest() { FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts")); }
  ~TextTest() override { RichLabel::ClearSprites(); }

  // The default width of 2000 leaves short texts on one line; the wrapping tests pass a narrower
  // one.
  template <class L = Label>
  L& MakeLabel(std::string text, Vec2 size = {2000, 200}) {
    auto& label = Rect(Root(), {0, 0}, size).gameObject().AddComponent<L>();
    label.SetFontSize(64);
    label.SetText(std::move(text));
    return label;
  }
  float LineHeight() {
    return FontLibrary::Get(FontRole::Medium, 64).Metrics().lineHeight;
  }
};

TEST_F(TextTest, RichLabelMeasuresInlineSpritesAtLineHeight) {
  std::vector<std::uint8_t> pixels(64 * 32 * 4, 255);
  RichLabel::RegisterSprite("Coin", Sprite::Create({Texture::FromPixels(64, 32, pixels, "coin"), {}, {0.5f, 0.5f}, 100}));
  float number = FontLibrary::Get(FontRole::Medium, 64).MeasureWidth("+125 ");  // the space counts before a sprite
  Vec2 withCoin = MakeLabel<RichLabel>("+125 <sprite name=\"Coin\">").TextSize();
  // Rules out a font that measures nothing, which would let the width check below pass without any
  // text.
  EXPECT_GT(number, 0);
  // A sprite twice as wide as tall, as tall as the line.
  EXPECT_NEAR(withCoin.x - number, 2 * LineHeight(), 0.01f);
  EXPECT_NEAR(withCoin.y, LineHeight(), 0.01f);
  EXPECT_NEAR(MakeLabel<RichLabel>("<sprite name=Coin>").LayoutSizesAlong(Axis::Horizontal).preferred, 2 * LineHeight(), 0.01f);
}

TEST_F(TextTest, ColourTagsTakeNoRoomAndUnknownTagsStayAsText) {
  float plain = MakeLabel("123").TextSize().x;
  EXPECT_NEAR(MakeLabel<RichLabel>("<color=#FF0000>12</color>3").TextSize().x, plain, 0.01f);
  EXPECT_NEAR(MakeLabel<RichLabel>("<b>3").TextSize().x, MakeLabel("<b>3").TextSize().x, 0.01f);
  // Had the unknown tag been swallowed, only the 3 would remain, about a third of 123 and so under
  // this half.
  EXPECT_GT(MakeLabel<RichLabel>("<b>3").TextSize().x, plain / 2);
  // Two lines at a line feed, tags or not.
  EXPECT_NEAR(MakeLabel<RichLabel>("<color=#00FF00>a</color>\nb").TextSize().y, 2 * LineHeight(), 0.01f);
}

TEST_F(TextTest, LabelWrapsAtItsWidthAndBreaksAtLineFeeds) {
  Label& narrow = MakeLabel("one two three four five six", {300, 200});
  EXPECT_GE(narrow.TextSize().y, 3 * LineHeight() - 0.01f);
  EXPECT_LE(narrow.TextSize().x, 300);
  narrow.SetWrap(false);
  EXPECT_NEAR(narrow.TextSize().y, LineHeight(), 0.01f);
  EXPECT_NEAR(MakeLabel("a\nb\nc").TextSize().y, 3 * LineHeight(), 0.01f);
}

TEST_F(TextTest, ChineseIsMeasuredAndWrappedThroughTheFallbackFace) {
  Label& wide = MakeLabel("再来一次");
  float oneLine = wide.TextSize().x;
  EXPECT_GT(oneLine, 3 * 64 * 0.8f);  // four full-width characters
  // Half the line plus one unit holds two of the four characters, so the other two move to a
  // second line.
  Label& narrow = MakeLabel("再来一次", {oneLine / 2 + 1, 200});
  EXPECT_NEAR(narrow.TextSize().y, 2 * LineHeight(), 0.01f);
}

TEST_F(TextTest, LayoutGivesALabelItsTextWidth) {
  RectTransform& row = Rect(Root(), {0, 0}, {1000, 100});
  auto& group = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetControlChildSize(Axis::Horizontal, true);
  // Keeps the row from handing its spare width to the label, which would then be wider than its
  // text.
  group.SetChildForceExpand(Axis::Horizontal, false);
  RectTransform& text = Rect(row, {0, 0}, {10, 10});
  auto& label = text.gameObject().AddComponent<Label>();
  label.SetText("Play");
  label.SetWrap(false);
  group.Rebuild();
  EXPECT_NEAR(text.size().x, label.TextSize().x, 0.01f);
  label.SetText("Play again");
  group.Rebuild();
  EXPECT_NEAR(text.size().x, label.TextSize().x, 0.01f);
  EXPECT_GT(text.size().x, 200);
}

}  // namespace
}  // namespace uitest
