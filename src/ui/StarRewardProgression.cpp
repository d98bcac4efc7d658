/*
 * Paints a reward slot in its locked or unlocked look and plays the unlocking as a routine. Awake
 * records the closed chest's sprite and the reward's resting position, and Initialize puts both
 * back, so a slot can be shown again after Unlock has changed them. Unlock fades the pictures to
 * their enabled colours, then branches on m_Value: a non-zero value is paid as currency at once,
 * while zero opens the chest and grants the skin or, without one, replacement coins.
 */
#include "ui/StarRewardProgression.h"

#include <string>

#include "audio/MoxSoundEvents.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox::ui {

using data::DataManager;
using nimbrel::sound::SoundEngine;

namespace {

void Paint(engine::ui::Graphic* graphic, engine::Color color) {
  if (graphic) graphic->SetColor(color);
}

void Tint(engine::ui::Graphic* graphic, engine::Color color) {
  if (graphic) engine::ui::UiTweens::Tint(*graphic, color, StarRewardProgression::FADE_IN_DURATION);
}

}  // namespace

void StarRewardProgression::Awake() {
  if (m_Chest) m_ClosedChestSprite = m_Chest->sprite();
  if (m_RewardObject) m_RewardObjectInitialAnchoredPosition = m_RewardObject->anchoredPosition();
}

void StarRewardProgression::Initialize(bool enable) {
  Paint(m_Circle, enable ? m_EnabledCircleColor : m_DisabledCircleColor);
  Paint(m_Star, enable ? m_EnabledStarColor : m_DisabledStarColor);
  Paint(m_Foreground, enable ? m_EnabledForegroundColor : m_DisabledForegroundColor);
  Paint(m_StarText, enable ? m_EnabledStarTextColor : m_DisabledStarTextColor);
  Paint(m_Checkmark, engine::Color::White().WithAlpha(enable ? 1.0f : 0.0f));
  // Awake must have stored the sprite before this runs, since the chest takes whatever the field
  // holds.
  if (m_Chest) m_Chest->SetSprite(m_ClosedChestSprite);
  if (m_RewardObject) {
    m_RewardObject->gameObject().SetActive(false);
    m_RewardObject->SetAnchoredPosition(m_RewardObjectInitialAnchoredPosition);
  }
}

void StarRewardProgression::Initialize(int index, bool enable) {
  if (m_StarText) m_StarText->SetText(std::to_string(index));
  Initialize(enable);
}

void StarRewardProgression::Initialize(const data::BaseSkin* skin) {
  m_SkinToUnlock = skin;
  Initialize(false);
  // An empty m_SkinSprites would throw std::bad_function_call here, so it has to be set before a
  // slot with an icon is given a skin.
  if (skin && m_RewardIcon) m_RewardIcon->SetSprite(m_SkinSprites(*skin));
}

engine::Routine StarRewardProgression::Unlock() {
  co_await engine::WaitForSeconds{1};
  Tint(m_Circle, m_EnabledCircleColor);
  Tint(m_Star, m_EnabledStarColor);
  Tint(m_Foreground, m_EnabledForegroundColor);
  Tint(m_StarText, m_EnabledStarTextColor);
  Tint(m_Checkmark, engine::Color::White());
  if (m_Checkmark)
    engine::TransformTweens::PunchScale(m_Checkmark->transform(), {0.1f, 0.1f, 0.1f}, FADE_IN_DURATION, 10, 1);

  // Coin slots finish here, without waiting for the fades started above.
  if (m_Value != 0) {
    SoundEngine::PlayEvent(audio::MoxSoundEvents::StarLevelReward);
    DataManager::PlayerData().GainCurrency(m_Value, transform().position());
    co_return;
  }
  // The fades last just as long, so the chest opens once the colours have settled.
  co_await engine::WaitForSeconds{FADE_IN_DURATION};
  if (m_Chest) m_Chest->SetSprite(m_OpenedChestSprite);
  if (!m_SkinToUnlock) {
    DataManager::PlayerData().GainCurrency(SKIN_COIN_REPLACEMENT_VALUE, m_RewardObject->position());
    co_return;
  }
  m_RewardObject->gameObject().SetActive(true);
  // The scale tween below grows the reward from nothing, so it has to start at zero.
  m_RewardObject->SetLocalScale({0, 0, 0});
  engine::TransformTweens::Scale(*m_RewardObject, engine::Vec3::One(), FADE_IN_DURATION);
  // The target is counted from the stored resting position, not the current one, so repeated
  // unlocks do not climb higher each time.
  engine::ui::UiTweens::AnchoredPosition(*m_RewardObject, m_RewardObjectInitialAnchoredPosition + engine::Vec2{0, REWARD_RISE},
                                         FADE_IN_DURATION);
  SoundEngine::PlayEvent(audio::MoxSoundEvents::SkinUnlocked);
  DataManager::UnlockAndEquipSkin(*m_SkinToUnlock);
}

}  // namespace quorvin::mox::ui
