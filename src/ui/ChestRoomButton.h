#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// One chest of the chest room: closed until a key opens it, then the coins or the prize it held,
// for good.
class ChestRoomButton final : public engine::Behaviour {
 public:
  engine::Event<ChestRoomButton&> OnClick;

  engine::GameObject* m_ChestPart = nullptr;   // the closed chest
  engine::GameObject* m_RewardPart = nullptr;  // the opened chest
  engine::GameObject* m_CoinRewardContainer = nullptr;
  engine::ui::Image* m_SkinRewardImage = nullptr;
  engine::ui::Label* m_CoinRewardText = nullptr;
  engine::Transform* m_CoinsHolder = nullptr;  // three piles of coins

  // Hidden and closed; the chest pops in after `delay` seconds, over `duration`.
  void Initialize(float delay, float duration);
  // Opens on `coinValue` coins, with rewardTier + 1 piles.
  void Unlock(int coinValue, int rewardTier);
  // Opens on a prize's picture.
  void Unlock(engine::SpritePtr bestRewardSprite);
  void Pause();
  // Takes taps again, unless it has been opened.
  void Resume();
  bool Claimed() const { return m_Claimed; }

 protected:
  void Awake() override;

 private:
  engine::Routine Co_Appear(float delay, float duration);
  void ShowOpened();

  engine::ui::Button* m_Button = nullptr;
  bool m_Claimed = false;
  engine::Subscription m_Click;
};

}  // namespace quorvin::mox::ui
