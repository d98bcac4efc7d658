#include "core/AutoPlayer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/PourPlan.h"
#include "sdk/publisher/PublisherSdk.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_Win.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"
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
constexpr float SHOP_SECONDS = 2;
constexpr float ROULETTE_SECONDS = 6;  // 16 highlights and the unlock take under 4 s
constexpr int SWIPE_FRAMES = 3;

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

AutoPlayer::AutoPlayer(engine::ui::UiHeadlessDriver& driver, long maxFrames, bool shopper)
    : m_Driver(driver), m_MaxFrames(maxFrames), m_Shopper(shopper) {}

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
  double start = engine::Time::GameTime();
  if (!WaitForLevel() || !LeaveHomeScreen() || !WaitForControls()) return std::nullopt;
  if (m_Shopper) {
    if (!BuyRoulette()) return std::nullopt;
    start = engine::Time::GameTime();  // the level starts again once the shop closes
  }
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

bool AutoPlayer::BuyRoulette() {
  UIController& flow = *UIController::instance;
  const ui::SkinAccessButton& access = *flow.m_InGame->m_SkinAccessButton;
  data::PlayerData& record = DataManager::PlayerData();
  ui::SkinPage* page = nullptr;
  for (ui::SkinPage* p : engine::Scene::Current()->FindObjectsOfType<ui::SkinPage>()) {
    const auto method = p->UnlockMethod();
    const bool paid =
        method == data::SkinUnlockMethod::RouletteCheap || method == data::SkinUnlockMethod::RouletteExpensive;
    // Every skin owned, the price is out of reach.
    if (paid && record.HasEnoughCurrency(p->GetNextSkinPrice()) &&
        (!page || p->GetNextSkinPrice() < page->GetNextSkinPrice()))
      page = p;
  }
  if (!page || !access.gameObject().activeInHierarchy()) return true;

  ui::Canvas_SkinMenu& shop = *flow.m_Skins;
  if (!Tap(RectTransform::Ensure(access.gameObject()))) return false;
  if (!shop.GetCanvas().enabled()) return Stop("the shop button did not open the shop");
  if (!StepSeconds(ui::Canvas_SkinMenu::SLIDE_DURATION + 0.1f)) return false;
  ui::SkinScrollRect& roll = *shop.m_PageRoll;
  const int pageIndex = page->transform().GetSiblingIndex();
  for (int swipes = 0; roll.CurrentPage() < pageIndex; ++swipes) {
    if (swipes == roll.PageCount()) return Stop("the shop's pages did not turn");
    if (!Swipe(RectTransform::Ensure(roll.gameObject()))) return false;
  }

  const std::size_t owned = record.UnlockedSkins.size();
  const int price = page->GetNextSkinPrice();
  if (!Tap(RectTransform::Ensure(page->m_UnlockButton->gameObject()))) return false;
  auto won = [&] { return record.UnlockedSkins.size() > owned && !UIController::IsLocked(); };
  if (!StepUntil(won, ROULETTE_SECONDS)) return Stop("the roulette did not unlock a skin");
  if (m_Report) m_Report->Screen({"shop", -price, 0, record.UnlockedSkins.back()});

  if (!Tap(RectTransform::Ensure(shop.m_CloseButton->gameObject()))) return false;
  auto back = [&] { return !shop.GetCanvas().enabled() && flow.m_InGame->GetCanvas().enabled(); };
  if (!StepUntil(back, SHOP_SECONDS)) return Stop("the shop's close button did not lead back");
  // The level starts again: its opening moves (the ice cube's button growing in) play out first.
  return CloseInterstitials() && WaitForControls() && StepSeconds(SETTLE_SECONDS);
}

// A player closes a full-screen ad as soon as it shows.
bool AutoPlayer::CloseInterstitials() {
  if (!Step()) return false;
  std::vector<std::string> shown;
  for (const sdk::publisher::ShownAd& ad : sdk::publisher::PublisherSdk::Shown())
    if (ad.kind == sdk::publisher::PlacementKind::Interstitial) shown.emplace_back(ad.name);
  for (const std::string& name : shown) sdk::publisher::PublisherSdk::Dismiss(name);
  return Step();
}

// A quick fling to the next page.
bool AutoPlayer::Swipe(const RectTransform& area) {
  const engine::Vec2 from = m_Driver.ScreenPointOf(area);
  const engine::Vec2 to = from - engine::Vec2{from.x * 0.4f, 0};  // a fifth of the screen: the roll is centred
  m_Driver.PressAt(from);
  if (!Step()) return false;
  for (int i = 1; i <= SWIPE_FRAMES; ++i) {
    m_Driver.MoveTo(engine::Vec2::Lerp(from, to, static_cast<float>(i) / SWIPE_FRAMES));
    if (!Step()) return false;
  }
  m_Driver.ReleaseAt(to);
  return StepSeconds(ui::SkinScrollRect::SNAP_DURATION + 0.1f);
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
  return StepUntil([&game] { return !game.IsValidating(); }, VALIDATION_SECONDS) || Stop("the validation did not end");
}

bool AutoPlayer::TapShown(const RectTransform& button, const char* what) {
  return Tap(button) || Stop(std::string("the ") + what + " did not answer");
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
  return CloseInterstitials();
}

}  // namespace quorvin::mox::core
