// A session recorded in-process through the same path as `mox --record`, then replayed headless:
// every replay must leave the same record, statistics and final frame as the recorded run.
#include <gtest/gtest.h>
#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/mox/GameSession.h"
#include "app/mox/Replay.h"
#include "app/mox/SessionRecording.h"
#include "core/AutoPlayer.h"
#include "core/GameController.h"
#include "data/DataManager.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PowerupBubble.h"
#include "engine/render/Screen.h"
#include "publisher/PimloManager.h"
#include "engine/ui/Button.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Win.h"
#include "ui/PointerUpDownButton.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/TrashButton.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

namespace mox_test {
namespace {

namespace fs = std::filesystem;
using engine::ui::RectTransform;
using mox_app::GameSession;
using quorvin::mox::core::AutoPlayer;
using quorvin::mox::core::LevelReport;
namespace ui = quorvin::mox::ui;

struct RecordedSessionTest : ::testing::Test {
  void SetUp() override { fs::remove_all(root); }
  void TearDown() override { fs::remove_all(root); }

  mox_app::Options RecordOptions(int seed) const {
    mox_app::Options o;
    o.headless = true;
    o.record = (root / "session.replay").string();
    o.seed = seed;
    o.language = nimbrel::localization::LocalizationEngine::Language::ENG;
    return o;
  }
  mox_app::Folders FoldersIn(const fs::path& data) const { return {MOX_CONTENT_DIR, MOX_ASSET_DIR, data}; }

  const fs::path root = fs::path(::testing::TempDir()) / ("mox-recorded-" + std::to_string(::getpid()));
};

template <class T>
T* Find() {
  return engine::Scene::Current()->FindObjectOfType<T>();
}

void Step(GameSession& s, int frames = 1) { s.driver().StepFrames(frames); }

bool StepUntil(GameSession& s, const std::function<bool()>& done, float seconds) {
  return s.driver().StepUntil(done, static_cast<int>(seconds / s.driver().FrameTime()));
}

// Holds the trash button down long enough for the cup to turn over and empty.
void TipTheCup(GameSession& s, int& trashTips) {
  engine::Subscription tips = ui::TrashButton::OnTrashIntent.Subscribe([&] { ++trashTips; });
  RectTransform& trash = RectTransform::Ensure(Find<ui::TrashButton>()->gameObject());
  s.driver().PressOn(trash);
  Step(s, 100);
  s.driver().ReleaseOn(trash);
  Step(s, 50);
}

// A bubble well inside the screen, or null.
quorvin::mox::PowerupBubble* BubbleInView(GameSession& s) {
  const float width = static_cast<float>(engine::Screen::width());
  for (auto* b : engine::Scene::Current()->FindObjectsOfType<quorvin::mox::PowerupBubble>()) {
    const float x = s.driver().ScreenPointOf(RectTransform::Ensure(b->gameObject())).x;
    if (x > 0.2f * width && x < 0.8f * width) return b;
  }
  return nullptr;
}

// A level played badly on purpose: pour until a bubble floats by (not every level brings one) and
// tap it with a second finger, tip the cup out with the trash button and validate what is left.
void PlayALoss(GameSession& s, AutoPlayer& player, int& trashTips, bool& bubbleTapped) {
  ASSERT_TRUE(player.ReachControls()) << player.StopReason();
  ui::IngredientDispenserButton* pour = nullptr;
  for (auto* b : engine::Scene::Current()->FindObjectsOfType<ui::IngredientDispenserButton>())
    if (b->gameObject().activeInHierarchy() && !pour) pour = b;
  ASSERT_NE(pour, nullptr);
  RectTransform& button = RectTransform::Ensure(pour->gameObject());
  quorvin::mox::PowerupBubble* bubble = nullptr;
  s.driver().PressOn(button);
  StepUntil(s, [&] { return (bubble = BubbleInView(s)) != nullptr; }, 8);
  if (bubble) {
    const auto& record = quorvin::mox::data::DataManager::PlayerData();
    const int coins = record.Currency, keys = record.Keys;
    s.driver().PressOn(RectTransform::Ensure(bubble->gameObject()), 1);
    Step(s);
    s.driver().ReleaseAt({0, 0}, 1);
    Step(s);
    bubbleTapped = record.Currency > coins || record.Keys > keys;
  }
  s.driver().ReleaseOn(button);
  Step(s);
  TipTheCup(s, trashTips);
  s.driver().TapOn(RectTransform::Ensure(Find<ui::ValidationButton>()->gameObject()));
  ASSERT_TRUE(StepUntil(s, [] { return !quorvin::mox::core::GameController::instance->IsValidating(); }, 30));
}

int Count(const char* status) {
  int n = 0;
  for (const auto& call : sdk::analytics::AnalyticsSdk::Recorder().Calls())
    if (call.call == "progression" && call.args.at(0).second == status) ++n;
  return n;
}

TEST_F(RecordedSessionTest, ASessionOfPoursATipABubbleAWinAndALossReplaysTheSameTwice) {
  const mox_app::Options options = RecordOptions(11);
  mox_app::ReplayFile recorded;
  int trashTips = 0, losses = 0;
  bool bubbleTapped = false;
  {
    GameSession session(options, FoldersIn(root / "recorded"));
    ASSERT_TRUE(session.IsValid());
    mox_app::SessionRecording recording(session);
    AutoPlayer player(session.driver());
    for (int level = 0; level < 3; ++level) {  // the taught levels and the shop's tutorial
      auto played = player.PlayLevel();
      ASSERT_TRUE(played && played->win) << player.StopReason();
      ASSERT_TRUE(player.MoveOn(*played)) << player.StopReason();
    }
    // Lost levels until one of them brought a bubble: each try rolls the level's bubbles anew.
    for (int tries = 0; tries < 4 && !bubbleTapped; ++tries) {
      PlayALoss(session, player, trashTips, bubbleTapped);
      ++losses;
      ASSERT_TRUE(player.MoveOn(LevelReport{})) << player.StopReason();
    }
    auto played = player.PlayLevel();
    ASSERT_TRUE(played && played->win) << player.StopReason();
    recorded = recording.Finish("");
  }
  EXPECT_EQ(trashTips, losses);
  EXPECT_TRUE(bubbleTapped);
  EXPECT_EQ(Count("complete"), 4);
  EXPECT_EQ(Count("fail"), losses);
  ASSERT_FALSE(recorded.results.frame.empty());

  // The file is what a replay reads: write it, read it back, and play it twice.
  const mox_app::ReplayFile file = mox_app::ReplayFile::Parse(recorded.Write());
  EXPECT_EQ(file.events, recorded.events);
  for (const char* run : {"first", "second"}) {
    SCOPED_TRACE(run);
    const auto outcome = mox_app::Replay(file, {}, FoldersIn({}), root / run, "");
    EXPECT_EQ(outcome.results, recorded.results);
  }
}

// What the window's event queue brings: a left click and the back key, as the mouse and the keyboard send them.
void PushClick(GameSession& s, const RectTransform& element) {
  const engine::Vec2 at = s.driver().ScreenPointOf(element);
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
    Step(s);
  }
}

void PushBackKey(GameSession& s) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
  Step(s);
  e.type = SDL_KEYUP;
  e.key.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  Step(s);
}

// The window's own path (SDL's dummy video driver: a window without a screen): clicks and keys come
// through its event queue, frames are drawn by the window's renderer, and the headless replay must
// end with the same record, statistics and final frame.
TEST_F(RecordedSessionTest, ASessionRecordedInAWindowReplaysHeadlessToTheSameEnd) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  mox_app::Options options = RecordOptions(9);
  options.headless = false;
  options.size = mox_app::ScreenSize{270, 480};  // quicker frames: the replay draws every one, as the window did
  mox_app::ReplayFile recorded;
  {
    GameSession session(options, FoldersIn(root / "window"));
    ASSERT_TRUE(session.IsValid());
    ASSERT_FALSE(session.app().IsHeadless());
    mox_app::SessionRecording recording(session);
    Step(session, 5);
    PushClick(session, RectTransform::Ensure(session.game().home->m_Start->gameObject()));
    ASSERT_FALSE(session.game().home->gameObject().activeInHierarchy()) << "the click reached the start button";
    engine::GameObject& quit = *session.game().pimlo->ExitPanel;
    PushBackKey(session);
    EXPECT_TRUE(quit.activeSelf());
    PushBackKey(session);
    EXPECT_FALSE(quit.activeSelf());
    AutoPlayer player(session.driver());
    auto played = player.PlayLevel();
    ASSERT_TRUE(played && played->win) << player.StopReason();
    ASSERT_TRUE(StepUntil(session, [] { return !ui::UIController::IsLocked(); }, 10));
    PushClick(session, RectTransform::Ensure(session.game().win->m_NextLevelButton->gameObject()));
    Step(session, 15);
    ASSERT_TRUE(ui::UIController::IsLocked()) << "the black fade to the next level";
    recorded = recording.Finish("");  // mid-fade, every frame differs from the last: the very same one is compared
  }
  EXPECT_FALSE(recorded.headless);
  EXPECT_EQ(Count("complete"), 1);
  ASSERT_FALSE(recorded.results.frame.empty()) << "the window's final frame is compared too";
  const mox_app::ReplayFile file = mox_app::ReplayFile::Parse(recorded.Write());
  const mox_app::RunResults got = mox_app::Replay(file, {}, FoldersIn({}), root / "replay", "").results;
  EXPECT_EQ(got.record, recorded.results.record);
  EXPECT_EQ(got.analyticsCalls, recorded.results.analyticsCalls);
  EXPECT_EQ(got.analytics, recorded.results.analytics);
  EXPECT_EQ(got.publisherCalls, recorded.results.publisherCalls);
  EXPECT_EQ(got.publisher, recorded.results.publisher);
  EXPECT_EQ(got.frame, recorded.results.frame);
}

TEST_F(RecordedSessionTest, AReplayStartsFromTheRecordedSaveInItsOwnEmptyFolder) {
  mox_app::Options options = RecordOptions(3);
  options.frames = 50;
  mox_app::ReplayFile recorded;
  {
    // A player who already got somewhere: the run starts from that save, which travels in the file.
    GameSession first(options, FoldersIn(root / "player"));
    first.driver().StepFrames(20);
  }
  {
    GameSession session(options, FoldersIn(root / "player"));
    mox_app::SessionRecording recording(session);
    session.driver().StepFrames(30);
    recorded = recording.Finish("");
  }
  EXPECT_TRUE(recorded.prefs.contains("mox_playersave"));
  EXPECT_EQ(mox_app::Replay(recorded, {}, FoldersIn({}), root / "replay", "").results, recorded.results);
  EXPECT_THROW(mox_app::Replay(recorded, {}, FoldersIn({}), root / "player", ""), mox_app::ReplayFileError)
      << "a folder with a save in it is never replayed over";
}

}  // namespace
}  // namespace mox_test
