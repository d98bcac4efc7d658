/*
 * Plays the timed win sequence: it pays the coins, steps the star-level gauge, offers a way on
 * and, while mystery skins remain, fills the mystery cup. Setup must run before Win, because it
 * stores the gain that Win pays and WatchAd multiplies. Win first puts the widgets back to their
 * start, then starts tweens and waits between them, changing the player's record along the way.
 * The handlers set in Awake run independently of that routine: the ways on are reported through
 * static events, while the video button pays its reward directly.
 */
#include "ui/Canvas_Win.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/localization/LocalizationTools.h"
#include "toolkit/sound/SoundEngine.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/LevelPlayTime.h"
#include "ui/PointerUpDownButton.h"
#include "ui/ScreenSlide.h"
#include "ui/StarWidgetCircle.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using data::DataManager;
using engine::Vec3;
using engine::WaitForSeconds;
using nimbrel::localization::LocalizationTools;
using nimbrel::tweening::TweenLoop;
using publisher::PimloManager;

namespace {

constexpr int CYCLE_STEPS = 4;
constexpr const char* LOAD_MSG = "load_msg";

// Every call goes through the glue when the scene has one.
PimloManager* Pimlo() { return PimloManager::instance; }

// A button without a TweenLoop is left alone, so Win can pass all its scaled buttons through here.
void StopLoop(const PointerUpDownButton& button) {
  if (auto* loop = button.gameObject().GetComponent<TweenLoop>()) loop->StopLoop();
}

void Punch(StarWidgetCircle& circle) {
  engine::TransformTweens::PunchScale(circle.transform(), {0.4f, 0.4f, 0.4f}, 0.3f, 10, 1);
}

}  // namespace

// The table holds untyped pointers so that one loop can test references of different types; the
// first null one ends the check with its name.
void Canvas_Win::CheckReferences() const {
  const struct {
    const void* reference;
    const char* name;
  } references[] = {{m_Background, "m_Background"},
                    {m_HeaderBanner, "m_HeaderBanner"},
                    {m_LevelClearContainer, "m_LevelClearContainer"},
                    {m_LevelClear, "m_LevelClear"},
                    {m_LevelText, "m_LevelText"},
                    {m_SecretCupContainer, "m_SecretCupContainer"},
                    {m_SecretCupFill, "m_SecretCupFill"},
                    {m_SecretCupFillText, "m_SecretCupFillText"},
                    {m_RankText, "m_RankText"},
                    {m_MoneyGainText, "m_MoneyGainText"},
                    {m_InGameCup, "m_InGameCup"},
                    {m_Cup, "m_Cup"},
                    {m_OriginCup, "m_OriginCup"},
                    {m_TargetCup, "m_TargetCup"},
                    {m_StarLevelWidget, "m_StarLevelWidget"},
                    {m_StarLevelBarFill, "m_StarLevelBarFill"},
                    {m_StarLevelRays, "m_StarLevelRays"},
                    {m_RewardedTransform, "m_RewardedTransform"},
                    {m_RewardedVideo, "m_RewardedVideo"},
                    {m_NextLevelButton, "m_NextLevelButton"},
                    {m_StarLevelButton, "m_StarLevelButton"},
                    {m_ChestRoomButton, "m_ChestRoomButton"},
                    {m_NoNeedButton, "m_NoNeedButton"}};
  for (const auto& r : references)
    if (!r.reference) throw std::logic_error(std::string("[Canvas_Win] ") + r.name + " is not set");
  // Win takes circle t, and t reaches CYCLE_STEPS, so index 4 must exist: five circles in all.
  if (m_StarLevelCircles.size() != CYCLE_STEPS + 1)
    throw std::logic_error("[Canvas_Win] m_StarLevelCircles needs " + std::to_string(CYCLE_STEPS + 1) + " circles");
  for (const StarWidgetCircle* circle : m_StarLevelCircles)
    if (!circle) throw std::logic_error("[Canvas_Win] m_StarLevelCircles holds an empty entry");
}

// Next level, no-need and chest room raise their intents even without the glue. The star level
// differs: its intent is raised only from the ad's callback, so without the glue a tap does
// nothing.
void Canvas_Win::Awake() {
  m_Subscriptions += m_NextLevelButton->OnPointerClickEvent.Subscribe([] {
    if (PimloManager* pimlo = Pimlo()) {
      pimlo->OnHideMSG(LOAD_MSG);
      pimlo->OnShowAdPlaqueNoOppo("game_win", DisplayedLevel());
    }
    OnNextLevelIntent.Raise();
  });
  m_Subscriptions += m_StarLevelButton->OnPointerClickEvent.Subscribe([] {
    // Entering the star level costs a rewarded ad.
    if (PimloManager* pimlo = Pimlo())
      pimlo->OnShowAd("fast_mfzs", [] {
        if (PimloManager* p = Pimlo()) p->OnHideMSG(LOAD_MSG);
        OnStarLevelIntent.Raise();
      });
  });
  m_Subscriptions += m_NoNeedButton->OnClick.Subscribe([] {
    if (PimloManager* pimlo = Pimlo()) {
      pimlo->OnHideMSG(LOAD_MSG);
      pimlo->OnShowAdPlaque("game_in", DisplayedLevel());
    }
    OnNextLevelIntent.Raise();
  });
  m_Subscriptions += m_ChestRoomButton->OnPointerClickEvent.Subscribe([] {
    if (PimloManager* pimlo = Pimlo()) pimlo->OnHideMSG(LOAD_MSG);
    OnChestRoomIntent.Raise();
  });
  m_Subscriptions += m_RewardedVideo->OnPointerClickEvent.Subscribe([this] { WatchAd(); });
}

// std::stoi throws if the record's text does not begin with a number, so the displayed level must
// stay numeric.
int Canvas_Win::DisplayedLevel() { return std::stoi(DataManager::PlayerData().DisplayedLevel()); }

// Only prepares texts and the amount; nothing is paid here. Win reads the stored coins later, so a
// missed call would pay the previous level's gain, or 0 on the first.
void Canvas_Win::Setup(const data::Rank& rank, int coins) {
  LocalizationTools::Localize(*m_RankText, RANK_TEXT_ID, {"X", rank.Text});
  m_MoneyGain.assign("+").append(std::to_string(coins)).append(" ").append(UIController::COIN_SPRITE_TAG);
  m_MoneyGainText->SetText(m_MoneyGain);
  LocalizationTools::Localize(*m_LevelText, LEVEL_TEXT_ID, {"X", DataManager::PlayerData().DisplayedLevel()});
  m_CurrencyToGain = coins;
}

// Takes a fraction, not a percentage, and rounds down, so 0.456 reads 45% and 100% cannot appear
// before the fraction is practically 1.
void Canvas_Win::UpdateSecretCupText(float percent) {
  m_SecretCupFillText->SetText(std::to_string(static_cast<int>(std::floor(percent * 100))) + "%");
}

// Draws the gauge as it stood before this win, where t is the step just reached, from 1 to 4. For
// t = 3, circles 0 and 1 are full, 2 and 3 pending and 4 empty. Win then turns circle t - 1 full.
void Canvas_Win::InitializeStarLevelWidget(int t) {
  for (int i = 0; i < static_cast<int>(m_StarLevelCircles.size()); ++i) {
    const auto mode = i <= t - 2 ? StarWidgetCircle::Mode::Full
                      : i <= t   ? StarWidgetCircle::Mode::Pending
                                 : StarWidgetCircle::Mode::Empty;
    m_StarLevelCircles[static_cast<std::size_t>(i)]->SetMode(mode);
  }
  // Five circles have four gaps, each a quarter of the bar: t = 3 starts at 0.5 and Win tweens it
  // to 0.75.
  m_StarLevelBarFill->SetFillAmount(static_cast<float>(t - 1) * 0.25f);
}

// Undoes the swap to the mystery cup, which slides the level-clear container aside and deactivates
// it. Only x is put back; y keeps its layout value.
void Canvas_Win::ResetContainers() {
  m_LevelClearContainer->SetAnchoredPosition({0, m_LevelClearContainer->anchoredPosition().y});
  m_LevelClearContainer->gameObject().SetActive(true);
  m_SecretCupContainer->gameObject().SetActive(false);
}

void Canvas_Win::WatchAd() {
  PimloManager* pimlo = Pimlo();
  if (!pimlo) return;
  // The callback may run after the canvas is gone, so it holds a checked reference instead of a
  // bare this.
  pimlo->OnShowAd("double_mfzs", [self = engine::Ref<Canvas_Win>(this)] {
    if (!self) return;
    // A gain of 50 pays 200 here, on top of the 50 that Win pays by itself.
    DataManager::PlayerData().GainCurrency(self->m_CurrencyToGain * REWARDED_MULTIPLIER,
                                           self->m_RewardedTransform->position());
    // Hides the offer once it has paid; the next Win activates it again.
    self->m_RewardedTransform->gameObject().SetActive(false);
  });
}

// Expects a levelIndex of 0 or more and a finished Setup. The coins are paid about 1.8 seconds in
// and the way on appears at about 3.6 seconds, so stopping the routine early also skips the record
// changes that were still to come.
engine::Routine Canvas_Win::Win(int levelIndex) {
  // Maps the index to a step from 1 to 4: index 6 gives 3, index 7 gives 4 and index 8 starts
  // again at 1.
  const int t = levelIndex % CYCLE_STEPS + 1;
  data::PlayerData& record = DataManager::PlayerData();

  // Everything at its start.
  Show();
  m_Background->SetAlpha(0);
  // Takes x and y from the cup seen in play, so the picture starts on top of it, but keeps its own
  // depth.
  m_Cup->SetPosition({m_InGameCup->position().x, m_InGameCup->position().y, m_Cup->position().z});
  m_Cup->SetLocalScale(m_OriginCup->localScale() * UIController::ExpandFactor());
  m_HeaderBanner->SetLocalScale({1, 0, 1});
  engine::GameObject& levelLabel = m_LevelText->gameObject();
  levelLabel.SetActive(false);
  m_LevelClear->gameObject().SetActive(false);
  engine::Transform& rankLabel = m_RankText->transform();
  engine::Transform& coinLabel = m_MoneyGainText->transform();
  rankLabel.SetLocalScale({0, 0, 0});
  coinLabel.SetLocalScale({0, 0, 0});
  m_StarLevelWidget->SetLocalScale({0, 0, 0});
  InitializeStarLevelWidget(t);
  m_RewardedTransform->SetLocalScale({0, 0, 0});
  // Scale alone is not enough, since a watched ad has deactivated the offer.
  m_RewardedTransform->gameObject().SetActive(true);
  m_StarLevelRays->SetActive(false);
  m_NoNeedButton->gameObject().SetActive(false);
  for (PointerUpDownButton* button : {m_StarLevelButton, m_NextLevelButton, m_ChestRoomButton}) {
    StopLoop(*button);  // first: a stopped loop puts back the scale it started from
    button->transform().SetLocalScale({0, 0, 0});
  }
  ResetContainers();
  const std::string displayedLevel = record.DisplayedLevel();
  if (PimloManager* pimlo = Pimlo()) {
    pimlo->OnTjCustom("self_InGame", "result", "0");
    pimlo->OnTjCustom("self_InGame", "level", displayedLevel);
    pimlo->CheckAdReady("double_mfzs", &m_RewardedVideo->gameObject());
    pimlo->OnShowMSG(LOAD_MSG);
    pimlo->OnShowAdPlaqueOppo("game_win", std::stoi(displayedLevel));
    pimlo->OnTjCustom("self_InGame", "time", std::to_string(LevelPlayTime::ReportedSeconds()));
  }
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::WinMenu);
  engine::ui::UiTweens::Fade(*m_Background, 1, 0.5f).SetEase(engine::Ease::Linear);
  co_await WaitForSeconds{0.5f};

  // The cup glides to its place under the header.
  OnFadeCompleted.Raise();
  // Moving and scaling take one second, which the next two waits, 0.25 and 0.75, add up to; the
  // rank and coins appear once the cup has arrived.
  engine::TransformTweens::Move(*m_Cup, m_TargetCup->position(), 1).SetEase(engine::Ease::Linear);
  engine::TransformTweens::Scale(*m_Cup, m_TargetCup->localScale(), 1).SetEase(engine::Ease::Linear);
  engine::TransformTweens::Scale(*m_HeaderBanner, Vec3::One(), 0.5f).SetEase(engine::Ease::OutBack);
  ScreenSlide::SlideIn(*engine::ui::RectTransform::Of(levelLabel), SlideSide::Left, 0.5f)
      .SetEase(engine::Ease::OutBack);
  co_await WaitForSeconds{0.25f};

  ScreenSlide::SlideIn(*m_LevelClear, SlideSide::Left, 0.5f).SetEase(engine::Ease::OutBack);
  co_await WaitForSeconds{0.75f};

  engine::TransformTweens::Scale(rankLabel, Vec3::One(), 0.3f).SetEase(engine::Ease::Linear);
  engine::TransformTweens::Scale(coinLabel, Vec3::One(), 0.3f).SetEase(engine::Ease::Linear);
  co_await WaitForSeconds{0.3f};

  // The coins fly from their label to the counter.
  record.GainCurrency(m_CurrencyToGain, coinLabel.position());
  // The widget needs 0.7 seconds to grow, so the 0.9-second wait lets it settle before a circle is
  // punched.
  engine::TransformTweens::Scale(*m_StarLevelWidget, Vec3::One(), 0.7f).SetEase(engine::Ease::InOutCubic);
  co_await WaitForSeconds{0.9f};

  // One step along the star-level gauge.
  StarWidgetCircle& reached = *m_StarLevelCircles.at(static_cast<std::size_t>(t - 1));
  Punch(reached);
  reached.SetMode(StarWidgetCircle::Mode::Full);
  co_await WaitForSeconds{0.3f};
  // The bar starts after the reached circle's punch and arrives at circle t as that one is punched
  // in turn. Circle t stays pending, as it is the next goal.
  engine::ui::UiTweens::FillAmount(*m_StarLevelBarFill, static_cast<float>(t) * 0.25f, 0.3f);
  co_await WaitForSeconds{0.3f};
  Punch(*m_StarLevelCircles.at(static_cast<std::size_t>(t)));
  co_await WaitForSeconds{0.3f};

  // The way forward.
  PointerUpDownButton* chosen = record.Keys == DataManager::CHEST_KEY_COUNT ? m_ChestRoomButton
                                : t == CYCLE_STEPS                          ? m_StarLevelButton
                                                                            : m_NextLevelButton;
  // Full keys were tested first, so the chest room goes ahead of both the star level and the next
  // level.
  const bool fourth = t == CYCLE_STEPS;
  if (fourth) m_StarLevelRays->SetActive(true);
  // A star level costs a rewarded ad: without one ready, only the no-need button comes, later.
  if (!fourth || (Pimlo() && Pimlo()->CheckAdReady("fast_mfzs")))
    engine::TransformTweens::Scale(chosen->transform(), Vec3::One(), 0.3f);
  engine::TransformTweens::Scale(*m_RewardedTransform, Vec3::One(), 0.3f);
  // Outlasts the 0.3-second scaling, so a loop on the button does not start while that tween still
  // runs.
  co_await WaitForSeconds{0.5f};

  if (auto* loop = chosen->gameObject().GetComponent<TweenLoop>()) loop->StartLoop();
  if (DataManager::HasRemainingMysterySkinToUnlock()) {
    // Shows the old progress before the container slides in, so that the increase below is seen as
    // movement.
    m_SecretCupFill->SetFillAmount(record.SecretCupProgression);
    UpdateSecretCupText(record.SecretCupProgression);
    ScreenSlide::SlideOut(*m_LevelClearContainer, SlideSide::Left, 0.3f);
    ScreenSlide::SlideIn(*m_SecretCupContainer, SlideSide::Right, 0.3f);
    co_await WaitForSeconds{0.3f};

    // The mystery cup fills by a tenth.
    m_LevelClearContainer->gameObject().SetActive(false);
    co_await WaitForSeconds{0.2f};
    record.IncreaseSecretCupProgression();
    engine::ui::UiTweens::FillAmount(*m_SecretCupFill, record.SecretCupProgression, 0.6f);
    m_SecretCupFill->SetColor(m_SecretCupFillFillingColor);
    // Reads the fill back from the image each frame, so the number follows the tween instead of
    // computing its own curve.
    for (float clock = 0; clock < 0.6f; clock += engine::Time::DeltaTime()) {
      UpdateSecretCupText(m_SecretCupFill->fillAmount());
      co_await engine::NextFrame{};
    }
    // Frame steps rarely end exactly on the tween's last value, so the text is settled from the
    // record.
    UpdateSecretCupText(record.SecretCupProgression);
    if (record.SecretCupProgression >= 1) {
      ResetContainers();
      // Spent before the event is raised, so listeners find the record already updated.
      record.UseSecretCupProgression();
      OnSecretCup100Percent.Raise();
    }
    m_SecretCupFill->SetColor(m_SecretCupFillBaseColor);
  }
  // On steps 1 to 3 the sequence ends here; the no-need button belongs to the fourth step only.
  if (!fourth) co_return;

  // Declining the star level.
  co_await WaitForSeconds{2};
  m_NoNeedButton->gameObject().SetActive(true);
}

}  // namespace quorvin::mox::ui
