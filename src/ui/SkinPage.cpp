/*
 * Fills a shop page with the skins of one unlock method, shows the matching instructions and runs
 * the roulette that picks a locked skin. Initialize builds the button list on which the counts,
 * refreshes and draws all rest. Unlock and equip events refresh the tiles first and then the
 * page's instructions. Roulette hands over to a tile's Co_Unlock, whose change to the record leads
 * back to those events.
 */
#include "ui/SkinPage.h"

#include <algorithm>
#include <string>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "publisher/PimloManager.h"
#include "ui/SkinButton.h"
#include "ui/UIController.h"
#include "ui/UnlockSkinButton.h"

namespace quorvin::mox::ui {

using data::DataManager;
using data::SkinUnlockMethod;
using publisher::PimloManager;

namespace {

bool AdReady(const char* placement) {
  return PimloManager::instance && PimloManager::instance->CheckAdReady(placement);
}

}  // namespace

void SkinPage::Awake() {
  m_Subscriptions += data::PlayerData::OnSkinUnlocked.Subscribe([this](const std::string&) { RefreshStatuses(); });
  m_Subscriptions += data::PlayerData::OnSkinEquipped.Subscribe([this](const std::string&) { RefreshStatuses(); });
}

void SkinPage::Initialize() {
  const data::SkinList skins = DataManager::GetSkinsByUnlockMethod(m_UnlockMethod);
  // Emptied first, so a repeated call does not list tiles twice.
  m_Buttons.clear();
  for (int i = 0; i < SKINS_PER_PAGE && i < m_SkinGrid->childCount(); ++i) {
    engine::GameObject& slot = m_SkinGrid->GetChild(i)->gameObject();
    // With seven skins, slots 0 to 6 are filled and slots 7 and 8 are switched off.
    if (i >= static_cast<int>(skins.size())) {
      slot.SetActive(false);
      continue;
    }
    auto* button = slot.GetComponent<SkinButton>();
    button->Initialize(*skins[static_cast<std::size_t>(i)]);
    // Only tiles with a skin get in, which is why the other methods use Skin() without a null
    // check.
    m_Buttons.push_back(button);
  }
  RefreshPageStatus();
}

void SkinPage::RefreshStatuses() {
  for (SkinButton* button : m_Buttons) button->RefreshStatus();
  RefreshPageStatus();
}

std::vector<SkinButton*> SkinPage::LockedSkins() const {
  std::vector<SkinButton*> locked;
  for (SkinButton* button : m_Buttons)
    if (!button->Skin()->Unlocked()) locked.push_back(button);
  return locked;
}

int SkinPage::UnlockedSkinCount() const {
  return static_cast<int>(
      std::count_if(m_Buttons.begin(), m_Buttons.end(), [](const SkinButton* b) { return b->Skin()->Unlocked(); }));
}

// Counts only the skins on this page; a page without tiles compares 0 with 0 and has nothing left.
bool SkinPage::HasSkinsLeftToUnlock() const { return UnlockedSkinCount() < static_cast<int>(m_Buttons.size()); }

bool SkinPage::IsCoinPage() const {
  return m_UnlockMethod == SkinUnlockMethod::RouletteCheap || m_UnlockMethod == SkinUnlockMethod::RouletteExpensive;
}

int SkinPage::GetNextSkinPrice() const { return DataManager::GetNextBuyableSkinPrice(m_UnlockMethod); }

void SkinPage::RefreshPageStatus() {
  const bool lockedLeft = m_HasLockedInstructions && HasSkinsLeftToUnlock();
  if (m_UnlockedInstructions) m_UnlockedInstructions->SetActive(!lockedLeft);
  if (m_LockedInstructions) {
    // On the rewarded page the instructions also depend on an ad: the object is handed to
    // CheckAdReady while skins are left, and stays hidden without a manager.
    if (m_UnlockMethod != SkinUnlockMethod::RouletteRewarded)
      m_LockedInstructions->SetActive(lockedLeft);
    else if (!lockedLeft)
      m_LockedInstructions->SetActive(false);
    else if (PimloManager::instance)
      PimloManager::instance->CheckAdReady(REWARDED_PAGE_PLACEMENT, m_LockedInstructions);
    else
      m_LockedInstructions->SetActive(false);
  }
  if (!IsCoinPage() || !m_UnlockButton) return;
  const bool canPay = DataManager::PlayerData().HasEnoughCurrency(GetNextSkinPrice());
  // The ad is asked about only when the coins fall short; if none is ready, the normal button
  // stays even though the player cannot pay.
  const bool offerCoins = !canPay && AdReady(COIN_AD_PLACEMENT);
  if (m_UnlockButton->addMoney) m_UnlockButton->addMoney->SetActive(offerCoins);
  if (m_UnlockButton->enoughMoney) m_UnlockButton->enoughMoney->SetActive(!offerCoins);
  if (HasSkinsLeftToUnlock()) m_UnlockButton->RefreshCost();
}

void SkinPage::Roulette() {
  std::vector<SkinButton*> locked = LockedSkins();
  if (locked.empty()) return;  // the unlock buttons are hidden then; nothing to win
  // With one skin left there is nothing to draw, so its unlock starts at once.
  if (locked.size() == 1)
    StartRoutine(locked.front()->Co_Unlock());
  else
    StartRoutine(Co_Roulette());
}

// Expects at least one locked skin, as Roulette has checked; an empty list would leave no tile to
// pick.
engine::Routine SkinPage::Co_Roulette() {
  UIController::AddLock(ROULETTE_LOCK);
  SkinButton* current = nullptr;
  float delay = ROULETTE_FIRST_DELAY;
  for (int i = 0; i < ROULETTE_STEPS; ++i) {
    std::vector<SkinButton*> candidates = LockedSkins();
    if (current) {
      current->Unroulette();
      if (candidates.size() > 1)  // never the same tile twice in a row
        candidates.erase(std::remove(candidates.begin(), candidates.end(), current), candidates.end());
    }
    current = candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    current->Roulette();
    // Raised before the wait, so the pauses grow from 0.04 to 0.34 seconds over the 16 steps,
    // about 3 seconds in all.
    delay += ROULETTE_DELAY_INCREMENT;
    co_await engine::WaitForSeconds{delay};
  }
  // Co_Unlock takes a lock of its own under another name, so this one ends with the draw.
  UIController::RemoveLock(ROULETTE_LOCK);
  // The last highlighted tile is the prize.
  co_await current->Co_Unlock();
}

}  // namespace quorvin::mox::ui
