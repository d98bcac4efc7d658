/*
 * Plays the whole sequence after a failed validation and turns the player's choice into a static
 * event. Lose does the work as one routine: it puts every piece back to its start, fades the
 * background in, moves the cup and target drink into place, runs the gauges in turn, counts the
 * match up and then reveals two of the four buttons. Awake wires the buttons. Retry and give-up
 * raise their event at once, while skip and boss retry go through WatchAd and raise theirs from
 * the ad callback. The target, poured and gauge containers are shared between runs, so one
 * sequence has to end before the next starts.
 */
#include "ui/Canvas_Lose.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/PlayerDataRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/LevelPlayTime.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using data::DataManager;
using engine::Vec3;
using engine::WaitForSeconds;
using nimbrel::tweening::TweenLoop;
using publisher::PimloManager;

namespace {

constexpr const char* LOAD_MSG = "load_msg";

PimloManager* Pimlo() { return PimloManager::instance; }

// The level text must begin with a number: std::stoi turns "12" into 12 and throws when there are
// no leading digits.
int DisplayedLevel() { return std::stoi(DataManager::PlayerData().DisplayedLevel()); }

// Gives null for a button without a loop, so callers test the result first.
TweenLoop* LoopOf(const engine::Component& button) { return button.gameObject().GetComponent<TweenLoop>(); }

}  // namespace

void Canvas_Lose::CheckReferences() const {
  // Storing each pointer as const void* lets one loop check members of unrelated types. Table
  // order decides which name is reported when several are unset.
  const struct {
    const void* reference;
    const char* name;
  } references[] = {{m_Background, "m_Background"},
                    {m_InGameCup, "m_InGameCup"},
                    {m_Cup, "m_Cup"},
                    {m_OriginCup, "m_OriginCup"},
                    {m_TargetCup, "m_TargetCup"},
                    {m_OriginalThumbnail, "m_OriginalThumbnail"},
                    {m_CopyThumbnail, "m_CopyThumbnail"},
                    {m_TargetThumbnail, "m_TargetThumbnail"},
                    {m_AccuracyText, "m_AccuracyText"},
                    {m_RecipeGaugeColumns, "m_RecipeGaugeColumns"},
                    {m_SkipButton, "m_SkipButton"},
                    {m_TryAgainButton, "m_TryAgainButton"},
                    {m_BossLevelRetryButton, "m_BossLevelRetryButton"},
                    {m_BossLevelGiveUpButton, "m_BossLevelGiveUpButton"}};
  for (const auto& r : references)
    if (!r.reference) throw std::logic_error(std::string("[Canvas_Lose] ") + r.name + " is not set");
}

void Canvas_Lose::Awake() {
  m_Subscriptions += m_TryAgainButton->OnClick.Subscribe([] {
    if (PimloManager* pimlo = Pimlo()) {
      pimlo->OnHideMSG(LOAD_MSG);
      pimlo->OnShowAdPlaqueNoOppo("game_fail", DisplayedLevel());
    }
    // Raised outside the publisher check, so a retry works without a publisher manager too.
    OnRetryIntent.Raise();
  });
  m_Subscriptions += m_SkipButton->OnPointerClickEvent.Subscribe([this] { WatchAd(false); });
  m_Subscriptions += m_BossLevelGiveUpButton->OnClick.Subscribe([] {
    if (PimloManager* pimlo = Pimlo()) {
      // The stored boss level counts from zero: 0 is reported as 1.
      pimlo->OnShowAdPlaque("activity_fail", DataManager::PlayerData().BossLevel + 1);
      pimlo->OnHideMSG(LOAD_MSG);
    }
    OnBossLevelGiveUpIntent.Raise();
  });
  m_Subscriptions += m_BossLevelRetryButton->OnPointerClickEvent.Subscribe([this] { WatchAd(true); });
}

void Canvas_Lose::SetupLevel(const data::Level& l, bool isRetry) { m_CopyThumbnail->SetupLevel(l, isRetry); }

void Canvas_Lose::UpdateAccuracyText(float accuracy) {
  // Rounding down means a percentage appears only once it is reached: 72.9 reads as 72, and 99.9
  // does not yet read as 100.
  nimbrel::localization::LocalizationTools::Localize(*m_AccuracyText, MATCH_TEXT_ID,
                                                     {"X", std::to_string(static_cast<int>(std::floor(accuracy)))});
}

// Hides the native message, then asks for the ad that belongs to the choice. The level moves on
// only when the manager runs the callback. Both callbacks capture nothing and fetch the player
// record when they run, so they do not depend on this canvas still existing.
void Canvas_Lose::WatchAd(bool isBossAd) {
  PimloManager* pimlo = Pimlo();
  if (!pimlo) return;
  pimlo->OnHideMSG(LOAD_MSG);
  m_IsBossAd = isBossAd;
  if (isBossAd) {
    pimlo->OnShowAd("level_fail_mfzs", [] { OnBossLevelRetried.Raise(); });
    return;
  }
  // The skip moves the level on directly: no star level falls due, and the record is written at its next save.
  pimlo->OnShowAd("pass_mfzs", [] {
    data::PlayerData& record = DataManager::PlayerData();
    record.Level = data::PlayerDataRules::AdvanceLevel(record.Level, 1);  // held at the last level number
    OnLevelSkipped.Raise();
  });
}

engine::Routine Canvas_Lose::Lose(const data::Level& level, float grade,
                                  const data::IngredientProportions& userProportions, bool isBossLevel) {
  // Everything at its start.
  level.GetTargetProportions(m_Targets);
  // Copied because the gauge loop looks amounts up after several waits, when the caller's object
  // may be gone.
  m_Poured = userProportions;
  const data::IngredientProportions& targets = m_Targets;
  const int n = static_cast<int>(targets.size());
  // Three targets still fit the first column; a fourth opens the second.
  const bool twoColumns = n > 3;
  Show();
  m_Background->SetAlpha(0);
  // Starts where the in-game cup stands on screen but keeps its own z, so its depth does not
  // change.
  m_Cup->SetPosition({m_InGameCup->position().x, m_InGameCup->position().y, m_Cup->position().z});
  m_Cup->SetLocalScale(m_OriginCup->localScale() * UIController::ExpandFactor());
  // The common base type lets both kinds of button share one reset. All four go to zero scale, and
  // the two that do not fit this level type stay there.
  for (engine::Component* button : std::initializer_list<engine::Component*>{
           m_SkipButton, m_TryAgainButton, m_BossLevelRetryButton, m_BossLevelGiveUpButton}) {
    if (TweenLoop* loop = LoopOf(*button)) loop->StopLoop();  // first: a stopped loop puts its scale back
    button->transform().SetLocalScale({0, 0, 0});
  }
  m_AccuracyText->transform().SetLocalScale({0, 0, 0});
  m_CopyThumbnail->SetupCopy(*m_OriginalThumbnail);
  PimloManager* pimlo = Pimlo();
  if (pimlo) {
    pimlo->CheckAdReady("pass_mfzs", &m_SkipButton->gameObject());
    pimlo->CheckAdReady("level_fail_mfzs", &m_BossLevelRetryButton->gameObject());
    pimlo->OnShowMSG(LOAD_MSG);
    const std::string displayedLevel = DataManager::PlayerData().DisplayedLevel();
    pimlo->OnTjCustom("self_InGame", "level", displayedLevel);
    pimlo->OnTjCustom("self_InGame", "result", "1");
    pimlo->OnShowAdPlaqueOppo("game_fail", std::stoi(displayedLevel));
    pimlo->OnTjCustom("self_InGame", "time", std::to_string(LevelPlayTime::ReportedSeconds()));
  }
  m_RecipeGaugeColumns->transform().GetChild(1)->gameObject().SetActive(twoColumns);
  engine::ui::Padding padding = m_RecipeGaugeColumns->padding();
  // Two columns need the width, so the side padding shrinks to 23; a single column gets 100 on the
  // left and 140 on the right.
  padding.left = twoColumns ? 23.0f : 100.0f;
  padding.right = twoColumns ? 23.0f : 140.0f;
  m_RecipeGaugeColumns->SetPadding(padding);
  std::vector<LoseRecipeGauge*>& gauges = m_Gauges;
  gauges.clear();
  m_RecipeGaugeColumns->gameObject().ForEachComponentInChildren<LoseRecipeGauge>([&](LoseRecipeGauge& g) { gauges.push_back(&g); });
  // Hides every gauge, including those a longer recipe used last time. With two targets, only the
  // first two are animated again.
  for (LoseRecipeGauge* gauge : gauges) gauge->Hide();
  engine::ui::UiTweens::Fade(*m_Background, 1, 0.5f).SetEase(engine::Ease::Linear);
  // Matches the fade's length, so OnFadeCompleted is raised as the background becomes opaque.
  co_await WaitForSeconds{0.5f};

  // The cup and the target drink take their places.
  OnFadeCompleted.Raise();
  engine::TransformTweens::Move(*m_Cup, m_TargetCup->position(), 1).SetEase(engine::Ease::Linear);
  engine::TransformTweens::Scale(*m_Cup, m_TargetCup->localScale(), 1).SetEase(engine::Ease::Linear);
  m_CopyThumbnail->ToLoseMode(*m_TargetThumbnail, 1);
  // The cup's move, its scaling and the thumbnail's change all take this same second.
  co_await WaitForSeconds{1};

  // One gauge after the other; a level never has more target ingredients than gauges.
  std::size_t i = 0;
  for (const auto& [ingredient, share] : targets) {
    if (i == gauges.size()) break;
    // A target ingredient without an entry counts as 0 poured.
    const float* poured = m_Poured.Find(ingredient);
    co_await gauges[i++]->Animate(*ingredient, share, poured ? *poured : 0.0f, twoColumns);
  }

  // Here i is the number of gauges that were animated, so unused ones do not blink.
  for (std::size_t g = 0; g < i; ++g) gauges[g]->Blink();
  engine::TransformTweens::Scale(m_AccuracyText->transform(), Vec3::One(), 0.4f).SetEase(engine::Ease::OutBack);
  UpdateAccuracyText(0);
  co_await WaitForSeconds{0.4f};

  // The match counts up.
  for (float accuracy = 0; accuracy < grade; accuracy += engine::Time::DeltaTime() * COUNT_SPEED) {
    UpdateAccuracyText(accuracy);
    co_await engine::NextFrame{};
  }
  // The loop stops short of the grade, so the exact value is written last.
  UpdateAccuracyText(grade);

  // The ways on.
  PointerUpDownButton& first = isBossLevel ? *m_BossLevelRetryButton : *m_SkipButton;
  engine::Component& second = isBossLevel ? static_cast<engine::Component&>(*m_BossLevelGiveUpButton)
                                          : static_cast<engine::Component&>(*m_TryAgainButton);
  engine::TransformTweens::Scale(first.transform(), Vec3::One(), 0.3f);
  co_await WaitForSeconds{0.3f};
  // The loop drives the button's scale as well, so it starts only after the pop-in has finished.
  if (TweenLoop* loop = LoopOf(first)) loop->StartLoop();
  // Together with the 0.3 seconds above, the second choice begins to appear 0.8 seconds after the
  // ad button.
  co_await WaitForSeconds{0.5f};
  engine::TransformTweens::Scale(second.transform(), Vec3::One(), 0.3f);
  co_await WaitForSeconds{0.3f};
}

}  // namespace quorvin::mox::ui
