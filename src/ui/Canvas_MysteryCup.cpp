/*
 * Presents one or two skins in a popup and reports once the player is done with them. SetupAndShow
 * chooses the first panel and counts the skins; the great button calls Next, which slides from the
 * lid to the cup when there are two and completes otherwise. The bonus skin is unlocked only in
 * the ad callback started by WatchAd. Accepting, declining and finishing all end in
 * OnCompletionIntent.
 */
#include "ui/Canvas_MysteryCup.h"

#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/sound/SoundEngine.h"
#include "ui/PointerUpDownButton.h"
#include "ui/ScreenSlide.h"

namespace quorvin::mox::ui {

using data::DataManager;
using publisher::PimloManager;

void Canvas_MysteryCup::Awake() {
  // Kept as the tint's goal, since each show first sets the background's alpha to zero.
  m_BackgroundColor = m_Background->color();
  m_Subscriptions += m_GreatButton->OnPointerClickEvent.Subscribe([this] {
    if (PimloManager* pimlo = PimloManager::instance) pimlo->OnHideMSG(NATIVE_AD);
    Next();
  });
  m_Subscriptions += m_SecondaryRewardButton->OnPointerClickEvent.Subscribe([this] {
    if (PimloManager* pimlo = PimloManager::instance) pimlo->OnHideMSG(NATIVE_AD);
    WatchAd();
  });
  m_Subscriptions += m_LoseSecondaryRewardButton->OnClick.Subscribe([] {
    if (PimloManager* pimlo = PimloManager::instance) {
      pimlo->OnShowAdPlaque(DECLINE_PLACEMENT, std::stoi(DataManager::PlayerData().DisplayedLevel()));
      pimlo->OnHideMSG(NATIVE_AD);
    }
    // Declining completes without unlocking the bonus skin.
    OnCompletionIntent.Raise();
  });
}

void Canvas_MysteryCup::SetupAndShow(const data::BaseSkin* primarySkin, const data::BaseSkin* secondarySkin) {
  BaseCanvas::Show();
  if (PimloManager* pimlo = PimloManager::instance) pimlo->OnShowMSG(NATIVE_AD);
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::SkinUnlocked);

  // Tweens left from an earlier show would go on writing colour and scale over the reset below.
  engine::Tweens::Kill(&m_Background->gameObject());
  engine::Tweens::Kill(&m_MainContentPanel->gameObject());
  m_Background->SetColor(m_BackgroundColor.WithAlpha(0));
  m_MainContentPanel->SetLocalScale({0, 0, 0});
  // Reset before the early return, so an empty show leaves no old count behind for Next.
  m_SkinsToShow = 0;
  if (!primarySkin && !secondarySkin) {
    engine::Log::Warning(
        "[Mystery Cup] Trying to show mystery cup canvas but there's no more skin to show. Hiding instead");
    Hide();
    return;
  }
  // The lid panel opens the popup when there is a primary skin; otherwise the cup panel stands
  // alone from the start.
  m_PrimaryLidPanel->gameObject().SetActive(primarySkin != nullptr);
  m_SecondaryCupPanel->gameObject().SetActive(primarySkin == nullptr);
  if (primarySkin) {
    m_LidSkinImage->SetSprite(m_SkinSprites(*primarySkin));
    ++m_SkinsToShow;
  }
  if (secondarySkin) {
    m_CupSkinImage->SetSprite(m_SkinSprites(*secondarySkin));
    ++m_SkinsToShow;
  }
  engine::ui::UiTweens::Tint(*m_Background, m_BackgroundColor, POP_DURATION);
  engine::TransformTweens::Scale(*m_MainContentPanel, engine::Vec3::One(), POP_DURATION).SetEase(engine::Ease::OutBack);
  m_PrimarySkin = primarySkin;
  m_SecondarySkin = secondarySkin;
}

// Only a count of 2 means the cup is still waiting behind the lid. With 0 or 1 there is no second
// panel, so the popup completes.
void Canvas_MysteryCup::Next() {
  if (m_SkinsToShow != 2) {
    OnCompletionIntent.Raise();
    return;
  }
  PimloManager* pimlo = PimloManager::instance;
  if (pimlo) pimlo->OnShowMSG(NATIVE_AD);
  // Activated before its slide, because SetupAndShow left it off while the lid was showing.
  m_SecondaryCupPanel->gameObject().SetActive(true);
  ScreenSlide::SlideOut(*m_PrimaryLidPanel, SlideSide::Left, SLIDE_DURATION);
  ScreenSlide::SlideIn(*m_SecondaryCupPanel, SlideSide::Right, SLIDE_DURATION);
  if (pimlo) pimlo->CheckAdReady(BONUS_PLACEMENT, &m_SecondaryRewardButton->gameObject());
}

void Canvas_MysteryCup::WatchAd() {
  PimloManager* pimlo = PimloManager::instance;
  if (!pimlo) return;
  // The ad may end long after the click, so the callback holds a checked reference and does
  // nothing once the canvas is gone.
  pimlo->OnShowAd(BONUS_PLACEMENT, [self = engine::Ref<Canvas_MysteryCup>(this)] {
    if (!self) return;
    // Equipped before completion is raised, so listeners already find the new skin in the player
    // data.
    if (self->m_SecondarySkin) DataManager::UnlockAndEquipSkin(*self->m_SecondarySkin);
    OnCompletionIntent.Raise();
  });
}

}  // namespace quorvin::mox::ui
