#pragma once
#include "data/BaseSkin.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/fwd.h"
#include "ui/BaseCanvas.h"
#include "ui/SkinSprites.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// The reward of a full mystery gauge, over the win screen: first the skin already given, then,
// when there is one, a bonus skin offered for a rewarded ad.
class Canvas_MysteryCup final : public BaseCanvas {
 public:
  static constexpr const char* BONUS_PLACEMENT = "skin_mfzs";
  static constexpr const char* DECLINE_PLACEMENT = "level_up";
  static constexpr const char* NATIVE_AD = "load_msg";
  static constexpr float POP_DURATION = 0.5f;
  static constexpr float SLIDE_DURATION = 0.3f;

  static inline engine::Event<> OnCompletionIntent;

  engine::ui::Image* m_Background = nullptr;
  engine::ui::RectTransform* m_MainContentPanel = nullptr;
  engine::ui::RectTransform* m_PrimaryLidPanel = nullptr;
  engine::ui::RectTransform* m_SecondaryCupPanel = nullptr;
  engine::ui::Image* m_LidSkinImage = nullptr;
  engine::ui::Image* m_CupSkinImage = nullptr;
  PointerUpDownButton* m_GreatButton = nullptr;
  PointerUpDownButton* m_SecondaryRewardButton = nullptr;
  engine::ui::Button* m_LoseSecondaryRewardButton = nullptr;
  SkinSprites m_SkinSprites;

  // Either skin may be null; the primary one has been given already.
  void SetupAndShow(const data::BaseSkin* primarySkin, const data::BaseSkin* secondarySkin);

  int SkinsToShow() const { return m_SkinsToShow; }
  const data::BaseSkin* PrimarySkin() const { return m_PrimarySkin; }

 protected:
  void Awake() override;

 private:
  void Next();
  void WatchAd();

  engine::Color m_BackgroundColor;
  int m_SkinsToShow = 0;
  const data::BaseSkin* m_PrimarySkin = nullptr;
  const data::BaseSkin* m_SecondarySkin = nullptr;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
