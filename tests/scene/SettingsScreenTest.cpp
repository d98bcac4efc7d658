// The settings panel over the real screens: the gear slides it in, its switches drive the player's
// settings, the close button slides it away.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/PlayerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "publisher/PimloManager.h"
#include "scene/Palette.h"
#include "scene/ScreensFixture.h"
#include "scene/SettingsScreenBuilder.h"
#include "sdk/haptics/HapticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/SettingsItem.h"
#include "ui/UIController.h"

using namespace quorvin::mox;
using data::PlayerData;
using engine::ui::RectTransform;
using ui::SettingsItem;

namespace {

// Needs a running test, because googletest has no current test info outside one. The fixture below
// may call it in a member initialiser, as the info is set before the fixture is constructed.
std::string TestName() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }

// The in-game screen of level 6 with the home screen gone; the music is the publisher glue's.
struct SettingsGame {
  explicit SettingsGame(const std::string& name) : game(name) {
    // The scene is built in the initialiser list, so it already exists when the manager's instance
    // is read here.
    publisher::PimloManager& pimlo = *publisher::PimloManager::instance;
    pimlo.BGM = &pimlo.gameObject().AddComponent<engine::AudioSource>();
    pimlo.BGM->SetClip(engine::AudioClip::Load(std::string(MOX_ASSET_DIR) + "/sounds/Music.wav"));
    // Looping keeps the music playing however long a test steps the clock, so a stop seen by a
    // test comes from the sound switch and not from the clip's end.
    pimlo.BGM->SetLoop(true);
    pimlo.BGM->Play();
    game.StartAt(5);
    Tap(game.screens().home.screen->m_Start->gameObject());
  }

  ui::Canvas_SettingsMenu& Menu() { return *game.screens().settingsMenu; }
  // Uses at(), so a missing switch ends the test with an exception rather than reading past the
  // list.
  SettingsItem& Item(int i) { return *Menu().m_SettingsItems.at(static_cast<std::size_t>(i)); }
  void Tap(engine::GameObject& o) { game.driver().TapOn(*RectTransform::Of(o)); }
  void TapSwitch(int i) { Tap(Item(i).m_Button->gameObject()); }
  void Open() {
    Tap(game.inGame().m_SettingsButton->gameObject());
    // Covers the whole slide. The first test below sees the input lock still held right after the
    // tap and released after 0.25 + 0.15 = 0.4 seconds.
    game.driver().StepSeconds(0.4f);
  }
  // Measured from the knob's anchor: positive when the switch is on, and the same distance on the
  // negative side when it is off.
  float KnobX(int i) { return Item(i).m_Circle->anchoredPosition().x; }

  mox_test::ScreensScene game;
};

struct SettingsScreenTest : ::testing::Test {
  // Must stay declared before the reference below, which is bound to this object's scene.
  SettingsGame settings{TestName()};
  mox_test::ScreensScene& game = settings.game;
};

TEST_F(SettingsScreenTest, TheGearSlidesThePanelInAndCloseSlidesItBackOut) {
  int closeIntents = 0;
  engine::Subscription close = ui::Canvas_SettingsMenu::OnCloseIntent.Subscribe([&] { ++closeIntents; });
  ui::Canvas_SettingsMenu& menu = settings.Menu();
  RectTransform& page = *menu.m_MainContainer;
  // Drops the calls made while the game started, so that only those caused by the panel can
  // satisfy the ad checks.
  sdk::publisher::PublisherSdk::Recorder().Clear();

  // Tapped directly and not through Open, which would step past the start and middle of the slide
  // that are checked next.
  settings.Tap(game.inGame().m_SettingsButton->gameObject());
  EXPECT_TRUE(menu.GetCanvas().enabled());
  EXPECT_TRUE(ui::UIController::IsLocked()) << "SettingsShow";
  EXPECT_LT(page.anchoredPosition().x, -100) << "coming in from the left";
  game.driver().StepSeconds(0.25f);
  EXPECT_TRUE(game.inGame().GetCanvas().enabled()) << "the in-game screen stays until the panel covers it";
  game.driver().StepSeconds(0.15f);
  EXPECT_FALSE(ui::UIController::IsLocked());
  EXPECT_FALSE(game.inGame().GetCanvas().enabled());
  EXPECT_EQ(page.anchoredPosition(), engine::Vec2(0, 0));
  // Held by reference, because the lambda is used again after the close button's tap and has to
  // find the calls made by then.
  const auto& calls = sdk::publisher::PublisherSdk::Recorder().Calls();
  auto called = [&](const std::string& call, const std::string& name) {
    // Matches a call by its name and the value of its first argument. Calls without arguments are
    // skipped, since there is no first one to read.
    for (const auto& c : calls)
      if (c.call == call && !c.args.empty() && c.args[0].second == name) return true;
    return false;
  };
  EXPECT_TRUE(called("close", "mini_video")) << "the home screen's native ad goes";
  EXPECT_TRUE(called("open_native", "load_msg")) << "the bottom native ad comes";

  const auto& played = game.engine().GetSubsystem<engine::AudioSystem>()->History();
  // The history is a live reference, so its size is copied before the tap. Exactly one more entry
  // afterwards means the close button played one sound.
  const std::size_t sounds = played.size();
  settings.Tap(menu.m_CloseButton->gameObject());
  EXPECT_EQ(closeIntents, 1);
  ASSERT_EQ(played.size(), sounds + 1);
  EXPECT_EQ(played.back().clip, "ButtonBubble") << "the close button's sound";
  EXPECT_TRUE(game.inGame().GetCanvas().enabled()) << "back at once, under the panel sliding away";
  EXPECT_TRUE(ui::UIController::IsLocked()) << "SettingsHide";
  EXPECT_TRUE(called("close", "load_msg"));
  game.driver().StepSeconds(0.4f);
  EXPECT_FALSE(ui::UIController::IsLocked());
  EXPECT_FALSE(menu.GetCanvas().enabled());
  EXPECT_FALSE(page.gameObject().activeSelf());
  EXPECT_EQ(page.anchoredPosition(), engine::Vec2(0, 0)) << "put back where it rests";
}

TEST(SettingsSwitches, ShowTheRecordWhenThePanelFirstOpens) {
  struct Case {
    bool sound, haptics, tilt;
  };
  // The two cases are opposites, so every switch is seen both on and off. Each gets a new game,
  // since it is the first opening that is being tested.
  for (Case c : {Case{true, false, true}, Case{false, true, false}}) {
    SettingsGame settings(TestName() + std::to_string(c.sound));
    PlayerData& record = data::DataManager::PlayerData();
    // The record is changed before the panel opens, as the switches take their state from it when
    // they first appear.
    record.SoundEnabled = c.sound;
    record.HapticsEnabled = c.haptics;
    record.TiltEnabled = c.tilt;
    settings.Open();
    const bool expected[] = {c.sound, c.haptics, c.tilt};
    for (int i = 0; i < 3; ++i) {
      SettingsItem& item = settings.Item(i);
      SCOPED_TRACE("switch " + std::to_string(i) + (expected[i] ? " on" : " off"));
      EXPECT_EQ(item.IsOn(), expected[i]);
      EXPECT_EQ(item.m_OnOffText->text(), expected[i] ? "ON" : "OFF");
      // Compares two booleans: a knob right of zero must go with an expected on, and one at zero
      // or to its left with an expected off.
      EXPECT_EQ(settings.KnobX(i) > 0, expected[i]) << "the knob sits right when on, mirrored when off";
      EXPECT_EQ(item.m_Background->color(), expected[i] ? scene::Palette::Primary : scene::Palette::Secondary);
    }
  }
}

TEST_F(SettingsScreenTest, EachSwitchDrivesItsSettingAtOnceAndSavesIt) {
  // Simulates support for haptics, so the vibration case does not depend on the machine running
  // the test. The last line of the test takes the simulation away again.
  sdk::haptics::HapticsSdk::SimulateSupport(true);
  engine::AudioSource& music = *publisher::PimloManager::instance->BGM;
  struct Case {
    const char* what;
    // A pointer to a member lets the one loop below read the same setting from both the record in
    // memory and the one loaded back from storage.
    bool PlayerData::*field;
    std::function<std::vector<bool>()> driven;  // what else follows the setting at once
  };
  const Case cases[] = {
      {"sound", &PlayerData::SoundEnabled,
       [&] {
         return std::vector<bool>{nimbrel::sound::SoundEngine::SoundEnabled(), music.enabled(), music.isPlaying()};
       }},
      {"vibration", &PlayerData::HapticsEnabled,
       [] { return std::vector<bool>{nimbrel::haptics::HapticsEngine::HapticsEnabled()}; }},
      {"tilt", &PlayerData::TiltEnabled, [] { return std::vector<bool>{}; }},  // the gravity manager hears the event
  };
  std::vector<bool> announced;
  engine::SubscriptionBag events;
  // All three events write to one list. A switch that also announced a neighbour's setting would
  // therefore add an entry and break the exact comparison at the end of its round.
  for (auto* e :
       {&PlayerData::OnSoundSettingsChanged, &PlayerData::OnHapticsSettingsChanged, &PlayerData::OnTiltSettingsChanged})
    events += e->Subscribe([&](bool on) { announced.push_back(on); });
  settings.Open();
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    announced.clear();
    settings.TapSwitch(i);
    EXPECT_FALSE(data::DataManager::PlayerData().*c.field) << c.what;
    // Loads the record anew, straight after the tap and before any time passes, so the save cannot
    // be waiting for the slide to end.
    EXPECT_FALSE(PlayerData::TryLoad().value().*c.field) << c.what << " is saved";
    // The expected list takes its length from what is driven: three values for sound, one for
    // vibration, none for tilt.
    EXPECT_EQ(c.driven(), std::vector<bool>(c.driven().size(), false)) << c.what << " is off at once";
    // The other two must still be on. That holds in every round because each round ends by
    // switching its own setting back on.
    for (int other = 0; other < 3; ++other) {
      if (other == i) continue;
      EXPECT_TRUE(data::DataManager::PlayerData().*cases[other].field) << c.what << " leaves " << cases[other].what;
    }
    game.driver().StepSeconds(0.4f);
    settings.TapSwitch(i);
    EXPECT_TRUE(PlayerData::TryLoad().value().*c.field) << c.what;
    EXPECT_EQ(c.driven(), std::vector<bool>(c.driven().size(), true)) << c.what << " is back on";
    EXPECT_EQ(announced, (std::vector<bool>{false, true})) << c.what;
    game.driver().StepSeconds(0.4f);
  }
  sdk::haptics::HapticsSdk::SimulateSupport(std::nullopt);
}

TEST_F(SettingsScreenTest, TwoTapsWithinTheSlideLeaveASwitchAsItWas) {
  settings.Open();
  for (int i = 0; i < 3; ++i) {
    SettingsItem& item = settings.Item(i);
    RectTransform& label = *RectTransform::Of(item.m_OnOffText->gameObject());
    // The resting place on the on side, read before any tap. It is both the value to return to
    // and, negated, the limit on the other side.
    const float knob = settings.KnobX(i);
    const engine::Vec2 text = label.anchoredPosition();
    settings.TapSwitch(i);
    // Short enough to catch the knob between its two ends, so the second tap lands during the
    // slide and has to turn it round.
    game.driver().StepSeconds(0.1f);
    EXPECT_LT(settings.KnobX(i), knob) << "on its way to the other side";
    EXPECT_GT(settings.KnobX(i), -knob);
    settings.TapSwitch(i);
    // Long enough for the return slide to finish. Knob, label and colour must then be exactly as
    // before, with nothing left over from the interrupted slide.
    game.driver().StepSeconds(0.5f);
    EXPECT_TRUE(item.IsOn()) << i;
    EXPECT_EQ(item.m_OnOffText->text(), "ON");
    EXPECT_FLOAT_EQ(settings.KnobX(i), knob);
    EXPECT_EQ(label.anchoredPosition(), text);
    EXPECT_EQ(item.m_Background->color(), scene::Palette::Primary);
    EXPECT_TRUE(PlayerData::TryLoad().value().SoundEnabled && PlayerData::TryLoad().value().HapticsEnabled &&
                PlayerData::TryLoad().value().TiltEnabled);
  }
}

TEST_F(SettingsScreenTest, ASwitchForNoKnownSettingFailsOutOfRangeAndChangesNothing) {
  // Set before the panel first opens, so both the switch's start and the later tap meet the
  // unknown value. That is why the log holds the same message twice.
  settings.Item(0).m_EndPoint = static_cast<SettingsItem::SettingsEndPoint>(7);
  settings.Open();  // its first frame
  settings.TapSwitch(0);
  EXPECT_EQ(game.Logged(engine::LogType::Exception),
            (std::vector<std::string>{"[SettingsItem] Unknown end point 7", "[SettingsItem] Unknown end point 7"}))
      << "on start and on the tap";
  EXPECT_TRUE(data::DataManager::PlayerData().SoundEnabled);
  // Called directly, the exception reaches the caller. Through a tap it ends up in the log
  // instead, as checked above.
  EXPECT_THROW(settings.Item(0).Toggle(), std::out_of_range);
}

TEST(SettingsVersionLine, ShowsTheBuildsVersion) {
  const std::string before = engine::Device::ApplicationVersion();
  engine::Device::SetApplicationVersion("1.4.2");
  {
    // The inner scope ends the game before the former version is put back, so the game runs with
    // the test's version throughout.
    SettingsGame settings(TestName());
    settings.Open();
    EXPECT_EQ(settings.Menu().m_VersionText->text(), "Version 1.4.2");
  }
  engine::Device::SetApplicationVersion(before);
}

TEST_F(SettingsScreenTest, TheFeedbackChannelOpensThePanelThatLeadsToTheFeedbackPage) {
  std::vector<std::string> opened;
  // Records the address and reports success in place of opening a page.
  engine::Device::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  sdk::publisher::PublisherSdk::SetChannel("vivo");
  settings.Open();
  ui::Canvas_SettingsMenu& menu = settings.Menu();
  EXPECT_TRUE(menu.fkButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(menu.morGameButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(menu.oppo->activeInHierarchy());
  settings.Tap(menu.fkButton->gameObject());
  // An assertion and not an expectation, because the write button tapped next is of use only with
  // the feedback panel open.
  ASSERT_TRUE(menu.fkPanel->activeSelf());
  settings.Tap(*game.engine().scene().Find("WriteButton"));
  settings.Tap(menu.m_FeedbackCloseButton->gameObject());
  EXPECT_FALSE(menu.fkPanel->activeSelf());
  // Comparing the whole list shows that the page was opened once, by the write button, and that
  // neither opening nor closing the panel opened another.
  EXPECT_EQ(opened, std::vector<std::string>{scene::SettingsScreenBuilder::FEEDBACK_URL});
  // The opener holds the local list by reference, so it is removed before the list goes out of
  // scope.
  engine::Device::SetUrlOpener(nullptr);
}

}  // namespace
