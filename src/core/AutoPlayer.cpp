#include "core/AutoPlayer.h"

#include <cmath>
#include <string>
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
#include "engine/render/Screen.h"
#include "gameplay/PowerupBubble.h"
#include "sdk/publisher/PublisherSdk.h"
#include "sdk/publisher/StandInAdPresenter.h"
#include "ui/Canvas_ChestRoom.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Lose.h"
#include "ui/Canvas_Main.h"
#include "ui/Canvas_MysteryCup.h"
#include "ui/Canvas_SkinMenu.h"
#include "ui/Canvas_StarLevelPresentation.h"
#include "ui/Canvas_StarLevelWin.h"
#include "ui/ChestRoomButton.h"
#include "ui/StarRewardProgression.h"
#include "ui/Canvas_Win.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/SkinAccessButton.h"
#include "ui/SkinPage.h"
#include "ui/SkinScrollRect.h"
#include "ui/TutorialManager.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"
#include "ui/ValidationButton.h"

namespace quorvin::mox::core {

using data::DataManager;
using engine::ui::RectTransform;
using ui::TutorialManager;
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
// The longest a tutorial leaves its arrow away: its first step's delay, a roulette and its unlock.
constexpr float TUTORIAL_ARROW_SECONDS = 10;
constexpr float TUTORIAL_STEP_SECONDS = 20;  // a full cup at the slowest rate, and a margin
constexpr int BUBBLE_FINGER = 1;
constexpr float BUBBLE_MARGIN = 0.08f;  // of the screen's width: bubbles still entering or leaving
constexpr float BOSS_POUR_LEAD = 0.9f;    // world units before the nozzle where pouring starts
constexpr float SCREEN_SECONDS = 10;     // a screen's entrance, or a transition with its fade
constexpr float OFFER_SECONDS = 4;       // the chest room's offers after a batch of keys
constexpr int MAX_SCREENS_BETWEEN_LEVELS = 16;

bool ScreenShown(ui::BaseCanvas* screen) { return screen && screen->GetCanvas().enabled(); }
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
  if (m_FrameWatcher && !m_FrameWatcher()) return Stop(WATCHER_STOP);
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

bool AutoPlayer::ReachControls() {
  return LeaveHomeScreen() && PassScreensBetweenLevels() && WaitForLevel() && WaitForControls();
}

std::optional<LevelReport> AutoPlayer::PlayLevel() {
  double start = engine::Time::GameTime();
  if (!ReachControls()) return std::nullopt;
  bool poured = false;
  if (TutorialManager::IsTutorialActive()) {
    if (!FollowTutorial(poured) || !WaitForControls()) return std::nullopt;
    if (!poured) start = engine::Time::GameTime();  // the shop's tutorial set the level up again
  }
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

  // A boss cup rides the belt under the nozzle and on: three fifths of a cup, poured as it passes, keeps the
  // drink's proportions within the time it spends there.
  if (report.bossLevel && !WaitForBossCup()) return std::nullopt;
  if (!poured && !PourThePlan(level, report.bossLevel ? Cup::CAPACITY * 3 / 5 : Cup::CAPACITY)) return std::nullopt;
  if (!StepSeconds(SETTLE_SECONDS)) return std::nullopt;
  MarkVisitStart();  // a star-level win pays within the validation
  if (!Validate()) return std::nullopt;

  const Validation& v = *game.LastValidation();
  report.nearestRecipe = v.nearestFluidRecipe ? v.nearestFluidRecipe->name : "";
  const auto& catalog = DataManager::AllIngredients();
  for (std::size_t i = 0; i < v.inCup.size(); ++i)
    if (v.inCup[i] > 0) report.inCup[catalog[i]->name] = v.inCup[i];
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

bool AutoPlayer::PourThePlan(const data::Level& level, int capacity) {
  const ScoreComputation::PieceCounts plan = PourPlan::For(level, capacity);
  const auto lineUp = level.GetUIIngredients();
  for (const data::Ingredient* ingredient : *lineUp) {
    auto it = plan.find(ingredient);
    if (it != plan.end() && it->second > 0 && !Pour(*ingredient, it->second)) return false;
  }
  return true;
}

bool AutoPlayer::WaitForLevel() {
  auto setUp = [] { return GameController::instance && GameController::instance->ActiveLevel(); };
  return StepUntil(setUp, START_SECONDS) || Stop("no level was set up");
}

// A tutorial's exclusive lock leaves the element it points at touchable: the player follows it.
bool AutoPlayer::WaitUntilUnlocked(float maxSeconds) {
  auto unlocked = [] {
    return !UIController::IsLockedExcept(TutorialManager::EXCLUSIVE_LOCK) && !GameController::instance->IsValidating();
  };
  return StepUntil(unlocked, maxSeconds) || Stop("the screens stayed locked");
}

bool AutoPlayer::LeaveHomeScreen() {
  // The scene's first frame sets the level up, or starts the fade to a pending star level.
  auto started = [] {
    const GameController* game = GameController::instance;
    return game && (game->ActiveLevel() || UIController::IsLocked());
  };
  if (!StepUntil(started, START_SECONDS)) return Stop("the game never started");
  if (!m_VisitCounted) MarkVisitStart();  // what a screen pays is counted from the player's start
  ui::Canvas_Main* home = UIController::instance->m_Main;
  if (!home || !home->gameObject().activeInHierarchy()) return true;
  // A start on a star level fades to its presentation beneath the home screen first.
  if (!WaitUntilUnlocked(SCREEN_SECONDS)) return false;
  if (!Tap(RectTransform::Ensure(home->m_Start->gameObject()))) return false;
  return StepUntil([home] { return !home->gameObject().activeInHierarchy(); }, START_SECONDS) ||
         Stop("the home screen's start button did not answer");
}

bool AutoPlayer::PassScreensBetweenLevels() {
  const UIController& flow = *UIController::instance;
  for (int screens = 0; screens < MAX_SCREENS_BETWEEN_LEVELS; ++screens) {
    if (!CloseInterstitials()) return false;
    if (!WaitUntilUnlocked(SCREEN_SECONDS)) return false;
    if (!CloseInterstitials()) return false;
    if (ScreenShown(flow.m_StarLevelPresentation)) {
      if (!Tap(RectTransform::Ensure(flow.m_StarLevelPresentation->m_StartButton->gameObject()))) return false;
      if (!StepUntil([&flow] { return !ScreenShown(flow.m_StarLevelPresentation); }, SCREEN_SECONDS))
        return Stop("the star-level presentation's start button did not answer");
    } else if (ScreenShown(flow.m_StarLevelWin)) {
      const ui::StarRewardProgression& chest = *flow.m_StarLevelWin->m_StarRewardProgressions.back();
      const data::BaseSkin* skin = chest.SkinToUnlock();
      Visit("starwin", skin && skin->Unlocked() ? skin->name : "");
      if (!Tap(RectTransform::Ensure(flow.m_StarLevelWin->m_OKButton->gameObject()))) return false;
      if (!StepUntil([&flow] { return !ScreenShown(flow.m_StarLevelWin); }, SCREEN_SECONDS))
        return Stop("the star-level win's OK button did not answer");
    } else if (ScreenShown(flow.m_ChestRoom)) {
      if (!PlayChestRoom()) return false;
    } else if (ScreenShown(flow.m_MysteryCup)) {
      if (!TakeMysteryCup()) return false;
    } else {
      return true;
    }
  }
  return Stop("the screens between levels never led back to play");
}

bool AutoPlayer::PlayChestRoom() {
  ui::Canvas_ChestRoom& room = *UIController::instance->m_ChestRoom;
  auto closedChest = [&room]() -> ui::ChestRoomButton* {
    for (ui::ChestRoomButton* chest : room.Buttons())
      if (!chest->Claimed()) return chest;
    return nullptr;
  };
  while (ScreenShown(&room)) {
    if (!WaitUntilUnlocked(SCREEN_SECONDS)) return false;
    if (room.KeysLeft() > 0 && closedChest()) {
      if (!Tap(RectTransform::Ensure(closedChest()->gameObject()))) return false;
      continue;
    }
    const ui::PointerUpDownButton& next = *room.m_NextButton;
    const ui::PointerUpDownButton& watch = *room.m_WatchAdButton;
    const engine::ui::Button& noThanks = *room.m_NoThanksButton;
    const bool watching = m_WatchesRewardedOffers;
    auto offered = [&] { return Shown(next) || Shown(noThanks) || (watching && Shown(watch)); };
    if (!StepUntil(offered, OFFER_SECONDS)) return Stop("the chest room offered no way on");
    if (Shown(next) || Shown(noThanks)) {
      if (!Tap(Shown(next) ? RectOf(next) : RectOf(noThanks))) return false;
      break;
    }
    const int batch = room.CurrentKeyBatch();
    if (!Tap(RectOf(watch))) return false;
    const float video = static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds());
    if (!StepUntil([&room, batch] { return room.CurrentKeyBatch() > batch; }, video + SCREEN_SECONDS))
      return Stop("the chest room's video brought no keys");
  }
  if (!CloseInterstitials()) return false;
  const data::BaseSkin* prize = room.HasOpenedBestReward() ? room.BestSkinReward() : nullptr;
  Visit("chest", prize ? prize->name : "");
  return StepUntil([&room] { return !ScreenShown(&room); }, SCREEN_SECONDS) || Stop("the chest room did not let the player go");
}

bool AutoPlayer::TakeMysteryCup() {
  ui::Canvas_MysteryCup& cup = *UIController::instance->m_MysteryCup;
  const data::BaseSkin* primary = cup.PrimarySkin();
  const int skinsBefore = static_cast<int>(DataManager::PlayerData().UnlockedSkins.size());
  if (!StepSeconds(ui::Canvas_MysteryCup::POP_DURATION)) return false;
  if (!Tap(RectTransform::Ensure(cup.m_GreatButton->gameObject()))) return false;
  if (!StepSeconds(ui::Canvas_MysteryCup::SLIDE_DURATION + 0.1f)) return false;
  if (ScreenShown(&cup)) {
    engine::GameObject& bonus = cup.m_SecondaryRewardButton->gameObject();
    const bool watch = m_WatchesRewardedOffers && bonus.activeInHierarchy();
    if (!Tap(RectTransform::Ensure(watch ? bonus : cup.m_LoseSecondaryRewardButton->gameObject()))) return false;
    const float video = static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds());
    if (!StepUntil([&cup] { return !ScreenShown(&cup); }, video + SCREEN_SECONDS))
      return Stop("the mystery cup did not let the player go");
  }
  if (!CloseInterstitials()) return false;
  // The primary skin came with the screen; a watched bonus one is the newest.
  const auto& owned = DataManager::PlayerData().UnlockedSkins;
  std::string items = primary ? primary->name : "";
  if (static_cast<int>(owned.size()) > skinsBefore) items += (items.empty() ? "" : " ") + owned.back();
  Visit("mystery", items);
  return true;
}

void AutoPlayer::Visit(const std::string& kind, const std::string& item) {
  if (!m_Report) return;
  const data::PlayerData& record = DataManager::PlayerData();
  m_Report->Screen({kind, record.Currency - m_VisitCurrency, record.Keys - m_VisitKeys, item});
  MarkVisitStart();
}

void AutoPlayer::MarkVisitStart() {
  m_VisitCounted = true;
  m_VisitCurrency = DataManager::PlayerData().Currency;
  m_VisitKeys = DataManager::PlayerData().Keys;
}


bool AutoPlayer::WaitForControls() {
  const ui::Canvas_InGame* inGame = UIController::instance->m_InGame;
  auto ready = [inGame] {
    const bool introOver = !inGame->m_MatchThis || !inGame->m_MatchThis->gameObject().activeInHierarchy();
    // A tutorial's exclusive touch locks everything but what it points at.
    return introOver && !UIController::IsLockedExcept(TutorialManager::EXCLUSIVE_LOCK) &&
           !GameController::instance->IsValidating();
  };
  return StepUntil(ready, CONTROLS_SECONDS) || Stop("the in-game screen stayed locked");
}

bool AutoPlayer::FollowTutorial(bool& poured) {
  auto arrowShown = [] { return !TutorialManager::IsTutorialActive() || TutorialManager::ArrowAnchor(); };
  while (TutorialManager::IsTutorialActive()) {
    if (!StepUntil(arrowShown, TUTORIAL_ARROW_SECONDS)) return Stop("the tutorial showed no arrow");
    engine::Transform* anchor = TutorialManager::ArrowAnchor();
    if (!anchor) break;
    // An arrow's anchor stands on what it points at.
    engine::Transform* target = anchor->parent();
    if (!target) return Stop("the tutorial's arrow points at nothing to touch");
    if (target->gameObject().GetComponent<ui::ValidationButton>()) {
      poured = true;
      return true;
    }
    RectTransform& rect = RectTransform::Ensure(target->gameObject());
    if (auto* dispenser = target->gameObject().GetComponent<ui::IngredientDispenserButton>()) {
      // The press puts the arrow away; the step ends when the dispenser has poured its count.
      m_Driver.PressOn(rect);
      const bool done = StepUntil([dispenser] { return !dispenser->PendingTutorial(); }, TUTORIAL_STEP_SECONDS);
      m_Driver.ReleaseOn(rect);
      if (!Step()) return false;
      if (!done) return Stop("holding the button the tutorial points at did not end its step");
      continue;
    }
    if (!Tap(rect) || !CloseInterstitials()) return false;
    auto movedOn = [anchor] { return TutorialManager::ArrowAnchor() != anchor; };
    if (!StepUntil(movedOn, TUTORIAL_STEP_SECONDS)) return Stop("the tutorial's arrow stayed where it was tapped");
  }
  return true;
}

bool AutoPlayer::WaitForBossCup() {
  const GameController& game = *GameController::instance;
  const float nozzleX = game.m_FluidDispenser->transform().position().x;
  auto arriving = [&game, nozzleX] { return game.m_Cup->transform().position().x <= nozzleX + BOSS_POUR_LEAD; };
  return StepUntil(arriving, CONTROLS_SECONDS) || Stop("the boss cup never reached the nozzle");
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

// A player closes a full-screen ad as soon as it shows, with a tap on its close button (a touch
// like any other, so a recording of the run holds it).
bool AutoPlayer::CloseInterstitials() {
  if (!Step()) return false;
  std::vector<std::string> shown;
  for (const sdk::publisher::ShownAd& ad : sdk::publisher::PublisherSdk::Shown())
    if (ad.kind == sdk::publisher::PlacementKind::Interstitial) shown.emplace_back(ad.name);
  const auto* presenter = engine::Scene::Current()->FindObjectOfType<sdk::publisher::StandInAdPresenter>();
  for (const std::string& name : shown) {
    const sdk::publisher::StandInAdView* view = presenter ? presenter->ViewOf(name) : nullptr;
    engine::Transform* close = view && view->root ? view->root->transform().Find("Panel/Close") : nullptr;
    if (!close) return Stop("the " + name + " ad shows no close button");
    if (!Tap(RectTransform::Ensure(close->gameObject()))) return false;
  }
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
  const bool done = StepUntil(
      [&] {
        TapBubbles();
        return poured >= pieces;
      },
      seconds);
  m_Driver.ReleaseOn(rect);
  if (m_BubbleTap) m_Driver.ReleaseAt(*std::exchange(m_BubbleTap, std::nullopt), BUBBLE_FINGER);
  if (!Step()) return false;
  return done || Stop("the " + ingredient.name + " button poured " + std::to_string(poured) + " of " +
                      std::to_string(pieces) + " pieces");
}

// With a second finger, while the first one pours: a key bubble gives its key when touched.
void AutoPlayer::TapBubbles() {
  if (m_BubbleTap) {
    m_Driver.ReleaseAt(*std::exchange(m_BubbleTap, std::nullopt), BUBBLE_FINGER);
    return;
  }
  const auto width = static_cast<float>(engine::Screen::width());
  for (PowerupBubble* bubble : engine::Scene::Current()->FindObjectsOfType<PowerupBubble>()) {
    if (bubble->BubbleType() != PowerupBubble::Type::Key) continue;
    const engine::Vec2 at = m_Driver.ScreenPointOf(RectTransform::Ensure(bubble->gameObject()));
    if (at.x < BUBBLE_MARGIN * width || at.x > (1 - BUBBLE_MARGIN) * width) continue;
    m_Driver.PressAt(at, BUBBLE_FINGER);
    m_BubbleTap = at;
    return;
  }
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
  // A boss level's sub-levels follow one another; the star-level win is left on the way to play.
  if (played.bossLevel && played.win) return true;
  if (played.win) {
    // A full mystery gauge brings its cup over the win screen.
    if (!WaitUntilUnlocked(SCREEN_SECONDS)) return false;
    MarkVisitStart();  // the level's own pay is in its report
    if (ScreenShown(flow.m_MysteryCup) && !TakeMysteryCup()) return false;
    const ui::Canvas_Win& win = *flow.m_Win;
    if (Shown(*win.m_ChestRoomButton)) {
      if (!TapShown(RectOf(*win.m_ChestRoomButton), "chest-room button")) return false;
    } else if (Shown(*win.m_StarLevelButton)) {
      // The star level costs a rewarded video, played to its end.
      if (!TapShown(RectOf(*win.m_StarLevelButton), "star-level button") ||
          !StepUntil([&flow] { return UIController::IsLocked() || ScreenShown(flow.m_StarLevelPresentation); },
                     static_cast<float>(sdk::publisher::PublisherSdk::RewardedSeconds()) + SCREEN_SECONDS))
        return Stop("the star-level button's video led nowhere");
    } else if (Shown(*win.m_NextLevelButton)) {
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
  // The black fade sets the next level up; an interstitial may have opened over it. The next level
  // may start with a tutorial's exclusive touch.
  auto faded = [] { return !UIController::IsLockedExcept(TutorialManager::EXCLUSIVE_LOCK); };
  if (!StepUntil(faded, CONTROLS_SECONDS)) return Stop("the black fade did not end");
  return CloseInterstitials();
}

}  // namespace quorvin::mox::core
