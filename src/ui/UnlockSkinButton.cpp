/*
 * Turns a click into one spin of the page's roulette, paid for with coins or by a rewarded ad
 * according to the unlock method that Awake reads from the page. Currency events update only the
 * notification, while RefreshCost rewrites the price as well.
 */
#include "ui/UnlockSkinButton.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "data/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "publisher/PimloManager.h"
#include "ui/PointerUpDownButton.h"
#include "ui/ErrorDisplayer.h"
#include "ui/SkinPage.h"

namespace quorvin::mox::ui {

using data::DataManager;
using data::SkinUnlockMethod;
using publisher::PimloManager;

void UnlockSkinButton::Awake() {
  m_Page = gameObject().GetComponentInParent<SkinPage>();
  if (!m_Page) throw std::logic_error("[UnlockSkinButton] " + name() + " is on no page");
  m_UnlockMethod = m_Page->UnlockMethod();
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[UnlockSkinButton] " + name() + " has no PointerUpDownButton");
  m_Subscriptions += button->OnPointerClickEvent.Subscribe([this] { Trigger(); });
  m_Subscriptions += data::PlayerData::OnCurrencySpent.Subscribe([this](int) { RefreshNotification(); });
  m_Subscriptions += data::PlayerData::OnCurrencyGained.Subscribe([this](int, auto) { RefreshNotification(); });
}

void UnlockSkinButton::RefreshCost() {
  m_CostText->SetText(std::to_string(m_Page->GetNextSkinPrice()));
  RefreshNotification();
}

void UnlockSkinButton::RefreshNotification() {
  if (!m_NewNotification) return;
  m_NewNotification->SetActive(DataManager::PlayerData().HasEnoughCurrency(m_Page->GetNextSkinPrice()));
}

void UnlockSkinButton::Trigger() {
  PimloManager* pimlo = PimloManager::instance;
  // On this page coins play no part, and without an ad manager the click does nothing.
  if (m_UnlockMethod == SkinUnlockMethod::RouletteRewarded) {
    if (pimlo) pimlo->OnShowAd(REWARDED_ROULETTE_PLACEMENT, [page = m_Page] { page->Roulette(); });
    return;
  }
  if (m_UnlockMethod != SkinUnlockMethod::RouletteCheap && m_UnlockMethod != SkinUnlockMethod::RouletteExpensive)
    throw std::out_of_range("[UnlockSkinButton] No roulette for unlock method " + data::NameOf(m_UnlockMethod));

  data::PlayerData& record = DataManager::PlayerData();
  // Read once, so the amount checked is the amount spent.
  const int price = m_Page->GetNextSkinPrice();
  if (record.HasEnoughCurrency(price)) {
    record.SpendCurrency(price);
    OnRouletteTriggered.Raise();
    record.SetShopTutorialAsSeen();
    m_Page->Roulette();
  } else if (pimlo && pimlo->CheckAdReady(SkinPage::COIN_AD_PLACEMENT)) {
    // This ad pays AD_COINS rather than a spin, so the player has to click again to use them.
    pimlo->OnShowAd(SkinPage::COIN_AD_PLACEMENT, [this] {
      DataManager::PlayerData().GainCurrency(AD_COINS, transform().position());
      m_Page->RefreshStatuses();
    });
  } else {
    ErrorDisplayer::DisplayCurrencyError();
  }
  // Runs right after the ad is requested too; the ad's callback refreshes again once its coins are
  // in.
  m_Page->RefreshStatuses();
}

}  // namespace quorvin::mox::ui
