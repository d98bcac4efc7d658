/*
 * Switches one chest between its closed and opened parts and passes its taps on as an event
 * carrying the button itself. Initialize leaves it untappable, even after the pop-in, until Resume
 * is called. Both Unlock forms end in ShowOpened, whose claimed flag keeps later Resume calls from
 * enabling it again.
 */
#include "ui/ChestRoomButton.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace quorvin::mox::ui {

void ChestRoomButton::Awake() {
  m_Button = GetComponent<engine::ui::Button>();
  m_Click = m_Button->OnClick.Subscribe([this] { OnClick.Raise(*this); });
}

void ChestRoomButton::Initialize(float delay, float duration) {
  m_Claimed = false;
  m_Button->SetInteractable(false);
  m_ChestPart->SetActive(false);
  m_RewardPart->SetActive(false);
  // Drops an appearance still waiting out its delay, which would otherwise show the closed chest
  // at the wrong moment.
  StopAllRoutines();
  StartRoutine(Co_Appear(delay, duration));
}

engine::Routine ChestRoomButton::Co_Appear(float delay, float duration) {
  co_await engine::WaitForSeconds{delay};
  engine::Transform& chest = m_ChestPart->transform();
  // Ends what is left of an earlier pop, so that two tweens do not drive the same scale.
  engine::Tweens::Kill(m_ChestPart);
  m_ChestPart->SetActive(true);
  chest.SetLocalScale({0, 0, 0});
  engine::TransformTweens::Scale(chest, engine::Vec3::One(), duration).SetEase(engine::Ease::OutBack);
}

void ChestRoomButton::Unlock(int coinValue, int rewardTier) {
  m_CoinRewardText->SetText(std::to_string(coinValue));
  m_SkinRewardImage->gameObject().SetActive(false);
  m_CoinRewardContainer->SetActive(true);
  // Piles count from 0, so tier 1 shows piles 0 and 1 and hides pile 2.
  for (int i = 0; i < m_CoinsHolder->childCount(); ++i) m_CoinsHolder->GetChild(i)->gameObject().SetActive(rewardTier >= i);
  ShowOpened();
}

void ChestRoomButton::Unlock(engine::SpritePtr bestRewardSprite) {
  m_SkinRewardImage->SetSprite(std::move(bestRewardSprite));
  m_SkinRewardImage->gameObject().SetActive(true);
  m_CoinRewardContainer->SetActive(false);
  ShowOpened();
}

void ChestRoomButton::ShowOpened() {
  m_RewardPart->SetActive(true);
  m_ChestPart->SetActive(false);
  m_Claimed = true;
  m_Button->SetInteractable(false);
}

void ChestRoomButton::Pause() { m_Button->SetInteractable(false); }

// Relies on m_Claimed, so the room can resume its chests without sorting out the opened ones.
void ChestRoomButton::Resume() { m_Button->SetInteractable(!m_Claimed); }

}  // namespace quorvin::mox::ui
