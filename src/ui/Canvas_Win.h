#pragma once
#include <string>
#include <vector>

#include "data/Rank.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The screen after a won normal level: one timed sequence that pays the level's coins, advances
// the star-level gauge by a step, shows the way forward (next level, star level or chest room)
// beside a rewarded offer of four times the coins, and fills the mystery-cup gauge while mystery
// skins remain. Its buttons only raise intents.
class Canvas_Win final : public BaseCanvas {
 public:
  static inline engine::Event<> OnFadeCompleted;
  static inline engine::Event<> OnNextLevelIntent;
  static inline engine::Event<> OnStarLevelIntent;
  static inline engine::Event<> OnChestRoomIntent;
  static inline engine::Event<> OnSecretCup100Percent;
  static inline engine::Event<> OnRateRequested;  // declared for the rating screen; never raised here

  static constexpr const char* LEVEL_TEXT_ID = "UI/InGame/LevelX";
  static constexpr const char* RANK_TEXT_ID = "UI/EndGame/Rank";
  static constexpr int REWARDED_MULTIPLIER = 4;

  engine::ui::CanvasGroup* m_Background = nullptr;
  engine::ui::RectTransform* m_HeaderBanner = nullptr;
  engine::ui::RectTransform* m_LevelClearContainer = nullptr;
  engine::ui::RectTransform* m_LevelClear = nullptr;
  engine::ui::Label* m_LevelText = nullptr;
  engine::ui::RectTransform* m_SecretCupContainer = nullptr;
  engine::ui::Image* m_SecretCupFill = nullptr;
  engine::ui::Label* m_SecretCupFillText = nullptr;
  engine::Color m_SecretCupFillBaseColor = engine::Color::White();
  engine::Color m_SecretCupFillFillingColor = engine::Color::White();
  engine::ui::Label* m_RankText = nullptr;
  engine::ui::Label* m_MoneyGainText = nullptr;  // a rich label: the coin shows as a picture
  engine::Transform* m_InGameCup = nullptr;      // where the cup is seen during play
  engine::ui::RectTransform* m_Cup = nullptr;
  engine::ui::RectTransform* m_OriginCup = nullptr;
  engine::ui::RectTransform* m_TargetCup = nullptr;
  engine::ui::RectTransform* m_StarLevelWidget = nullptr;
  engine::ui::Image* m_StarLevelBarFill = nullptr;
  std::vector<StarWidgetCircle*> m_StarLevelCircles;  // four normal levels, then the star level
  engine::GameObject* m_StarLevelRays = nullptr;
  engine::ui::RectTransform* m_RewardedTransform = nullptr;
  PointerUpDownButton* m_RewardedVideo = nullptr;
  PointerUpDownButton* m_NextLevelButton = nullptr;
  PointerUpDownButton* m_StarLevelButton = nullptr;  // carries a TweenLoop
  PointerUpDownButton* m_ChestRoomButton = nullptr;  // carries a TweenLoop
  engine::ui::Button* m_NoNeedButton = nullptr;

  // Throws std::logic_error naming the first reference that is not set.
  void CheckReferences() const;
  // When the validation starts: the rank, the coins of the win and the level's number.
  void Setup(const data::Rank& rank, int coins);
  // The whole sequence; `levelIndex` is the record's index of the level just won.
  engine::Routine Win(int levelIndex);
  int CurrencyToGain() const { return m_CurrencyToGain; }

 protected:
  void Awake() override;

 private:
  void UpdateSecretCupText(float percent);
  void InitializeStarLevelWidget(int targetLevel);
  void ResetContainers();
  void WatchAd();
  // The record's displayed level as a number, for the publisher's pacing.
  static int DisplayedLevel();

  int m_CurrencyToGain = 0;
  std::string m_MoneyGain;  // the gain's text, kept from level to level
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
