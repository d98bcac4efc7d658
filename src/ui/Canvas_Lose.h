#pragma once
#include "data/Level.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The screen after a failed validation: the target drink again, one gauge per target ingredient
// against what was poured, the match counted up to the grade, and the ways on: skip or try again
// after a normal level, retry or give up after a boss sub-level. It only raises the choice.
class Canvas_Lose final : public BaseCanvas {
 public:
  static inline engine::Event<> OnFadeCompleted;
  static inline engine::Event<> OnRetryIntent;
  static inline engine::Event<> OnBossLevelGiveUpIntent;
  static inline engine::Event<> OnLevelSkipped;
  static inline engine::Event<> OnBossLevelRetried;

  static constexpr const char* MATCH_TEXT_ID = "UI/Lose/MatchX";
  // Percentage points a second of the match count.
  static constexpr float COUNT_SPEED = 50;

  engine::ui::CanvasGroup* m_Background = nullptr;
  engine::Transform* m_InGameCup = nullptr;
  engine::ui::RectTransform* m_Cup = nullptr;
  engine::ui::RectTransform* m_OriginCup = nullptr;
  engine::ui::RectTransform* m_TargetCup = nullptr;
  LevelThumbnailGenerator* m_OriginalThumbnail = nullptr;
  LevelThumbnailGenerator* m_CopyThumbnail = nullptr;
  engine::ui::RectTransform* m_TargetThumbnail = nullptr;
  engine::ui::Label* m_AccuracyText = nullptr;
  engine::ui::HorizontalLayoutGroup* m_RecipeGaugeColumns = nullptr;  // child 1 is the second column
  PointerUpDownButton* m_SkipButton = nullptr;                        // carries a TweenLoop
  engine::ui::Button* m_TryAgainButton = nullptr;
  PointerUpDownButton* m_BossLevelRetryButton = nullptr;  // carries a TweenLoop
  engine::ui::Button* m_BossLevelGiveUpButton = nullptr;
  bool m_IsBossAd = false;

  // Throws std::logic_error naming the first reference that is not set.
  void CheckReferences() const;
  void SetupLevel(const data::Level& l, bool isRetry);
  // The whole sequence; the grade is 0-100 and the proportions hold every target ingredient.
  // The level and the proportions are read before the first wait.
  engine::Routine Lose(const data::Level& level, float grade, const data::IngredientProportions& userProportions,
                       bool isBossLevel);

 protected:
  void Awake() override;

 private:
  void UpdateAccuracyText(float accuracy);
  void WatchAd(bool isBossAd);

  engine::SubscriptionBag m_Subscriptions;
  // Kept from one sequence to the next, so a lose allocates nothing once warm.
  data::IngredientProportions m_Targets;
  data::IngredientProportions m_Poured;
  std::vector<LoseRecipeGauge*> m_Gauges;
};

}  // namespace quorvin::mox::ui
