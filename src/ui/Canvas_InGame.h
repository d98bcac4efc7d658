#pragma once

#include "data/Level.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The play HUD over the counter: the target drink, the level banner, the dispenser buttons, trash
// and validate, settings, keys, the shop access and the hint. Its buttons only raise intents; the
// dispenser, the cup and the game controller act on them. A validation's result shows through the
// ValidationPresenter on the same screen.
class Canvas_InGame final : public BaseCanvas {
 public:
  static inline engine::Event<> OnSettingsOpenIntent;
  static constexpr const char* LEVEL_TEXT_ID = "UI/InGame/LevelX";
  static constexpr const char* HINT_PLACEMENT = "mission_mfzs";

  SkinAccessButton* m_SkinAccessButton = nullptr;
  IngredientsUI* m_IngredientsUI = nullptr;
  engine::ui::Button* m_SettingsButton = nullptr;
  engine::GameObject* m_Keys = nullptr;
  engine::GameObject* m_TopBannerNormal = nullptr;
  engine::GameObject* m_TopBannerBoss = nullptr;
  engine::GameObject* m_TopBannerGreen = nullptr;
  engine::GameObject* m_TopBannerPink = nullptr;
  LevelThumbnailGenerator* m_ThumbnailGenerator = nullptr;
  engine::ui::RectTransform* m_MatchThisThumbnailTransform = nullptr;
  engine::ui::CanvasGroup* m_MatchThis = nullptr;
  engine::ui::RectTransform* m_MatchThisText = nullptr;
  engine::ui::Label* m_LevelText = nullptr;
  engine::ui::Label* m_BossLevelText = nullptr;
  engine::ui::RectTransform* m_RushHour = nullptr;
  engine::ui::HorizontalLayoutGroup* m_RecipeGaugeColumns = nullptr;  // child 1 is the second column
  engine::ui::Button* m_hintButton = nullptr;

  void Initialize();
  void SetupLevel(const data::Level& l, bool isRetry, bool isBossLevel, bool isTutorialLevel, bool isIceCubeTutorial);
  void Show() override;
  void Hide() override;
  // The boss variant pops the boss banner in and away again.
  void Show(bool isBossLevel);
  // The first level's introduction of the target drink.
  void StartTutorial();
  engine::Routine Co_MatchThis();
  engine::Routine ShowHint();

 protected:
  void Awake() override;

 private:
  void HideShopIfNeeded();
  engine::ui::RectTransform& ShopButton() const;

  engine::Vec3 m_ThumbnailInitialScale;
  engine::Vec2 m_ThumbnailInitialPosition;
  engine::Vec2 m_SkinShopInitialPosition;
  bool m_ShopHidden = false;
  data::Level curLevel;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
