/*
 * Drives PublisherSdk on a headless engine, where ad placements load, play and answer by simulated
 * time instead of a network. A test opens a placement by name, steps the driver and then looks at
 * what is shown, what the callbacks heard, what was recorded and which warnings were logged. The
 * SDK is static, so the fixture resets it and attaches it to a fresh engine before each test.
 * Answers come only while frames are stepped, never inside the call that asked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/ui/RectTransform.h"
#include "sdk/publisher/PlacementCatalog.h"
#include "sdk/publisher/PublisherSdk.h"

using namespace sdk::publisher;
using sdk::RecordedCall;

namespace {

// One answer to a callback, stamped with the frame it arrived in, so that a test can tell an
// answer on the next frame from a later one.
struct Heard {
  AdResult result;
  std::string details;
  long frame;
};

struct PublisherSdkTest : ::testing::Test {
  void SetUp() override {
    engine::Log::SetEchoToStderr(false);
    // Static state outlives the previous test's engine, so it is cleared first and only then tied
    // to this one.
    PublisherSdk::Reset();
    PublisherSdk::Attach(engine);
    // Addresses are collected instead of reaching a real browser. Returning true reports the
    // opening as done.
    engine::Device::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener captures this fixture, so it must be gone before the fixture is destroyed.
    engine::Device::SetUrlOpener(nullptr);
    engine::Log::SetEchoToStderr(true);
  }

  // Three seconds outlast the slowest placement in the catalog; the first test fails if a longer
  // delay is added there.
  void LoadEverything() { driver.StepSeconds(3); }
  // The callback keeps a reference to the caller's vector, which therefore has to live until the
  // last pending answer has arrived.
  AdCallback Into(std::vector<Heard>& heard) {
    return [&heard](AdResult r, const std::string& d) { heard.push_back({r, d, engine::Time::FrameCount()}); };
  }
  bool IsShown(const std::string& name) const {
    for (const ShownAd& s : PublisherSdk::Shown())
      if (s.name == name) return true;
    return false;
  }
  // Copies the matching records in the order they were made. The match is on the call's name
  // alone, whatever its arguments.
  std::vector<RecordedCall> CallsNamed(const std::string& call) const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : PublisherSdk::Recorder().Calls())
      if (c.call == call) out.push_back(c);
    return out;
  }

  // One folder per test: the recording file must hold this test's calls only, even in parallel runs.
  std::string dir = [] {
    std::string d =
        ::testing::TempDir() + "/mox-publisher-sdk-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // Runs while the members are being initialised, so the old folder is gone before the engine
    // below receives its path.
    std::filesystem::remove_all(d);
    return d;
  }();
  engine::Engine engine{{dir}};
  engine::HeadlessDriver driver{engine, 1.0f / 60.0f};
  std::vector<std::string> warnings;
  std::vector<std::string> opened;  // web addresses sent to the browser
  // Declared last and so destroyed first: the handler stops listening before the warnings vector
  // it fills goes away.
  engine::Subscription logs = engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Warning) warnings.push_back(m.text);
  });
};

}  // namespace

TEST_F(PublisherSdkTest, EveryPlacementLoadsAfterItsDelayAndReportsItOnce) {
  for (const PlacementInfo& p : PlacementCatalog::All()) {
    EXPECT_FALSE(PublisherSdk::IsLoaded(std::string(p.name))) << p.name;
    EXPECT_GT(p.loadSeconds, 0) << p.name;
  }
  std::vector<PlacementInfo> bySpeed(PlacementCatalog::All().begin(), PlacementCatalog::All().end());
  // Time only runs forward, so the placements are visited from the shortest delay to the longest;
  // each can then be looked at just before its own moment.
  std::ranges::sort(bySpeed, {}, &PlacementInfo::loadSeconds);
  for (const PlacementInfo& p : bySpeed) {
    // The margin of 0.02 s is a little more than one frame of 1/60 s. For a delay of 1 s the loop
    // stops at the first frame from 0.98 s on, at the latest near 0.997 s, which is still before
    // the load.
    driver.StepUntil([&] { return engine::Time::UnscaledTime() >= p.loadSeconds - 0.02; }, 1000);
    EXPECT_FALSE(PublisherSdk::IsLoaded(std::string(p.name))) << p.name << " loaded early";
  }
  LoadEverything();
  for (const PlacementInfo& p : PlacementCatalog::All())
    EXPECT_TRUE(PublisherSdk::IsLoaded(std::string(p.name))) << p.name;
  // All placements are loaded by now, so a count equal to the catalog's size rules out a second
  // report for one of them.
  EXPECT_EQ(CallsNamed("loaded").size(), PlacementCatalog::All().size());
}

TEST_F(PublisherSdkTest, RewardedVideoWatchedToTheEndSucceedsAndLoadsAgain) {
  LoadEverything();
  std::vector<Heard> heard;
  PublisherSdk::Open("double_mfzs", Into(heard));
  EXPECT_TRUE(IsShown("double_mfzs"));
  EXPECT_FALSE(PublisherSdk::IsLoaded("double_mfzs"));
  // Stops 0.1 s short of the end; the next step of 0.2 s crosses it. The pair pins the length of
  // the video to within a tenth of a second.
  driver.StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds()) - 0.1f);
  EXPECT_TRUE(heard.empty()) << "ended before its countdown";
  driver.StepSeconds(0.2f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, AdResult::Success);
  EXPECT_FALSE(IsShown("double_mfzs"));
  EXPECT_FALSE(PublisherSdk::IsLoaded("double_mfzs")) << "a watched video is used up";
  // About 0.1 s has passed since the video ended, so the reload must be done within roughly 2.2 s
  // of that end.
  driver.StepSeconds(2.1f);
  EXPECT_TRUE(PublisherSdk::IsLoaded("double_mfzs"));
}

TEST_F(PublisherSdkTest, RewardedOutcomesOtherThanWatchingArriveOnTheNextFrame) {
  // One way for a rewarded video to end without a reward. The two hooks run in the same frame as
  // the open, so nothing is stepped between them.
  struct Case {
    const char* what;
    bool loaded;
    std::function<void()> before, after;  // around the open of "box_mfzs"
    AdResult expected;
  };
  const std::vector<Case> cases{
      {"player closes it early", true, [] {}, [] { PublisherSdk::Dismiss("box_mfzs"); }, AdResult::Failed},
      {"game closes it early", true, [] {}, [] { PublisherSdk::Close("box_mfzs"); }, AdResult::Failed},
      {"network fails", true, [] { PublisherSdk::FailNextOpen("box_mfzs", AdResult::Failed); }, [] {},
       AdResult::Failed},
      {"network not ready", true, [] { PublisherSdk::FailNextOpen("box_mfzs", AdResult::NotReady); }, [] {},
       AdResult::NotReady},
      {"not loaded yet", false, [] {}, [] {}, AdResult::NotReady},
  };
  for (const Case& c : cases) {
    // Puts the placements back to not loaded while the engine stays attached. Without it the "not
    // loaded yet" case would find a video loaded by an earlier case.
    PublisherSdk::Reset();
    if (c.loaded) LoadEverything();
    c.before();
    std::vector<Heard> heard;
    PublisherSdk::Open("box_mfzs", Into(heard));
    c.after();
    // Read after both hooks and before the step, so the answer has to carry exactly this number
    // plus one.
    long frame = engine::Time::FrameCount();
    EXPECT_TRUE(heard.empty()) << c.what << ": answered inside the call";
    driver.Step();
    ASSERT_EQ(heard.size(), 1u) << c.what;
    EXPECT_EQ(heard[0].result, c.expected) << c.what;
    EXPECT_EQ(heard[0].frame, frame + 1) << c.what;
    EXPECT_FALSE(IsShown("box_mfzs")) << c.what;
  }
}

TEST_F(PublisherSdkTest, AnInjectedFaultHitsOnlyTheNextOpen) {
  LoadEverything();
  PublisherSdk::FailNextOpen("skin_mfzs", AdResult::Failed);
  std::vector<Heard> heard;
  // This open uses up the fault and leaves the placement loaded, which is why the second one, in
  // the same frame, goes on screen. The failure is heard on the next frame and the success only
  // after the countdown, hence the order of the results below.
  PublisherSdk::Open("skin_mfzs", Into(heard));
  PublisherSdk::Open("skin_mfzs", Into(heard));
  EXPECT_TRUE(IsShown("skin_mfzs"));
  driver.StepSeconds(static_cast<float>(PublisherSdk::RewardedSeconds()) + 0.1f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].result, AdResult::Failed);
  EXPECT_EQ(heard[1].result, AdResult::Success);
}

TEST_F(PublisherSdkTest, InterstitialStaysUntilClosedAndAnOpenOneIsNotLoaded) {
  LoadEverything();
  std::vector<Heard> heard;
  PublisherSdk::Open("game_out", Into(heard));
  // The answers come in reverse order of the opens: this one is refused on the next frame, while
  // the first waits until the ad is closed.
  PublisherSdk::Open("game_out", Into(heard));
  driver.StepSeconds(10);
  EXPECT_TRUE(IsShown("game_out"));
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, AdResult::NotReady) << "the second open finds it on screen";
  // Closing an interstitial counts as success, whereas closing a rewarded video early counts as
  // failure.
  PublisherSdk::Dismiss("game_out");
  driver.Step();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[1].result, AdResult::Success);
  EXPECT_FALSE(IsShown("game_out"));
}

TEST_F(PublisherSdkTest, BannerAskedForEarlyAppearsOnceLoadedUnlessClosedFirst) {
  PublisherSdk::Open("banner");
  EXPECT_FALSE(IsShown("banner"));
  LoadEverything();
  EXPECT_TRUE(IsShown("banner"));
  PublisherSdk::Close("banner");
  EXPECT_FALSE(IsShown("banner"));
  // The close takes this request back, so no banner may turn up once loading has finished.
  PublisherSdk::Open("banner");
  PublisherSdk::Close("banner");
  LoadEverything();
  EXPECT_FALSE(IsShown("banner"));
}

TEST_F(PublisherSdkTest, NativeAdsAreLaidOutInTheirArea) {
  engine::ui::RectTransform* bottom = &engine::ui::RectTransform::Create("bottom");
  engine::ui::RectTransform* main = &engine::ui::RectTransform::Create("main");
  // The last argument says whether to wait for a load. This request does not wait and is dropped
  // because nothing is loaded yet; the one after it stays pending and appears later.
  PublisherSdk::OpenNative("load_msg", bottom, false);
  PublisherSdk::OpenNative("mini_video", main, true);
  EXPECT_TRUE(PublisherSdk::Shown().empty());
  LoadEverything();
  ASSERT_EQ(PublisherSdk::Shown().size(), 1u) << "only the one that waited for its load";
  EXPECT_EQ(PublisherSdk::Shown()[0].name, "mini_video");
  EXPECT_EQ(PublisherSdk::Shown()[0].area.Get(), &main->gameObject());

  PublisherSdk::OpenNative("load_msg", bottom, false);
  PublisherSdk::OpenNative("mini_video", bottom, false);  // asked again elsewhere: it moves
  ASSERT_EQ(PublisherSdk::Shown().size(), 2u);
  // The moved ad keeps its first place in the list and only its area changes, so it is not closed
  // and opened anew.
  EXPECT_EQ(PublisherSdk::Shown()[0].area.Get(), &bottom->gameObject());
  EXPECT_EQ(PublisherSdk::Shown()[1].name, "load_msg");

  PublisherSdk::Close("mini_video");
  PublisherSdk::OpenNative("mini_video", main, true);
  PublisherSdk::Close("mini_video");  // before it loaded again: forgotten
  LoadEverything();
  ASSERT_EQ(PublisherSdk::Shown().size(), 1u);
  EXPECT_EQ(PublisherSdk::Shown()[0].name, "load_msg");
}

TEST_F(PublisherSdkTest, MisusedPlacementsAreRefusedWithAWarning) {
  LoadEverything();
  engine::ui::RectTransform* area = &engine::ui::RectTransform::Create("area");
  std::vector<Heard> heard;
  PublisherSdk::Open("load_msg", Into(heard));        // native without an area
  PublisherSdk::OpenNative("game_win", area, false);  // not native
  PublisherSdk::OpenNative("mini_video", nullptr, false);
  EXPECT_TRUE(PublisherSdk::Shown().empty());
  // Each of the three calls warns, but only the first was given a callback, so a single answer
  // follows.
  EXPECT_EQ(warnings.size(), 3u);
  driver.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, AdResult::NotReady);
}

TEST_F(PublisherSdkTest, UnknownPlacementIsNotLoadedWithAWarningNeverACrash) {
  LoadEverything();
  std::vector<Heard> heard;
  EXPECT_FALSE(PublisherSdk::IsLoaded("no_such_ad"));
  EXPECT_FALSE(PublisherSdk::MayOpen("no_such_ad", 5));
  PublisherSdk::Open("no_such_ad", Into(heard));
  PublisherSdk::OpenNative("no_such_ad", &engine::ui::RectTransform::Create("area"), true);
  PublisherSdk::Close("no_such_ad");
  PublisherSdk::FailNextOpen("no_such_ad", AdResult::Failed);
  driver.Step();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].result, AdResult::NotReady);
  // One warning for each call above that names the placement: IsLoaded, MayOpen, Open, OpenNative,
  // Close and FailNextOpen. Open alone has a callback to answer.
  EXPECT_EQ(warnings.size(), 6u);
  for (const std::string& w : warnings) EXPECT_NE(w.find("no_such_ad"), std::string::npos) << w;
}

TEST_F(PublisherSdkTest, RuleTableDecidesWhichInterstitialOpensAtWhichLevel) {
  struct Case {
    const char* name;
    int level;
    bool may;
  };
  // The levels sit on both sides of each rule's edge. For game_win, 2 is refused, 3 allowed, 4
  // refused and 5 allowed, which shows both a first level and a gap of two.
  for (Case c :
       {Case{"game_win", 1, false}, Case{"game_win", 2, false}, Case{"game_win", 3, true}, Case{"game_win", 4, false},
        Case{"game_win", 5, true}, Case{"game_fail", 2, false}, Case{"game_fail", 7, true}, Case{"game_in", 1, false},
        Case{"game_in", 2, true}, Case{"game_in", 3, true}, Case{"game_out", 1, true}, Case{"activity_fail", 1, true},
        Case{"double_mfzs", 1, true}}) {
    EXPECT_EQ(PublisherSdk::MayOpen(c.name, c.level), c.may) << c.name << " at " << c.level;
  }
  // The pair is the first level and the interval: from 4 on, every third level, so 4 and 7 are
  // allowed while 3 and 6 are not.
  PublisherSdk::Rules().Set("game_out", {4, 3});
  // An interval of zero is turned down with a warning and the rule set just before stays in force,
  // as the checks on levels 3 and 6 show.
  PublisherSdk::Rules().Set("game_out", {1, 0});  // refused
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(PublisherSdk::MayOpen("game_out", 3));
  EXPECT_TRUE(PublisherSdk::MayOpen("game_out", 4));
  EXPECT_FALSE(PublisherSdk::MayOpen("game_out", 6));
  EXPECT_TRUE(PublisherSdk::MayOpen("game_out", 7));
}

TEST_F(PublisherSdkTest, ChannelAndStoreExitDialogDefaultToTheDesktopBuild) {
  EXPECT_EQ(PublisherSdk::Channel(), "store");
  EXPECT_FALSE(PublisherSdk::HasExitDialog());
  PublisherSdk::SetChannel("vivo");
  EXPECT_EQ(PublisherSdk::Channel(), "vivo");
  // An empty name brings back the default channel.
  PublisherSdk::SetChannel("");
  EXPECT_EQ(PublisherSdk::Channel(), "store");
  PublisherSdk::OpenExitDialog();
  EXPECT_EQ(warnings.size(), 1u) << "no dialog to open on desktop";
  PublisherSdk::SetStoreExitDialog(true);
  EXPECT_TRUE(PublisherSdk::HasExitDialog());
  PublisherSdk::OpenExitDialog();
  // Still the one warning from before, so with a dialog present the call passes quietly.
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PublisherSdkTest, CallsAreRecordedInOrderInMemoryAndInTheDataFolder) {
  PublisherSdk::SendEvent("app_home_show");
  PublisherSdk::SendEvent("self_InGame", {{"level", "12"}});
  PublisherSdk::LevelFail("12", "");
  PublisherSdk::OpenPrivacyPolicy();
  // Opened without a callback, which the record notes as "false". No frame is stepped in this
  // test, so no "loaded" entries mix with the expected ones.
  PublisherSdk::Open("game_win");
  std::vector<RecordedCall> expected{
      {"event", {{"id", "app_home_show"}}},
      {"event", {{"id", "self_InGame"}, {"level", "12"}}},
      {"level_fail", {{"level", "12"}, {"score", ""}}},
      {"open_privacy_policy", {{"url", PublisherSdk::PRIVACY_POLICY_URL}}},
      {"open", {{"name", "game_win"}, {"callback", "false"}}},
  };
  EXPECT_EQ(PublisherSdk::Recorder().Calls(), expected);
  EXPECT_EQ(opened, std::vector<std::string>{PublisherSdk::PRIVACY_POLICY_URL});

  // The file is read while the SDK is still in use, so each record must have reached it by the
  // time its call returned.
  std::ifstream in(PublisherSdk::Recorder().FilePath());
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) calls.push_back(nlohmann::json::parse(line).at("call"));
  EXPECT_EQ(calls, (std::vector<std::string>{"event", "event", "level_fail", "open_privacy_policy", "open"}));
}

TEST_F(PublisherSdkTest, AThrowingCallbackIsLoggedAndTheOthersStillHear) {
  std::vector<Heard> heard;
  int exceptions = 0;
  // The fixture's own listener keeps warnings only, so exceptions are counted here.
  auto sub = engine::Log::MessageReceived().Subscribe(
      [&](const engine::LogMessage& m) { exceptions += m.type == engine::LogType::Exception; });
  // Neither placement has loaded, so both answers fall due on the same frame. The throwing
  // callback was asked for first; the second must be called in spite of it.
  PublisherSdk::Open("pass_mfzs", [](AdResult, const std::string&) { throw std::runtime_error("reward failed"); });
  PublisherSdk::Open("shop_mfzs", Into(heard));
  driver.Step();
  EXPECT_EQ(exceptions, 1);
  EXPECT_EQ(heard.size(), 1u);
}
