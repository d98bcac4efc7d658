#include "core/AutoPlayer.h"

#include <cmath>
#include <utility>

#include "core/GameController.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/PourPlan.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdPresenter.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_Win.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"
#include "ui/ValidationButton.h"

namespace quorvin::mox::core {

using data::DataManager;
using engine::ui::RectTransform;
using ui::UIController;

namespace {

// Long enough for the slowest step of the game (a full cup pours in 12.5 s), short enough that a
// player stuck on a screen that never answers gives up soon.
constexpr float START_SECONDS = 2;
constexpr float CONTROLS_SECONDS = 10;
constexpr float SETTLE_SECONDS = 1.5f;
constexpr float POUR_MARGIN_SECONDS = 3;
constexpr float VALIDATION_SECONDS = 30;
constexpr float PIECES_PER_SECOND = 20;  // the dispenser's rate before the ingredient's own factor

// On a shown screen at full size: a button the sequence has brought in.
bool Shown(const engine::Component& button) {
  return ui::BaseCanvas::IsObjectActive(button.gameObject()) && button.transform().localScale().x > 0.99f;
}

RectTransform& RectOf(const engine::Component& c) { return RectTransform::Ensure(c.gameObject()); }

ui::IngredientDispenserButton* ButtonFor(const data::Ingredient& ingredient) {
  for (auto* button : engine::Scene::Current()->FindObjectsOfType<ui::IngredientDispenserButton>())
    if (button->ActiveIngredient() == &ingredient) return button;
  return nullptr;
}

}  // namespace

AutoPlayer::AutoPlayer(engine::ui::UiHeadlessDriver& driver, long maxFrames) : m_Driver(driver), m_MaxFrames(maxFrames) {}

bool AutoPlayer::Step() {
  if (m_Frames >= m_MaxFrames) return Stop("the run's frames are used up");
  m_Driver.Step();
  ++m_Frames;
  return true;
}

bool AutoPlayer::Tap(const RectTransform& element) {
  m_Driver.PressOn(element);
  if (!Step()) return false;
  m_Driver.ReleaseOn(element);
  return Step();
}

bool AutoPlayer::StepUntil(const std::function<bool()>& done, float maxSeconds) {
  const long frames = std::lround(maxSeconds / m_Driver.FrameTime());
  for (long i = 0; i < frames; ++i) {
    if (done()) return true;
    if (!Step()) return false;
  }
  return done();
}

bool AutoPlayer::StepSeconds(float seconds) {
  const long frames = std::lround(seconds / m_Driver.FrameTime());
  for (long i = 0; i < frames; ++i)
    if (!Step()) return false;
  return true;
}

bool AutoPlayer::Stop(std::string reason) {
  if (m_StopReason.empty()) m_StopReason = std::move(reason);
  return false;
}

std::optional<LevelReport> AutoPlayer::PlayLevel() {
  const double start = engine::Time::GameTime();
  if (!WaitForLevel() || !LeaveHomeScreen() || !WaitForControls()) return std::nullopt;
  const GameController& game = *GameController::instance;
  const data::Level& level = *game.ActiveLevel();
  const data::PlayerData& record = DataManager::PlayerData();
  LevelReport report;
  report.bossLevel = game.IsBossLevel();
  report.level = report.bossLevel ? record.BossLevel : record.Level;
  report.subLevel = report.bossLevel ? game.BossSubLevel() : 0;
  report.recipe = level.FluidRecipe ? level.FluidRecipe->name : "";

  const ScoreComputation::PieceCounts plan = PourPlan::For(level, Cup::CAPACITY);
  const auto lineUp = level.GetUIIngredients();
  for (const data::Ingredient* ingredient : *lineUp) {
    auto it = plan.find(ingredient);
    if (it != plan.end() && it->second > 0 && !Pour(*ingredient, it->second)) return std::nullopt;
  }
  if (!StepSeconds(SETTLE_SECONDS) || !Validate()) return std::nullopt;

  const Validation& v = *game.LastValidation();
  report.nearestRecipe = v.nearestFluidRecipe ? v.nearestFluidRecipe->name : "";
  for (const auto& [ingredient, pieces] : v.inCup) report.inCup[ingredient->name] = pieces;
  report.grade = v.grade;
  report.rank = v.rank.Text;
  report.win = v.rank.IsWin;
  report.coins = v.coins;
  report.currency = record.Currency;
  report.keys = record.Keys;
  report.seconds = engine::Time::GameTime() - start;
  if (m_Report) m_Report->Level(report);
  return report;
}

bool AutoPlayer::WaitForLevel() {
  auto setUp = [] { return GameController::instance && GameController::instance->ActiveLevel(); };
  return StepUntil(setUp, START_SECONDS) || Stop("no level was set up: the game went to a screen that is not built yet");
}

bool AutoPlayer::LeaveHomeScreen() {
  ui::Canvas_Main* home = UIController::instance ? UIController::instance->m_Main : nullptr;
  if (!home || !home->gameObject().activeInHierarchy()) return true;
  if (!Tap(RectTransform::Ensure(home->m_Start->gameObject()))) return false;
  return StepUntil([home] { return !home->gameObject().activeInHierarchy(); }, START_SECONDS) ||
         Stop("the home screen's start button did not answer");
}

bool AutoPlayer::WaitForControls() {
  const ui::Canvas_InGame* inGame = UIController::instance->m_InGame;
  auto ready = [inGame] {
    const bool introOver = !inGame->m_MatchThis || !inGame->m_MatchThis->gameObject().activeInHierarchy();
    return introOver && !UIController::IsLocked() && !GameController::instance->IsValidating();
  };
  return StepUntil(ready, CONTROLS_SECONDS) || Stop("the in-game screen stayed locked");
}

bool AutoPlayer::Pour(const data::Ingredient& ingredient, int pieces) {
  ui::IngredientDispenserButton* button = ButtonFor(ingredient);
  if (!button) return Stop("no dispenser button pours " + ingredient.name);
  RectTransform& rect = RectTransform::Ensure(button->gameObject());
  int poured = 0;
  engine::Subscription counting = FluidDispenser::OnIngredientDispensed.Subscribe([&poured] { ++poured; });
  m_Driver.PressOn(rect);
  const float rate = PIECES_PER_SECOND * ingredient.InstantiationSpeedFactor;
  const float seconds = static_cast<float>(pieces) / rate + POUR_MARGIN_SECONDS;
  const bool done = StepUntil([&] { return poured >= pieces; }, seconds);
  m_Driver.ReleaseOn(rect);
  if (!Step()) return false;
  return done || Stop("the " + ingredient.name + " button poured " + std::to_string(poured) + " of " +
                      std::to_string(pieces) + " pieces");
}

bool AutoPlayer::Validate() {
  auto* button = engine::Scene::Current()->FindObjectOfType<ui::ValidationButton>();
  if (!button) return Stop("there is no validate button");
  const GameController& game = *GameController::instance;
  if (!Tap(RectTransform::Ensure(button->gameObject()))) return false;
  if (!game.IsValidating()) return Stop("the validate button did not start a validation");
  return StepUntil([&game] { return !game.IsValidating(); }, VALIDATION_SECONDS) ||
         Stop("the validation did not end");
}

bool AutoPlayer::TapShown(const RectTransform& button, const char* what) {
  return Tap(button) || Stop(std::string("the ") + what + " did not answer");
}

void AutoPlayer::CloseInterstitials() {
  auto* presenter = engine::Scene::Current()->FindObjectOfType<sdk::publisher::StandInAdPresenter>();
  if (!presenter) return;
  std::vector<std::string> open;
  for (const sdk::publisher::ShownAd& ad : sdk::publisher::PublisherSdk::Shown())
    if (ad.kind == sdk::publisher::PlacementKind::Interstitial) open.emplace_back(ad.name);
  for (const std::string& name : open) {
    const sdk::publisher::StandInAdView* view = presenter->ViewOf(name);
    engine::Transform* close = view && view->root ? view->root->transform().Find("Panel/Close") : nullptr;
    if (close) Tap(*RectTransform::Of(close));
  }
}

bool AutoPlayer::MoveOn(const LevelReport& played) {
  UIController& flow = *UIController::instance;
  if (played.bossLevel && played.win) return Stop("a star level was won: the star-level win screen is not built yet");
  if (played.win) {
    const ui::Canvas_Win& win = *flow.m_Win;
    if (Shown(*win.m_ChestRoomButton)) return Stop("three keys lead to the chest room, which is not built yet");
    if (Shown(*win.m_StarLevelButton)) return Stop("a star level is due: the star-level screens are not built yet");
    if (Shown(*win.m_NextLevelButton)) {
      if (!TapShown(RectOf(*win.m_NextLevelButton), "next-level button")) return false;
    } else if (Shown(*win.m_NoNeedButton)) {
      if (!TapShown(RectOf(*win.m_NoNeedButton), "no-need button")) return false;
    } else {
      return Stop("the win screen shows no way forward");
    }
  } else {
    const ui::Canvas_Lose& lose = *flow.m_Lose;
    if (played.bossLevel) {
      if (!TapShown(RectOf(*lose.m_BossLevelGiveUpButton), "give-up button")) return false;
    } else if (Shown(*lose.m_SkipButton)) {
      // The skip plays a rewarded video to its end first.
      if (!TapShown(RectOf(*lose.m_SkipButton), "skip button") ||
          !StepSeconds(static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds()) + SETTLE_SECONDS))
        return false;
    } else if (!TapShown(RectOf(*lose.m_TryAgainButton), "try-again button")) {
      return false;
    }
  }
  // The black fade sets the next level up; an interstitial may have opened over it.
  if (!StepUntil([] { return !UIController::IsLocked(); }, CONTROLS_SECONDS)) return Stop("the black fade did not end");
  CloseInterstitials();
  return true;
}

}  // namespace quorvin::mox::core
