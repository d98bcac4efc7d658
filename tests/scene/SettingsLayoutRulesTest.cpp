// The settings page keeps its layout's rules on the screens as built: its buttons inside the safe
// area, clear of the bottom native ad and apart; each switch's knob and label inside the track and
// apart, on and off; every text in its box, and big enough to read, in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "scene/ScreensFixture.h"
#include "scene/support/LayoutChecks.h"
#include "scene/AdsLayout.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/SettingsItem.h"

using namespace quorvin::mox;
using namespace mox_test;
using namespace mox_test::layout_checks;

namespace {

// The settings page at rest, opened from the in-game screen's gear.
ui::Canvas_SettingsMenu& OpenSettings(ScreensScene& game) {
  // The way in is the player's own: start at index 5, leave the home screen by its start button,
  // then tap the gear. The order matters, since the gear belongs to the in-game screen.
  game.StartAt(5);
  game.driver().TapOn(RectOf(*game.screens().home.screen->m_Start));
  game.driver().TapOn(RectOf(*game.inGame().m_SettingsButton));
  // One second is longer than the panel's slide, so the rectangles measured afterwards are those
  // of the page at rest.
  game.driver().StepSeconds(1);
  return *game.screens().settingsMenu;
}

// The text as drawn: its size, centred in the label's box, in the units of `space`.
Rect TextIn(const RectTransform& space, const engine::ui::Label& label) {
  const Rect box = RectIn(space, RectOf(label));
  const Vec2 text = label.TextSize();
  // Half of the spare room goes on each side. A text 120 wide in a box 200 wide at x 100 starts at
  // 100 + 40 = 140. A text larger than its box gets a negative offset and sticks out equally on
  // both sides, which lets the callers' checks see it.
  return {box.x + (box.width - text.x) / 2, box.y + (box.height - text.y) / 2, text.x, text.y};
}

struct SettingsCase {
  ScreenShape shape;
  const char* channel;  // which of the publisher's pages show
};

class SettingsLayoutRules : public ShapedLayoutRules<SettingsCase> {};

TEST_P(SettingsLayoutRules, ButtonsAndLinesStayInTheSafeAreaAboveTheBottomAdApart) {
  const char* channel = GetParam().channel;
  ScreensScene game(TestName(), Size());
  // The channel is set before the page opens, so the buttons being measured are already the ones
  // this channel shows.
  sdk::publisher::PublisherSdk::SetChannel(channel);
  ui::Canvas_SettingsMenu& menu = OpenSettings(game);
  const RectTransform& safe = *RectTransform::Of(menu.m_MainContainer->Find("SafeArea"));
  const Rect area = AboveBanner(safe, scene::AdsLayout::BOTTOM_AD_HEIGHT);

  std::vector<Placed_> placed;
  for (const auto* b : menu.gameObject().GetComponentsInChildren<engine::ui::Button>())
    placed.push_back({b->gameObject().name(), RectIn(safe, RectOf(*b))});
  // Lines go in by their drawn text and not by their label boxes. Two boxes may overlap on the
  // page as long as the words themselves stay apart.
  for (const engine::ui::Label* line : {menu.m_VersionText, menu.oppo->GetComponent<engine::ui::Label>()})
    if (line->gameObject().activeInHierarchy()) placed.push_back({line->gameObject().name(), TextIn(safe, *line)});
  // The floor is 1 close button + 3 switches + 2 pages + 1 version line = 7. It keeps the test
  // from passing on a page that shows almost nothing.
  ASSERT_GE(placed.size(), 7u) << "close, three switches, two pages at least, the version";
  ExpectPlacedApart(placed, area, channel);
}

// Title, switches, the pages the channel shows and the footer spread down the screen: no band
// between two of them, nor under the last, takes more than EMPTY_BAND of the height.
TEST_P(SettingsLayoutRules, ThePageSpreadsOverTheHeightWithoutAWideEmptyBand) {
  const char* channel = GetParam().channel;
  ScreensScene game(TestName(), Size());
  sdk::publisher::PublisherSdk::SetChannel(channel);
  ui::Canvas_SettingsMenu& menu = OpenSettings(game);
  const RectTransform& safe = *RectTransform::Of(menu.m_MainContainer->Find("SafeArea"));
  std::vector<Placed_> column;
  // These two are on the page in every channel, so they are added without asking whether they are
  // active. They also guarantee that the column is never empty when its last entry is read below.
  for (const char* path : {"Title", "Switches"})
    column.push_back({path, RectIn(safe, *RectTransform::Of(safe.Find(path)))});
  // A link the channel hides must stay out of the column. Its rectangle would otherwise split a
  // band that the player sees as empty.
  for (const engine::ui::Button* link : {menu.yhButton, menu.ysButton, menu.fkButton, menu.morGameButton})
    if (link->gameObject().activeInHierarchy())
      column.push_back({link->gameObject().name(), RectIn(safe, RectOf(*link))});
  for (const engine::ui::Label* line : {menu.m_VersionText, menu.oppo->GetComponent<engine::ui::Label>()})
    if (line->gameObject().activeInHierarchy()) column.push_back({line->gameObject().name(), TextIn(safe, *line)});
  // Here y is a rectangle's lower edge and grows upwards, so sorting by falling y lists the pieces
  // from the top of the page down.
  std::sort(column.begin(), column.end(), [](const Placed_& a, const Placed_& b) { return a.rect.y > b.rect.y; });

  const float most = EMPTY_BAND * safe.rect().height;
  for (std::size_t i = 0; i + 1 < column.size(); ++i) {
    // The band runs from the lower edge of the upper piece to the top of the next one. With lower
    // edges at 900 and 700 and the next piece 120 high, it is 900 - (700 + 120) = 80. Overlapping
    // pieces give a negative band, which passes here; keeping pieces apart is the other test's
    // job.
    const float band = column[i].rect.y - (column[i + 1].rect.y + column[i + 1].rect.height);
    EXPECT_LE(band, most) << channel << ": " << band << " units empty between " << column[i].name << " and "
                          << column[i + 1].name;
  }
  // The last gap is measured down to the top of the space kept for the ad, not to the edge of the
  // safe area, so the ad's own height does not count as empty.
  const float under = column.back().rect.y - AboveBanner(safe, scene::AdsLayout::BOTTOM_AD_HEIGHT).y;
  EXPECT_LE(under, most) << channel << ": " << under << " units empty under " << column.back().name;
}

INSTANTIATE_TEST_SUITE_P(Screens, SettingsLayoutRules,
                         ::testing::Values(SettingsCase{{1080, 1920, 0, 0}, "vivo"},
                                           SettingsCase{{1080, 2400, 120, 60}, "oppo"},
                                           SettingsCase{{1080, 2400, 120, 60}, "store"},
                                           SettingsCase{{1536, 2048, 0, 0}, "oppo"}),
                         [](const ::testing::TestParamInfo<SettingsCase>& paramInfo) {
                           // The shape alone would not do as a name: 1080 x 2400 runs for two
                           // channels, and googletest wants each parameter name in a suite to be
                           // unique.
                           return ShapeName(paramInfo.param.shape) + paramInfo.param.channel;
                         });

TEST(SettingsSwitchLayout, KnobAndLabelStayInTheTrackApartOnAndOff) {
  ScreensScene game(TestName());
  ui::Canvas_SettingsMenu& menu = OpenSettings(game);
  for (ui::SettingsItem* item : menu.m_SettingsItems) {
    const RectTransform& track = *RectTransform::Of(item->m_Button->gameObject());
    // The track in its own units, with its corner at the origin, to match the knob and text
    // rectangles that are also expressed relative to the track.
    const Rect inside{0, 0, track.rect().width, track.rect().height};
    for (bool on : {true, false}) {
      // The state is set directly instead of by a tap, and the pieces are measured with no frame
      // in between. The check therefore relies on Setup placing knob and label at once.
      item->Setup(on);
      const Rect knob = RectIn(track, *item->m_Circle);
      const Rect text = TextIn(track, *item->m_OnOffText);
      const std::string context = item->gameObject().name() + (on ? " on" : " off");
      EXPECT_TRUE(Inside(knob, inside)) << context << ": the knob at " << Describe(knob);
      EXPECT_TRUE(Inside(text, inside)) << context << ": \"" << item->m_OnOffText->text() << "\" at " << Describe(text);
      EXPECT_FALSE(Overlap(knob, text)) << context << ": the knob covers \"" << item->m_OnOffText->text() << "\"";
    }
  }
}

TEST(SettingsTexts, FitTheirBoxesAndReadOnAPhoneInEveryLanguage) {
  ScreensScene game(TestName());
  ui::Canvas_SettingsMenu& menu = OpenSettings(game);
  const engine::ui::Canvas& canvas = menu.GetCanvas();
  // A switch's label holds only one of its two texts at a time, so the whole check runs once with
  // every switch on and once with every switch off.
  for (bool on : {true, false})
    ExpectTextsFit(game, canvas, [&menu, on] {
      for (ui::SettingsItem* item : menu.m_SettingsItems) item->Setup(on);
    });
  // Fitting a box is not enough, since a tiny text fits anywhere. This second rule sets the
  // smallest font size that any label on the page may have.
  for (const auto* label : canvas.gameObject().GetComponentsInChildren<engine::ui::Label>(true))
    EXPECT_GE(label->fontSize(), scene::UiKit::BODY_SIZE) << label->gameObject().name() << ": \"" << label->text() << "\"";
}

}  // namespace
