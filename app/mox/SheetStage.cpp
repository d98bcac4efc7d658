/*
 * Drives one game session frame by frame and photographs the wanted states as they come up. Frames
 * stepped here and frames stepped by the built-in player both lead to Watch, which gets a name
 * from StateOnScreen, lets a new wanted state settle and hands it to Shoot. False from a stepping
 * method means stop: the game asked to quit, Done holds or a wait ran out. Dispensed pieces are
 * counted through an event and dated with m_Frame, which tells a running pour from an untouched
 * cup.
 */
#include "app/mox/SheetStage.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "core/GameController.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/UICupCamera.h"
#include "publisher/PimloManager.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_Rate.h"
#include "ui/Canvas_SettingsMenu.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/Canvas_Win.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/SkinScrollRect.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

namespace mox_app {

namespace {

using quorvin::mox::ui::TutorialManager;
using quorvin::mox::ui::UIController;

constexpr float SETTLE = 0.6f;             // a screen's last moves after its sequence
constexpr float VALIDATION_SETTLE = 2.5f;  // into the validation: the lid on, the shake, the scan
constexpr float POUR_SETTLE = 0.3f;
constexpr int POURING_PIECES = 20;  // the stream and a layer in the cup
constexpr int SWIPE_FRAMES = 3;

bool Shown(quorvin::mox::ui::BaseCanvas* screen) { return screen && screen->GetCanvas().enabled(); }

// The tutorial's own lock is left out, so a screen held by the tutorial alone still counts as
// ready.
bool Unlocked() { return !UIController::IsLockedExcept(TutorialManager::EXCLUSIVE_LOCK); }

// The arrow's anchor hangs under the element it points at, so the parent names the step; without
// either the result is empty and nothing is shot. Other elements give their object name,
// lower-cased, with '_' for anything not a letter or digit: "Skin Item2" becomes
// "tutorial_skin_item2".
std::string TutorialStep() {
  engine::Transform* anchor = TutorialManager::ArrowAnchor();
  engine::Transform* target = anchor ? anchor->parent() : nullptr;
  if (!target) return "";
  engine::GameObject& on = target->gameObject();
  if (on.GetComponent<quorvin::mox::ui::IngredientDispenserButton>()) return "tutorial_hold";
  if (on.GetComponent<quorvin::mox::ui::ValidationButton>()) return "tutorial_validate";
  std::string name = "tutorial_";
  for (char c : on.name())
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
  return name;
}

}  // namespace

SheetStage::SheetStage(GameSession& session, std::filesystem::path frames, std::string variant,
                       std::set<std::string> wanted)
    : m_Session(session),
      m_Frames(std::move(frames)),
      m_Variant(std::move(variant)),
      m_Wanted(std::move(wanted)),
      m_Player(session.driver()) {
  m_Player.SetFrameWatcher([this] { return Watch(); });
  m_Counting = quorvin::mox::FluidDispenser::OnIngredientDispensed.Subscribe([this] {
    ++m_Dispensed;
    m_LastDispensed = m_Frame;
  });
}

bool SheetStage::Step() {
  if (m_Session.app().engine().QuitRequested()) return false;
  m_Session.driver().Step();
  return Watch();
}

// Rounds to whole frames: 0.6 s at 1/60 s a frame is 36 steps. False as soon as one step ends the
// stage.
bool SheetStage::StepSeconds(float seconds) {
  const long frames = std::lround(seconds / m_Session.driver().FrameTime());
  for (long i = 0; i < frames; ++i)
    if (!Step()) return false;
  return true;
}

// Tests done before each step and once more after the last, so a condition met on the final frame
// counts. If a step ends the stage the answer is false, whatever done would say.
bool SheetStage::StepUntil(const std::function<bool()>& done, float maxSeconds) {
  const long frames = std::lround(maxSeconds / m_Session.driver().FrameTime());
  for (long i = 0; i < frames; ++i) {
    if (done()) return true;
    if (!Step()) return false;
  }
  return done();
}

// Press and release each get a frame of their own, so the game sees the element held before it is
// let go.
bool SheetStage::Tap(const engine::GameObject& element) {
  auto& rect = engine::ui::RectTransform::Ensure(const_cast<engine::GameObject&>(element));
  m_Session.driver().PressOn(rect);
  if (!Step()) return false;
  m_Session.driver().ReleaseOn(rect);
  return Step();
}

bool SheetStage::Swipe(const engine::GameObject& area) {
  engine::ui::UiHeadlessDriver& driver = m_Session.driver();
  const engine::Vec2 from =
      driver.ScreenPointOf(engine::ui::RectTransform::Ensure(const_cast<engine::GameObject&>(area)));
  // The drag covers 40% of the start's own x, not of the area's width: from x 540 it ends at 324,
  // passing 468 and 396 in the three moves.
  const engine::Vec2 to = from - engine::Vec2{from.x * 0.4f, 0};
  driver.PressAt(from);
  if (!Step()) return false;
  for (int i = 1; i <= SWIPE_FRAMES; ++i) {
    driver.MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / SWIPE_FRAMES));
    if (!Step()) return false;
  }
  driver.ReleaseAt(to);
  return StepSeconds(quorvin::mox::ui::SkinScrollRect::SNAP_DURATION + 0.2f);
}

bool SheetStage::IsWanted(const std::string& state) const {
  for (const std::string& w : m_Wanted)
    if (w == state || (w.ends_with('_') && state.starts_with(w))) return true;
  return false;
}

void SheetStage::Shoot(const std::string& state) {
  if (state.empty() || Taken(state) || !IsWanted(state)) return;
  // Marked before saving, so a state is tried once only, even if its picture fails to be written.
  m_Taken.insert(state);
  const std::filesystem::path folder = m_Frames / state;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  engine::SaveFrame(m_Session.app().engine(), (folder / (m_Variant + ".png")).string());
  // Headless, the frame asked for is drawn and written at the end of the next one.
  if (m_Session.app().renderer().SavePending()) m_Session.driver().Step();
}

// An empty wanted set is done at once, which makes the first Watch return false.
bool SheetStage::Done() const {
  for (const std::string& w : m_Wanted)
    if (w.ends_with('_') || !Taken(w)) return false;
  return true;
}

bool SheetStage::Watch() {
  ++m_Frame;
  // The result screens show the cup's picture as its camera filmed it last, in the validation;
  // headless frames left undrawn would leave that picture empty.
  m_Session.app().renderer().SetPixelsEveryFrame(FilmingTheServedCup());
  // A call that arrives while a state settles must not start a second shot; it only counts the
  // frame and updates the drawing switch.
  if (m_Settling) return true;
  float settle = SETTLE;
  const std::string state = StateOnScreen(settle);
  if (!state.empty() && !Taken(state) && IsWanted(state)) {
    m_Settling = true;
    // Steps the driver directly, and the picture keeps the name found before settling, whatever is
    // on screen by then.
    m_Session.driver().StepFrames(static_cast<int>(std::lround(settle / m_Session.driver().FrameTime())));
    Shoot(state);
    m_Settling = false;
  }
  return !Done();
}

bool SheetStage::FilmingTheServedCup() const {
  // Drawing every frame costs: only while a screen that shows the picture is still to be shot.
  const auto toShoot = [this](const char* state) { return IsWanted(state) && !Taken(state); };
  if (!toShoot("win") && !toShoot("lose")) return false;
  const quorvin::mox::scene::GameScene& game = m_Session.game();
  const auto* camera = game.uiCupCamera ? game.uiCupCamera->GetComponent<engine::Camera>() : nullptr;
  return camera && camera->enabled() && game.gameController && game.gameController->IsValidating();
}

// The order of the tests is the priority: the quit panel and ads come first, then the screens, the
// game itself last. A screen that is up but locked returns empty instead of falling through, so
// what lies beneath is never named in its place.
std::string SheetStage::StateOnScreen(float& settle) const {
  const quorvin::mox::scene::GameScene& game = m_Session.game();
  settle = SETTLE;
  if (game.pimlo && game.pimlo->ExitPanel && game.pimlo->ExitPanel->activeInHierarchy()) return "quit";
  for (const sdk::publisher::ShownAd& ad : sdk::publisher::PublisherSdk::Shown()) {
    if (ad.kind == sdk::publisher::PlacementKind::Interstitial) return "ad_interstitial";
    if (ad.kind == sdk::publisher::PlacementKind::Rewarded) return "ad_rewarded";
  }
  const bool unlocked = Unlocked();
  // At start the home screen covers whatever is set up beneath it.
  if (game.home && game.home->gameObject().activeInHierarchy()) return unlocked ? "home" : "";
  if (Shown(game.mysteryCup)) return unlocked ? "mystery_cup" : "";
  if (Shown(game.rate)) return unlocked ? "rating" : "";
  if (Shown(game.settingsMenu)) return unlocked ? "settings" : "";
  if (Shown(game.skinMenu)) {
    // Asked before the lock, as in the game below, so a tutorial step is named even while the
    // screen is locked.
    if (TutorialManager::IsTutorialActive() && TutorialManager::ArrowAnchor()) return TutorialStep();
    // CurrentPage counts from 0 and the names from 1, so page 0 is "shop_1".
    return unlocked ? "shop_" + std::to_string(game.skinMenu->m_PageRoll->CurrentPage() + 1) : "";
  }
  if (Shown(game.chestRoom)) {
    if (!unlocked) return "";
    const int keys = game.chestRoom->KeysLeft();
    if (keys == quorvin::mox::data::DataManager::CHEST_KEY_COUNT) return "chest_room";
    settle = 3;  // the offers come up after the last chest
    // With only some of the keys spent the room is between its two states and gets no name.
    return keys == 0 ? "chest_room_opened" : "";
  }
  if (Shown(game.starLevelWin)) return unlocked ? "star_win" : "";
  if (Shown(game.starLevelPresentation)) return unlocked ? "star_presentation" : "";
  if (Shown(game.win)) return unlocked ? "win" : "";
  if (Shown(game.lose)) return unlocked ? "lose" : "";
  if (!Shown(game.inGame)) return "";
  if (TutorialManager::IsTutorialActive() && TutorialManager::ArrowAnchor()) {
    settle = 1.0f;  // the arrow's pop and the darkening around what it points at
    return TutorialStep();
  }
  const quorvin::mox::core::GameController* controller = game.gameController;
  if (!controller || !controller->ActiveLevel()) return "";
  // Tested ahead of the lock, so a validation is named even when the interface is locked.
  if (controller->IsValidating()) {
    settle = VALIDATION_SETTLE;
    return "validation";
  }
  if (!unlocked) return "";
  // A piece is dated before Watch raises m_Frame: one that falls at 99 is 1 frame old at 100 and 2
  // at 101, so a single frame without a piece does not end the pour.
  if (m_Frame - m_LastDispensed <= 2 && m_Dispensed >= POURING_PIECES) {
    settle = POUR_SETTLE;
    return controller->IsBossLevel() ? "star_ingame" : "ingame_pouring";
  }
  const bool intro = game.inGame->m_MatchThis && game.inGame->m_MatchThis->gameObject().activeInHierarchy();
  // m_Dispensed is not reset between levels, so "ingame" can only be named before the session's
  // first piece.
  return intro || m_Dispensed > 0 ? "" : "ingame";
}

}  // namespace mox_app
