#pragma once
#include <vector>

#include "data/SkinUnlockMethod.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/fwd.h"
#include "engine/routine/Routine.h"
#include "ui/fwd.h"

namespace quorvin::mox::ui {

// One page of the shop: the skins of one unlock method on a grid of nine tiles, with what to do to
// win them (the unlock button on the roulette pages), or a word that all are owned.
class SkinPage final : public engine::Behaviour {
 public:
  static constexpr int SKINS_PER_PAGE = 9;
  static constexpr int ROULETTE_STEPS = 16;
  static constexpr float ROULETTE_FIRST_DELAY = 0.02f;
  static constexpr float ROULETTE_DELAY_INCREMENT = 0.02f;
  static constexpr const char* ROULETTE_LOCK = "Roulette";
  // The rewarded page's unlock button is offered while this ad is ready.
  static constexpr const char* REWARDED_PAGE_PLACEMENT = "double_mfzs";
  static constexpr const char* COIN_AD_PLACEMENT = "shop_mfzs";

  engine::Transform* m_SkinGrid = nullptr;  // its first nine children carry a SkinButton
  data::SkinUnlockMethod m_UnlockMethod = data::SkinUnlockMethod::Unused;
  bool m_HasLockedInstructions = true;
  engine::GameObject* m_UnlockedInstructions = nullptr;
  engine::GameObject* m_LockedInstructions = nullptr;  // carries the unlock button where there is one
  UnlockSkinButton* m_UnlockButton = nullptr;

  data::SkinUnlockMethod UnlockMethod() const { return m_UnlockMethod; }
  const std::vector<SkinButton*>& Buttons() const { return m_Buttons; }

  // Fills the tiles with the method's skins in catalog order; a tenth skin and beyond are not shown.
  void Initialize();
  void RefreshStatuses();
  // The next roulette's price; the coin pages only.
  int GetNextSkinPrice() const;
  // Unlocks one of the page's locked skins at random, after the highlight has jumped between them.
  void Roulette();

 protected:
  void Awake() override;

 private:
  std::vector<SkinButton*> LockedSkins() const;
  int UnlockedSkinCount() const;
  bool HasSkinsLeftToUnlock() const;
  bool IsCoinPage() const;
  void RefreshPageStatus();
  engine::Routine Co_Roulette();

  std::vector<SkinButton*> m_Buttons;
  engine::SubscriptionBag m_Subscriptions;
};

}  // namespace quorvin::mox::ui
