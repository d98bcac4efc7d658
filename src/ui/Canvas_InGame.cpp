/*
 * Drives the screen shown during a level. SetupLevel fills in the ingredients and the thumbnail,
 * picks the banner and decides whether the shop button is shown. Show(bool) adds the boss
 * announcement, StartTutorial presents the thumbnail, and a watched hint ad runs ShowHint, which
 * reads the level kept in curLevel. m_ShopHidden links SetupLevel to HideShopIfNeeded, so that the
 * shop button slides away once per level.
 */
#include "ui/Canvas_InGame.h"

#include <chrono>
#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/IngredientsUI.h"
#include "ui/LevelThumbnailGenerator.h"
#include "ui/LoseRecipeGauge.h"
#include "ui/ScreenSlide.h"
#include "ui/SkinAccessButton.h"
#include "ui/ValidationButton.h"

namespace quorvin::mox::ui {

using data::DataManager;
using engine::ui::RectTransform;
using nimbrel::localization::LocalizationTools;
using publisher::PimloManager;

namespace {

RectTransform& RectOf(const engine::Component& c) { return *RectTransform::Of(c.gameObject()); }

void PlayButtonSound() { nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::ButtonBubble); }

}  // namespace

void Canvas_InGame::Awake() {
  // Taken before any animation, as SetupLevel puts the thumbnail and the shop button back to these
  // values.
  RectTransform& thumbnail = RectOf(*m_ThumbnailGenerator);
  m_ThumbnailInitialScale = thumbnail.localScale();
  m_ThumbnailInitialPosition = thumbnail.anchoredPosition();
  m_SkinShopInitialPosition = ShopButton().anchoredPosition();

  m_Subscriptions += IngredientDispenserButton::OnIngredientDispenseIntent.Subscribe(
      [this](const data::Ingredient&) { HideShopIfNeeded(); });
  m_Subscriptions += ValidationButton::OnValidationIntent.Subscribe([this] { HideShopIfNeeded(); });
  m_Subscriptions += m_SettingsButton->OnClick.Subscribe([] {
    PlayButtonSound();
    OnSettingsOpenIntent.Raise();
  });
  // The ad's callback can come after the screen has been destroyed, so it holds a Ref and checks
  // it before starting the routine.
  m_Subscriptions += m_hintButton->OnClick.Subscribe([self = engine::Ref<Canvas_InGame>(this)] {
    PlayButtonSound();
    if (PimloManager::instance)
      PimloManager::instance->OnShowAd(HINT_PLACEMENT, [self] {
        if (self) self->StartRoutine(self->ShowHint());
      });
  });
}

RectTransform& Canvas_InGame::ShopButton() const { return RectOf(*m_SkinAccessButton); }

void Canvas_InGame::Initialize() { m_SkinAccessButton->Initialize(); }

void Canvas_InGame::Show() {
  BaseCanvas::Show();
  if (PimloManager::instance) PimloManager::instance->CheckAdReady(HINT_PLACEMENT, &m_hintButton->gameObject());
  // Hide leaves the raycaster as it is, so touches switched off earlier come back here.
  EnableInputs(true);
}

void Canvas_InGame::Hide() {
  BaseCanvas::Hide();
  m_RecipeGaugeColumns->gameObject().SetActive(false);
}

void Canvas_InGame::Show(bool isBossLevel) {
  Show();
  if (!isBossLevel) return;
  // Both tweens are queued at once on the same scale, so the second delay must outlast the first
  // tween: growth runs from 0.5 to 0.8 seconds, shrinking from 2.5 to 2.75. SetupLevel has to come
  // before, as it sets the scale to zero.
  engine::TransformTweens::Scale(*m_RushHour, engine::Vec3::One(), 0.3f).SetEase(engine::Ease::OutBack).SetDelay(0.5f);
  engine::TransformTweens::Scale(*m_RushHour, {0, 0, 0}, 0.25f).SetEase(engine::Ease::Linear).SetDelay(2.5f);
}

void Canvas_InGame::SetupLevel(const data::Level& l, bool isRetry, bool isBossLevel, bool isTutorialLevel,
                               bool isIceCubeTutorial) {
  data::PlayerData& record = DataManager::PlayerData();
  if (PimloManager* pimlo = PimloManager::instance) {
    pimlo->OnTjCustom("self_Start", "level", std::to_string(record.Level));
    pimlo->OnTjCustom("self_Start", "start", "1");
  }
  record.dateTime = std::chrono::floor<std::chrono::microseconds>(engine::Device::Now());
  record.Save();

  m_RecipeGaugeColumns->gameObject().SetActive(false);
  curLevel = l;
  m_IngredientsUI->SetupIngredients(*l.GetUIIngredients(), isIceCubeTutorial);
  m_ThumbnailGenerator->SetupLevel(l, isRetry);
  // On level 0 the thumbnail and the match panel keep their state; on other levels the thumbnail
  // returns to its own place and grows in.
  if (record.Level != 0) {
    RectTransform& thumbnail = RectOf(*m_ThumbnailGenerator);
    thumbnail.SetAnchoredPosition(m_ThumbnailInitialPosition);
    thumbnail.SetLocalScale({0, 0, 0});
    engine::TransformTweens::Scale(thumbnail, m_ThumbnailInitialScale, 0.25f);
    m_MatchThis->gameObject().SetActive(false);
  }

  m_RushHour->SetLocalScale({0, 0, 0});

  RectTransform& shop = ShopButton();
  engine::Tweens::Kill(&shop.gameObject());  // a slide still running would hide it again
  // A boss level is finished in this branch; the lines after it set up ordinary and tutorial
  // levels. Marking the shop hidden stops HideShopIfNeeded from sliding an inactive button.
  if (isBossLevel) {
    shop.gameObject().SetActive(false);
    m_ShopHidden = true;
    m_TopBannerBoss->SetActive(true);
    m_TopBannerNormal->SetActive(false);
    m_BossLevelText->SetText(record.DisplayedBossLevel());
    return;
  }
  if (isTutorialLevel) {
    shop.gameObject().SetActive(false);
    m_ShopHidden = true;
  } else {
    shop.SetAnchoredPosition(m_SkinShopInitialPosition);
    shop.gameObject().SetActive(true);
    m_ShopHidden = false;
  }
  m_SettingsButton->gameObject().SetActive(!isTutorialLevel);
  m_Keys->SetActive(!isTutorialLevel);
  m_TopBannerBoss->SetActive(false);
  m_TopBannerNormal->SetActive(true);
  // Parity picks the colour: level 4 is green, level 5 pink.
  m_TopBannerGreen->SetActive(record.Level % 2 == 0);
  m_TopBannerPink->SetActive(record.Level % 2 != 0);
  LocalizationTools::Localize(*m_LevelText, LEVEL_TEXT_ID, {"X", record.DisplayedLevel()});
}

void Canvas_InGame::HideShopIfNeeded() {
  if (m_ShopHidden) return;
  ScreenSlide::SlideOut(ShopButton(), SlideSide::Left, 0.3f);
  m_ShopHidden = true;
}

void Canvas_InGame::StartTutorial() { StartRoutine(Co_MatchThis()); }

// The steps run by the clock: 0.3 seconds with nothing to see, 1.95 that include 0.75 of growth,
// then 0.9 for the way back, 3.15 in all. The waits are not tied to the tweens, so a changed
// duration needs its wait changed too.
engine::Routine Canvas_InGame::Co_MatchThis() {
  if (PimloManager::instance && PimloManager::instance->GetChannel()) DataManager::PlayerData().GetCurrency();
  engine::GameObject* hint = &m_hintButton->gameObject();
  hint->SetActive(false);
  m_MatchThis->gameObject().SetActive(true);
  m_MatchThis->SetAlpha(1);
  m_MatchThisText->SetLocalScale({0, 0, 0});

  // Stopped first: a stopped loop puts the rotation back, which would undo the move below.
  m_ThumbnailGenerator->StopLoop();
  engine::Transform& thumbnail = m_ThumbnailGenerator->transform();
  // The pose to return to has to be read before the setters below change it; ToDestination gets it
  // later.
  const engine::Vec3 scale = thumbnail.localScale();
  const engine::Vec3 position = thumbnail.position();
  const engine::Quat rotation = thumbnail.rotation();
  thumbnail.SetLocalScale({0, 0, 0});
  thumbnail.SetPosition(m_MatchThisThumbnailTransform->position());
  thumbnail.SetRotation(m_MatchThisThumbnailTransform->rotation());
  co_await engine::WaitForSeconds{0.3f};

  engine::TransformTweens::Scale(thumbnail, m_MatchThisThumbnailTransform->localScale(), 0.75f)
      .SetEase(engine::Ease::OutBack);
  m_MatchThisText->gameObject().SetActive(true);
  engine::TransformTweens::Scale(*m_MatchThisText, engine::Vec3::One(), 0.75f).SetEase(engine::Ease::OutBack);
  co_await engine::WaitForSeconds{1.95f};

  m_ThumbnailGenerator->ToDestination(rotation, scale, position, 0.9f);
  engine::ui::UiTweens::Fade(*m_MatchThis, 0, 0.9f).OnComplete([hint] { hint->SetActive(true); });
  m_MatchThisText->gameObject().SetActive(false);
  // As long as the flight and the fade, so the panel is switched off once transparent and the loop
  // starts with the thumbnail back in place.
  co_await engine::WaitForSeconds{0.9f};

  m_MatchThis->gameObject().SetActive(false);
  m_ThumbnailGenerator->StartLoop();
}

engine::Routine Canvas_InGame::ShowHint() {
  engine::GameObject& panel = m_RecipeGaugeColumns->gameObject();
  panel.SetActive(true);
  // Held in the routine, since SetupLevel may replace curLevel during the wait below.
  const data::IngredientProportions targets = curLevel.GetTargetProportions();
  // Four or more targets open the second column, with a padding of 23 on both sides; up to three
  // use one column with 100 and 140.
  const bool twoColumns = targets.size() > 3;
  m_RecipeGaugeColumns->transform().GetChild(1)->gameObject().SetActive(twoColumns);
  engine::ui::Padding padding = m_RecipeGaugeColumns->padding();
  padding.left = twoColumns ? 23.0f : 100.0f;
  padding.right = twoColumns ? 23.0f : 140.0f;
  m_RecipeGaugeColumns->SetPadding(padding);
  std::vector<LoseRecipeGauge*> gauges = panel.GetComponentsInChildren<LoseRecipeGauge>();
  for (LoseRecipeGauge* gauge : gauges) gauge->Hide();
  co_await engine::EndOfFrame{};  // the bars have their widths once the layout has run

  std::size_t i = 0;
  for (const auto& [ingredient, share] : targets) {
    // Targets beyond the gauges at hand are left out, which keeps the index in range; gauges
    // beyond the targets stay hidden.
    if (i == gauges.size()) break;
    gauges[i++]->ShowAnimate(*ingredient, share);
  }
}

}  // namespace quorvin::mox::ui
