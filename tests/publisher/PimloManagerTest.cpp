/*
 * Tests the manager between the game and the publisher SDK: rewarded videos, interstitials, the
 * two native ads, the notice label, statistics and the settings buttons. The SDK's channel decides
 * much of this, so tests set it first and often run one case per channel. Ads load and play as the
 * headless driver steps frames. A call's effect is then read from the ads shown, the SDK's
 * recorded calls, the notice text or the logged errors. Loops that need a clean SDK call Reset for
 * each case, because SetUp runs only once per test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/FontLibrary.h"
#include "engine/ui/Button.h"
#include "publisher/PublisherTestScene.h"
#include "publisher/VideoData.h"

using namespace quorvin::mox::publisher;
using sdk::RecordedCall;
using sdk::publisher::AdResult;

namespace {

using PimloManagerTest = PublisherTest;

// What a watched double_mfzs video records. The comparison covers the call's name and its
// arguments, so the placement has to match too.
const RecordedCall AD_VIDEO_READY_DOUBLE{"event", {{"id", "ad_video_ready"}, {"ad_pos", "double_mfzs"}}};

}  // namespace

TEST_F(PimloManagerTest, ChannelQueries) {
  struct Case {
    const char* channel;
    bool freeReward;
  };
  // "Common" against "common" shows that the free-reward check is case-sensitive.
  for (Case c : {Case{"sucai", true}, Case{"common", true}, Case{"oppo", false}, Case{"vivo", false},
                 Case{"Common", false}, Case{"huawei", false}}) {
    PublisherSdk::SetChannel(c.channel);
    // Goes through the static instance, which the fixture never sets itself, while the next lines
    // use the overload that compares a given name with the current channel.
    EXPECT_EQ(PimloManager::instance->GetChannel(), c.freeReward) << c.channel;
    EXPECT_TRUE(manager.GetChannel(c.channel));
    EXPECT_FALSE(manager.GetChannel("oppo ")) << "compared exactly";
  }
}

TEST_F(PimloManagerTest, FreeRewardChannelsRewardAtOnceWithoutAnAd) {
  for (const char* channel : {"sucai", "common"}) {
    for (bool loaded : {false, true}) {
      PublisherSdk::Reset();
      PublisherSdk::SetChannel(channel);
      if (loaded) LoadAds();
      int rewards = 0;
      // The reward has to come inside this call: no frame is stepped before the count is checked.
      manager.OnShowAd(VideoData::v_moreCoin, [&] { ++rewards; });
      EXPECT_EQ(rewards, 1) << channel << " loaded=" << loaded;
      // Steps past a whole video's length, so a second reward from an ad opened as well would be
      // counted.
      WatchToTheEnd();
      EXPECT_EQ(rewards, 1);
      EXPECT_TRUE(Calls("open").empty()) << channel;
      EXPECT_TRUE(Calls("event").empty()) << channel << ": no ad_video_ready";
    }
  }
}

TEST_F(PimloManagerTest, WatchedVideoRewardsFirstThenReportsItsPlacement) {
  PublisherSdk::SetChannel("vivo");
  LoadAds();
  // Copied inside the reward callback, because the order of reward and event can no longer be told
  // once both have happened.
  std::vector<RecordedCall> eventsAtReward;
  int rewards = 0;
  manager.OnShowAd(VideoData::v_moreCoin, [&] {
    ++rewards;
    eventsAtReward = Calls("event");
  });
  EXPECT_TRUE(IsShown("double_mfzs"));
  driver.Step();
  EXPECT_EQ(rewards, 0) << "not before the video has run";
  WatchToTheEnd();
  EXPECT_EQ(rewards, 1);
  EXPECT_TRUE(eventsAtReward.empty()) << "the event comes after the reward";
  EXPECT_EQ(Calls("event"), std::vector<RecordedCall>{AD_VIDEO_READY_DOUBLE});
}

TEST_F(PimloManagerTest, InterstitialsFollowTheChannelAndTheLevelRule) {
  struct Case {
    const char* channel;
    bool onNext;    // OnShowAdPlaqueNoOppo: the next and retry buttons
    bool onReveal;  // OnShowAdPlaqueOppo: the end screens' reveal
  };
  for (Case c : {Case{"oppo", false, true}, Case{"vivo", true, false}, Case{"common", true, false},
                 Case{"huawei", true, false}}) {
    PublisherSdk::Reset();
    PublisherSdk::SetChannel(c.channel);
    LoadAds();
    errors.clear();
    // The two calls use placements that open different ads, game_win and game_fail, so what is
    // shown tells which call went through. On oppo only the second does, and the refused one logs
    // an error.
    manager.OnShowAdPlaqueNoOppo(VideoData::p_next_win, 3);
    manager.OnShowAdPlaqueOppo(VideoData::p_again_lose, 3);
    EXPECT_EQ(IsShown("game_win"), c.onNext) << c.channel;
    EXPECT_EQ(IsShown("game_fail"), c.onReveal) << c.channel;
    EXPECT_EQ(errors, c.onNext ? std::vector<std::string>{} : std::vector<std::string>{"oppo插屏页面打开主动弹出"})
        << c.channel;
  }
  PublisherSdk::Reset();
  LoadAds();
  // The same placement opened at level 3 above, so here it is the level that stops it. p_back_main
  // opens even at level 1, so the rule doesn't hold for every placement.
  manager.OnShowAdPlaque(VideoData::p_next_win, 2);  // refused at that level by the publisher
  manager.OnShowAdPlaque(VideoData::p_back_main, 1);
  EXPECT_FALSE(IsShown("game_win"));
  EXPECT_TRUE(IsShown("game_out"));
}

TEST_F(PimloManagerTest, ReadyChecksFollowTheLoadedState) {
  engine::GameObject* button = engine.scene().CreateGameObject("HintButton");
  // With a button given, the check shows or hides it by the ad's state; without one, it returns
  // the answer.
  manager.CheckAdReady(VideoData::v_hint, button);
  EXPECT_FALSE(button->activeSelf());
  LoadAds();
  manager.CheckAdReady(VideoData::v_hint, button);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(manager.CheckAdReady(VideoData::v_hint));
  // A null button is accepted.
  manager.CheckAdReady(VideoData::v_hint, nullptr);
  EXPECT_FALSE(manager.CheckAdReady("no_such_ad"));
}

TEST_F(PimloManagerTest, BottomNativeAdSendsTheBannerAwayAfterAFifthOfASecondOfGameTime) {
  LoadAds();
  manager.ShowAdBanner();
  manager.OnShowMSG("load_msg");
  EXPECT_TRUE(manager.m_bottomHT->gameObject().activeSelf());
  EXPECT_TRUE(IsShown("load_msg"));
  // The banner leaves 0.2 s after the native ad shows: at 0.15 s it is still there, and at 0.25 s
  // it is gone.
  driver.StepSeconds(0.15f);
  EXPECT_TRUE(IsShown("banner"));
  driver.StepSeconds(0.1f);
  EXPECT_FALSE(IsShown("banner"));

  manager.OnHideMSG("load_msg");
  EXPECT_FALSE(manager.m_bottomHT->gameObject().activeSelf());
  EXPECT_FALSE(IsShown("load_msg"));
  driver.StepSeconds(1);
  EXPECT_TRUE(IsShown("banner")) << "the banner comes back";

  engine::Time::SetTimeScale(0);
  manager.OnShowMSG("load_msg");
  // Two seconds of frames at time scale 0 add nothing to the wait, so the banner goes only after
  // the 0.25 s that follow at normal speed.
  driver.StepSeconds(2);
  EXPECT_TRUE(IsShown("banner")) << "the wait is in game time";
  engine::Time::SetTimeScale(1);
  driver.StepSeconds(0.25f);
  EXPECT_FALSE(IsShown("banner"));
}

TEST_F(PimloManagerTest, HidingTheBottomAdBeforeTheBannerLeftKeepsTheBanner) {
  LoadAds();
  manager.ShowAdBanner();
  manager.OnShowMSG("load_msg");
  // Hidden at 0.1 s, halfway through the 0.2 s wait. The further second runs well past the moment
  // at which the banner would have left.
  driver.StepSeconds(0.1f);
  manager.OnHideMSG("load_msg");
  driver.StepSeconds(1);
  EXPECT_TRUE(IsShown("banner"));
}

TEST_F(PimloManagerTest, HomeScreenNativeAdWaitsForItsLoad) {
  // Asked for before any ad has loaded: the area turns on at once, and the ad follows when its
  // load ends, without a second call.
  manager.OnShowOrrin();
  EXPECT_TRUE(manager.m_mainHT->gameObject().activeSelf());
  EXPECT_FALSE(IsShown("mini_video"));
  LoadAds();
  // An assertion rather than an expectation, since the next line indexes the shown list and needs
  // it to have an entry.
  ASSERT_TRUE(IsShown("mini_video"));
  EXPECT_EQ(PublisherSdk::Shown()[0].area.Get(), &manager.m_mainHT->gameObject());
  manager.OnHideOrrin();
  EXPECT_FALSE(manager.m_mainHT->gameObject().activeSelf());
  EXPECT_FALSE(IsShown("mini_video"));
}

TEST_F(PimloManagerTest, StatisticsEvents) {
  manager.OnTjCustom("app_home_show");
  manager.OnTjCustom("self_Start", "level", "4");
  manager.OnTjStartLevel(5);
  manager.OnTjLevelFail(5);
  manager.OnTjStartWin(6);
  std::vector<RecordedCall> expected{
      {"event", {{"id", "app_home_show"}}},
      {"event", {{"id", "self_Start"}, {"level", "4"}}},
      {"level_start", {{"level", "5"}, {"score", ""}}},
      {"level_fail", {{"level", "5"}, {"score", ""}}},
      {"level_finish", {{"level", "6"}, {"score", ""}}},
  };
  // Compares everything recorded since SetUp, in order, so an extra or reordered call fails as
  // well. The level calls carry an empty score.
  EXPECT_EQ(PublisherSdk::Recorder().Calls(), expected);
}

TEST_F(PimloManagerTest, RewardedVideoThatIsNotWatchedShowsItsNoticeAndGrantsNothing) {
  struct Case {
    const char* what;
    bool loaded;
    // before arranges a failure for the next opening; after acts on a video that is already open.
    std::function<void()> before, after;  // around OnShowAd
    bool withReward;
    const char* notice;
  };
  const char* title = VideoData::v_addKey;
  const std::vector<Case> cases{
      {"not loaded", false, [] {}, [] {}, true, "沒有视频广告"},
      {"failed", true, [&] { PublisherSdk::FailNextOpen(title, AdResult::Failed); }, [] {}, true, "打开视频失败"},
      {"not ready", true, [&] { PublisherSdk::FailNextOpen(title, AdResult::NotReady); }, [] {}, true, "打开视频失败"},
      {"closed early", true, [] {}, [&] { PublisherSdk::Dismiss(title); }, true, "打开视频失败"},
      {"watched, no reward given", true, [] {}, [] {}, false, "打开视频失败"},
  };
  for (const Case& c : cases) {
    PublisherSdk::Reset();
    // A channel without free rewards; on sucai or common the reward would come with no ad at all.
    PublisherSdk::SetChannel("oppo");
    // Each case after the first loads ads for three seconds, longer than a notice stays up, so the
    // previous notice is gone before this case waits for its own.
    if (c.loaded) LoadAds();
    c.before();
    int rewards = 0;
    manager.OnShowAd(title, c.withReward ? std::function<void()>([&] { ++rewards; }) : nullptr);
    c.after();
    // Waits up to 600 frames, ten seconds, because the notice may come at once or only when the
    // video has ended.
    driver.StepUntil([&] { return !Notice().empty(); }, 600);
    EXPECT_EQ(Notice(), c.notice) << c.what;
    // Runs on past the notice, so that a late reward or event would still be caught.
    WatchToTheEnd();
    EXPECT_EQ(rewards, 0) << c.what;
    EXPECT_TRUE(Calls("event").empty()) << c.what;
  }
}

TEST_F(PimloManagerTest, NoticeRisesForASecondThenHides) {
  manager.ShowTip("宝箱钥匙不足");
  EXPECT_EQ(Notice(), "宝箱钥匙不足");
  EXPECT_EQ(manager.Tip->transform().localPosition().y, 300);
  driver.StepSeconds(0.5f);
  // The notice rises from 300 to 600 in one second, so after half of it the label must lie
  // strictly between the two.
  float halfway = manager.Tip->transform().localPosition().y;
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 600);

  manager.ShowTip("沒有视频广告");  // replaces the one still rising, from the start
  EXPECT_EQ(manager.Tip->transform().localPosition().y, 300);
  // By now 1.1 s have passed since the first notice and 0.6 s since the second: the first one's
  // end lies behind, the second one's still ahead.
  driver.StepSeconds(0.6f);
  EXPECT_EQ(Notice(), "沒有视频广告") << "the first notice's end must not hide the second";
  driver.StepSeconds(0.5f);
  EXPECT_EQ(Notice(), "");
  EXPECT_FLOAT_EQ(manager.Tip->transform().localPosition().y, 600);

  // Notice() reads through Tip, so it can't be called after this.
  manager.Tip = nullptr;
  manager.ShowTip("宝箱钥匙不足");  // no label: dropped
}

TEST_F(PimloManagerTest, NoticesAreCoveredByTheChineseFace) {
  engine::FontFiles studio = engine::FontFiles::InFolder(MOX_ASSET_DIR "/fonts");
  // Puts the fallback face in all three slots, so that Get returns that face whichever role is
  // asked for.
  engine::FontLibrary::SetFiles({studio.fallback, studio.fallback, studio.fallback});
  engine::Font& chinese = engine::FontLibrary::Get(engine::FontRole::Medium, 48);
  // The characters of the three notices used in these tests, joined; a notice with new wording
  // needs its characters added here.
  for (char32_t c : std::u32string(U"沒有视频广告打开视频失败宝箱钥匙不足"))
    EXPECT_TRUE(chinese.HasGlyph(c)) << "U+" << std::hex << static_cast<unsigned>(c);
  // The font files are set for the whole program, so the usual ones are put back for later tests.
  engine::FontLibrary::SetFiles(studio);
}

TEST_F(PimloManagerTest, SettingsButtonsFollowTheChannel) {
  struct Case {
    const char* channel;
    bool feedback, moreGames, channelText;
  };
  auto button = [this](const char* name) {
    return &engine.scene().CreateGameObject(name)->AddComponent<engine::ui::Button>();
  };
  engine::ui::Button* fk = button("Feedback");
  engine::ui::Button* more = button("MoreGames");
  engine::ui::Button* yh = button("Agreement");
  engine::ui::Button* ys = button("Privacy");
  engine::GameObject* panel = engine.scene().CreateGameObject("FeedbackPanel");
  engine::GameObject* oppoText = engine.scene().CreateGameObject("OppoText");
  // The same buttons are set up once per channel without being rebuilt, which is what lets the
  // click check at the end catch handlers that pile up.
  for (Case c : {Case{"oppo", false, true, true}, Case{"vivo", true, false, false}, Case{"common", false, false, false},
                 Case{"huawei", false, false, false}}) {
    PublisherSdk::SetChannel(c.channel);
    manager.OnShowBtnByChanel(fk, more, yh, ys, panel, oppoText);
    EXPECT_EQ(fk->gameObject().activeSelf(), c.feedback) << c.channel;
    EXPECT_EQ(more->gameObject().activeSelf(), c.moreGames) << c.channel;
    EXPECT_EQ(oppoText->activeSelf(), c.channelText) << c.channel;
    EXPECT_TRUE(yh->gameObject().activeSelf() && ys->gameObject().activeSelf()) << "left as authored";
  }
  manager.OnShowBtnByChanel(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);  // all absent: skipped

  panel->SetActive(false);
  // Raised directly, so the buttons that the last channel hid are tested too. Feedback turns its
  // panel on and opens no address; the other three open one each, in this order.
  for (engine::ui::Button* b : {fk, more, yh, ys}) b->OnClick.Raise();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(opened, (std::vector<std::string>{PublisherSdk::MORE_GAMES_URL, PublisherSdk::USER_AGREEMENT_URL,
                                              PublisherSdk::PRIVACY_POLICY_URL}))
      << "each click wired once after four set-ups";
}
