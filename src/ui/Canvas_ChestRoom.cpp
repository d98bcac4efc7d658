/*
 * Runs a visit to the chest room as a chain of routines. Show resets the visit and starts
 * Co_Entrance, which pops in the chests and the best reward and then runs Phase1 to hand out keys.
 * Opening a chest spends a key in ChestButton_OnClick, and the last key starts Phase2, which
 * offers an ad for more keys or, after the last batch, the way on. A watched ad raises
 * m_CurrentKeyBatch and runs Phase1 again. Named UIController locks are held while the entrance
 * and the keys are animating.
 */
#include "ui/Canvas_ChestRoom.h"

#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "publisher/PimloManager.h"
#include "toolkit/sound/SoundEngine.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/ChestRoomButton.h"
#include "ui/PointerUpDownButton.h"
#include "ui/UIController.h"

namespace quorvin::mox::ui {

using data::DataManager;
using engine::ui::RectTransform;
using publisher::PimloManager;

namespace {

constexpr float CHEST_DELAY_STEP = 0.1f;
constexpr float CHEST_POP_DURATION = 0.25f;
constexpr float PREVIEW_DROP = 100;
constexpr float PREVIEW_DURATION = 0.5f;
constexpr float KEY_POP_DURATION = 0.25f;
constexpr float OFFER_DURATION = 0.3f;
constexpr float NO_THANKS_DELAY = 1.5f;
constexpr int LAST_BATCH = Canvas_ChestRoom::BATCH_COUNT - 1;

void ScaleToZero(engine::Transform& t) {
  // The tweens go first, since one still running would overwrite the zero scale. The object stays
  // active and is merely too small to see.
  engine::Tweens::Kill(&t.gameObject());
  t.SetLocalScale({0, 0, 0});
}

nimbrel::tweening::TweenLoop* LoopOf(const PointerUpDownButton& button) {
  return button.GetComponent<nimbrel::tweening::TweenLoop>();
}

}  // namespace

void Canvas_ChestRoom::Awake() {
  // Awake sets the default source, so a replacement has to be assigned after it.
  m_RandomValue = [] { return engine::Random::value(); };
  m_Buttons = m_ChestGrid->gameObject().GetComponentsInChildren<ChestRoomButton>(true);
  for (ChestRoomButton* chest : m_Buttons)
    m_Subscriptions += chest->OnClick.Subscribe([this](ChestRoomButton& c) { ChestButton_OnClick(c); });
  m_Subscriptions += m_WatchAdButton->OnPointerClickEvent.Subscribe([this] { WatchAd(); });
  m_Subscriptions += m_NextButton->OnPointerClickEvent.Subscribe([] { OnNextIntent.Raise(); });
  // Declining is reported to PimloManager, when there is one, before moving on. std::stoi needs
  // the displayed level to start with a number and throws on other text.
  m_Subscriptions += m_NoThanksButton->OnClick.Subscribe([] {
    if (PimloManager* pimlo = PimloManager::instance)
      pimlo->OnShowAdPlaque(NO_THANKS_PLACEMENT, std::stoi(DataManager::PlayerData().DisplayedLevel()));
    OnNextIntent.Raise();
  });
  m_BestRewardRestPosition = RectTransform::Of(m_BestRewardGroup->gameObject())->anchoredPosition();
}

RectTransform& Canvas_ChestRoom::WatchAdRect() const { return *RectTransform::Of(m_WatchAdButton->gameObject()); }
RectTransform& Canvas_ChestRoom::NextRect() const { return *RectTransform::Of(m_NextButton->gameObject()); }
RectTransform& Canvas_ChestRoom::NoThanksRect() const { return *RectTransform::Of(m_NoThanksButton->gameObject()); }

void Canvas_ChestRoom::Show() {
  BaseCanvas::Show();
  nimbrel::sound::SoundEngine::PlayEvent(audio::MoxSoundEvents::ChestRoomEnter);
  // An entrance or phase left over from an earlier visit would otherwise go on changing the state
  // reset below.
  StopAllRoutines();

  m_CurrentKeyBatch = 0;
  m_ChestsLeft = static_cast<int>(m_Buttons.size());
  m_HasOpenedBestReward = false;
  engine::Tweens::Kill(&m_BestRewardGroup->gameObject());
  m_BestRewardGroup->SetAlpha(0);
  m_KeysHolder->gameObject().SetActive(false);
  ScaleToZero(NextRect());
  ScaleToZero(WatchAdRect());
  if (auto* loop = LoopOf(*m_WatchAdButton)) loop->StopLoop();
  ScaleToZero(NoThanksRect());
  m_BestRewardCheckmark->SetActive(false);

  // Null when no chest-room skin is left to win; the sprite below and the prize in
  // ChestButton_OnClick then both fall back to currency.
  m_BestSkinReward = DataManager::GetRandomLockedSkin(data::SkinUnlockMethod::ChestRoom);
  m_BestReward->SetSprite(m_BestSkinReward ? m_SkinSprites(*m_BestSkinReward) : m_CurrencyBestRewardSprite);

  StartRoutine(Co_Entrance());
  if (PimloManager* pimlo = PimloManager::instance) {
    pimlo->CheckAdReady(MORE_KEYS_PLACEMENT, &m_WatchAdButton->gameObject());
    pimlo->OnShowMSG("load_msg");
  }
}

void Canvas_ChestRoom::Hide() {
  BaseCanvas::Hide();
  if (auto* animation = m_BestReward->GetComponent<engine::Animation>()) animation->Stop();
}

engine::Routine Canvas_ChestRoom::Co_Entrance() {
  UIController::AddLock(ENTRANCE_LOCK);
  for (std::size_t i = 0; i < m_Buttons.size(); ++i)
    m_Buttons[i]->Initialize(CHEST_DELAY_STEP * static_cast<float>(i), CHEST_POP_DURATION);
  // With nine chests this is 0.1 * 9 + 0.25 = 1.15 seconds; the last chest starts at 0.8 and is
  // done at 1.05.
  co_await engine::WaitForSeconds{CHEST_DELAY_STEP * static_cast<float>(m_Buttons.size()) + CHEST_POP_DURATION};

  RectTransform& preview = *RectTransform::Of(m_BestRewardGroup->gameObject());
  preview.SetAnchoredPosition(m_BestRewardRestPosition + engine::Vec2{0, PREVIEW_DROP});
  engine::ui::UiTweens::AnchoredPosition(preview, m_BestRewardRestPosition, PREVIEW_DURATION);
  engine::ui::UiTweens::Fade(*m_BestRewardGroup, 1, PREVIEW_DURATION);
  co_await engine::WaitForSeconds{0.7f};

  if (auto* animation = m_BestReward->GetComponent<engine::Animation>()) animation->Play(BOUNCE_CLIP);
  // Awaited, so the entrance lock stays until the keys are out and the chests resumed.
  co_await Phase1();
  UIController::RemoveLock(ENTRANCE_LOCK);
}

engine::Routine Canvas_ChestRoom::Phase1() {
  UIController::AddLock(KEY_SHOW_LOCK);
  ScaleToZero(WatchAdRect());
  if (auto* loop = LoopOf(*m_WatchAdButton)) loop->StopLoop();
  ScaleToZero(NoThanksRect());

  m_KeysLeft = KEYS_PER_BATCH;
  RefreshKeyDisplay();
  m_KeysHolder->gameObject().SetActive(true);
  // All slots shrink before the first one grows, or the later keys would stand at full size while
  // waiting their turn.
  for (int i = 0; i < m_KeysHolder->childCount(); ++i) ScaleToZero(*m_KeysHolder->GetChild(i));
  for (int i = 0; i < m_KeysHolder->childCount(); ++i) {
    engine::TransformTweens::Scale(*m_KeysHolder->GetChild(i), engine::Vec3::One(), KEY_POP_DURATION)
        .SetEase(engine::Ease::OutBack);
    co_await engine::WaitForSeconds{KEY_POP_DURATION};
  }
  for (ChestRoomButton* chest : m_Buttons) chest->Resume();
  UIController::RemoveLock(KEY_SHOW_LOCK);
}

void Canvas_ChestRoom::RefreshKeyDisplay() {
  for (int i = 0; i < m_KeysHolder->childCount(); ++i) {
    engine::Transform* slot = m_KeysHolder->GetChild(i);
    if (slot->childCount() == 0) continue;
    // Keys are used up from the last slot: with two left, slots 0 and 1 are full and slot 2 is
    // used.
    if (auto* key = slot->GetChild(0)->gameObject().GetComponent<engine::ui::Image>())
      key->SetColor(i < m_KeysLeft ? m_FullKeyColor : m_UsedKeyColor);
  }
}

void Canvas_ChestRoom::ChestButton_OnClick(ChestRoomButton& chest) {
  if (m_KeysLeft <= 0) {
    if (PimloManager* pimlo = PimloManager::instance) pimlo->ShowTip(NO_KEY_TIP);
    return;
  }
  const engine::Vec3 at = chest.transform().position();
  const float r = m_RandomValue();
  // The chance belongs to the current batch: a draw of 0.05 gives coins in batch 0 (0.025) but the
  // best reward in batch 1 (0.075). If no other chest held it, the last one gives it whatever the
  // draw.
  if (!m_HasOpenedBestReward && (r < m_ChanceToGetBestReward.at(static_cast<std::size_t>(m_CurrentKeyBatch)) ||
                                 m_ChestsLeft == 1)) {
    m_HasOpenedBestReward = true;
    m_BestRewardCheckmark->SetActive(true);
    if (m_BestSkinReward) {
      chest.Unlock(m_SkinSprites(*m_BestSkinReward));
      DataManager::UnlockAndEquipSkin(*m_BestSkinReward);
    } else {
      chest.Unlock(m_CurrencyBestRewardSprite);
      DataManager::PlayerData().GainCurrency(m_BestRewardCurrencyValue, at);
    }
  } else {
    const CurrencyReward reward = CoinReward(m_RandomValue());
    chest.Unlock(reward.Value, reward.Tier);
    DataManager::PlayerData().GainCurrency(reward.Value, at);
  }
  --m_KeysLeft;
  --m_ChestsLeft;
  RefreshKeyDisplay();
  if (m_KeysLeft == 0) StartRoutine(Phase2());
}

Canvas_ChestRoom::CurrencyReward Canvas_ChestRoom::CoinReward(float s) const {
  // Picks the last entry whose Probability lies below the draw, so the list must be sorted by
  // rising Probability. With entries at 0, 0.5 and 0.9, a draw of 0.7 passes over 0.9 and takes
  // the one at 0.5. If none lies below, a default reward is returned.
  for (auto it = m_CurrencyRewards.rbegin(); it != m_CurrencyRewards.rend(); ++it)
    if (it->Probability < s) return *it;
  return {};
}

engine::Routine Canvas_ChestRoom::Phase2() {
  co_await engine::WaitForSeconds{1};
  m_KeysHolder->gameObject().SetActive(false);
  ScaleToZero(NoThanksRect());
  // Batches 0 and 1 end in the offer; batch 2 is the last and brings in only the next button.
  if (m_CurrentKeyBatch < LAST_BATCH) {
    engine::TransformTweens::Scale(WatchAdRect(), engine::Vec3::One(), OFFER_DURATION).SetEase(engine::Ease::OutBack);
    engine::TransformTweens::Scale(NoThanksRect(), engine::Vec3::One(), OFFER_DURATION).SetDelay(NO_THANKS_DELAY);
    co_await engine::WaitForSeconds{OFFER_DURATION};
    // Without a video loaded when the room opened the button stays hidden the whole visit: nothing
    // to pulse, and a hidden object runs no routine.
    auto* loop = LoopOf(*m_WatchAdButton);
    if (loop && m_WatchAdButton->gameObject().activeInHierarchy()) loop->StartLoop();
  } else {
    engine::TransformTweens::Scale(NextRect(), engine::Vec3::One(), OFFER_DURATION).SetEase(engine::Ease::OutBack);
  }
}

void Canvas_ChestRoom::WatchAd() {
  PimloManager* pimlo = PimloManager::instance;
  if (!pimlo) return;
  // The ad may end after the screen is gone, hence the Ref. The batch check keeps
  // m_CurrentKeyBatch at 2 or below, the last index of m_ChanceToGetBestReward, whose at() throws
  // beyond it.
  pimlo->OnShowAd(MORE_KEYS_PLACEMENT, [self = engine::Ref<Canvas_ChestRoom>(this)] {
    if (!self || self->m_CurrentKeyBatch >= LAST_BATCH) return;
    ++self->m_CurrentKeyBatch;
    self->StartRoutine(self->Phase1());
  });
}

}  // namespace quorvin::mox::ui
