#pragma once
#include <array>
#include <functional>
#include <vector>

#include "data/BaseSkin.h"
#include "data/CurrencyReward.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/fwd.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/SkinSprites.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The bonus room of nine chests. Keys come three at a time, one chest each; at most one chest
// of a visit holds the best reward (a chest-room skin, or a coin prize once they are all owned),
// and its chance grows with every batch. After the free batch, up to two more cost a rewarded ad.
class Canvas_ChestRoom final : public BaseCanvas {
 public:
  using CurrencyReward = data::CurrencyReward;

  static constexpr int BATCH_COUNT = 3;
  static constexpr int KEYS_PER_BATCH = 3;
  static constexpr const char* ENTRANCE_LOCK = "ChestRoom";
  static constexpr const char* KEY_SHOW_LOCK = "KeyShow";
  static constexpr const char* MORE_KEYS_PLACEMENT = "box_mfzs";
  static constexpr const char* NO_THANKS_PLACEMENT = "extra_win";
  static constexpr const char* NO_KEY_TIP = "宝箱钥匙不足";
  static constexpr const char* BOUNCE_CLIP = "ChestRewardBounce";

  static inline engine::Event<> OnNextIntent;

  engine::Transform* m_ChestGrid = nullptr;
  engine::Transform* m_KeysHolder = nullptr;  // three slots; the first child of each is the key image
  engine::ui::CanvasGroup* m_BestRewardGroup = nullptr;
  engine::GameObject* m_BestRewardCheckmark = nullptr;
  engine::ui::Image* m_BestReward = nullptr;  // carries the bounce animation
  PointerUpDownButton* m_WatchAdButton = nullptr;  // carries a TweenLoop
  PointerUpDownButton* m_NextButton = nullptr;
  engine::ui::Button* m_NoThanksButton = nullptr;
  engine::SpritePtr m_CurrencyBestRewardSprite;
  engine::Color m_FullKeyColor{1, 0.922f, 0.016f, 1};
  engine::Color m_UsedKeyColor{0.5f, 0.5f, 0.5f, 1};
  std::array<float, BATCH_COUNT> m_ChanceToGetBestReward{0.025f, 0.075f, 0.65f};
  int m_BestRewardCurrencyValue = 500;
  std::vector<CurrencyReward> m_CurrencyRewards;
  SkinSprites m_SkinSprites;
  // Uniform draws in [0, 1]; the game-wide random source unless replaced.
  std::function<float()> m_RandomValue;

  void Show() override;
  void Hide() override;

  const std::vector<ChestRoomButton*>& Buttons() const { return m_Buttons; }
  int CurrentKeyBatch() const { return m_CurrentKeyBatch; }
  int KeysLeft() const { return m_KeysLeft; }
  int ChestsLeft() const { return m_ChestsLeft; }
  const data::BaseSkin* BestSkinReward() const { return m_BestSkinReward; }
  bool HasOpenedBestReward() const { return m_HasOpenedBestReward; }

 protected:
  void Awake() override;

 private:
  engine::Routine Co_Entrance();
  engine::Routine Phase1();
  engine::Routine Phase2();
  void RefreshKeyDisplay();
  void ChestButton_OnClick(ChestRoomButton& chest);
  // The coins and piles of an ordinary chest for the draw `s`.
  CurrencyReward CoinReward(float s) const;
  void WatchAd();
  engine::ui::RectTransform& WatchAdRect() const;
  engine::ui::RectTransform& NextRect() const;
  engine::ui::RectTransform& NoThanksRect() const;

  std::vector<ChestRoomButton*> m_Buttons;
  int m_CurrentKeyBatch = 0;
  int m_KeysLeft = 0;
  int m_ChestsLeft = 0;
  const data::BaseSkin* m_BestSkinReward = nullptr;
  bool m_HasOpenedBestReward = false;
  engine::Vec2 m_BestRewardRestPosition;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
