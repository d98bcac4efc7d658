#pragma once
#include "data/BaseSkin.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "engine/ui/fwd.h"
#include "ui/SkinSprites.h"

namespace quorvin::mox::ui {

// One slot of the star-level win screen: a star that pays its coins when it lights up, or the
// chest that opens after every third star level (m_Value 0) on the next star-level skin.
class StarRewardProgression final : public engine::Behaviour {
 public:
  static constexpr float FADE_IN_DURATION = 0.4f;
  static constexpr int SKIN_COIN_REPLACEMENT_VALUE = 1000;
  static constexpr float REWARD_RISE = 110;

  // Pictures a slot has not are left null.
  engine::ui::Graphic* m_Circle = nullptr;
  engine::ui::Image* m_Star = nullptr;
  engine::ui::Image* m_Chest = nullptr;
  engine::ui::Graphic* m_Foreground = nullptr;
  engine::ui::Image* m_Checkmark = nullptr;
  engine::ui::Image* m_RewardIcon = nullptr;
  engine::ui::RectTransform* m_RewardObject = nullptr;  // rises out of the opened chest
  engine::ui::Label* m_StarText = nullptr;
  engine::SpritePtr m_OpenedChestSprite;
  int m_Value = 500;
  engine::Color m_DisabledStarColor = engine::Color::White();
  engine::Color m_EnabledStarColor = engine::Color::White();
  engine::Color m_DisabledCircleColor = engine::Color::White();
  engine::Color m_EnabledCircleColor = engine::Color::White();
  engine::Color m_DisabledForegroundColor = engine::Color::White();
  engine::Color m_EnabledForegroundColor = engine::Color::White();
  engine::Color m_DisabledStarTextColor = engine::Color::White();
  engine::Color m_EnabledStarTextColor = engine::Color::White();
  SkinSprites m_SkinSprites;

  void Initialize(bool enable);
  // The chest slot: the skin it will give, or none (it pays coins then).
  void Initialize(const data::BaseSkin* skin);
  // A star slot showing the star level `index`.
  void Initialize(int index, bool enable);
  engine::Routine Unlock();

  const data::BaseSkin* SkinToUnlock() const { return m_SkinToUnlock; }

 protected:
  void Awake() override;

 private:
  engine::SpritePtr m_ClosedChestSprite;
  engine::Vec2 m_RewardObjectInitialAnchoredPosition;
  const data::BaseSkin* m_SkinToUnlock = nullptr;
};

}  // namespace quorvin::mox::ui
