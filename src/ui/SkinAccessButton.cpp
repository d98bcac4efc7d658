/*
 * Shows how many skins are owned and whether a roulette is affordable, and turns a tap into the
 * static OnAccessIntent event. Unlocks and currency gains refresh it once Awake has subscribed;
 * Initialize does the same on request.
 */
#include "ui/SkinAccessButton.h"

#include <stdexcept>
#include <string>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/PointerUpDownButton.h"

namespace quorvin::mox::ui {

using data::DataManager;
using data::SkinUnlockMethod;

void SkinAccessButton::Awake() {
  auto* button = GetComponent<PointerUpDownButton>();
  if (!button) throw std::logic_error("[SkinAccessButton] " + name() + " has no PointerUpDownButton");
  m_Subscriptions += button->OnPointerClickEvent.Subscribe([] { OnAccessIntent.Raise(); });
  m_Subscriptions += data::PlayerData::OnSkinUnlocked.Subscribe([this](const std::string&) { RefreshCount(); });
  // A gain cannot change the number of skins, so only the badge is looked at.
  m_Subscriptions += data::PlayerData::OnCurrencyGained.Subscribe([this](int, auto) { RefreshNotification(); });
}

void SkinAccessButton::Initialize() {
  RefreshCount();
  RefreshNotification();
}

void SkinAccessButton::RefreshCount() {
  m_SkinCount->SetText(std::to_string(DataManager::PlayerData().UnlockedSkins.size()) + "/" +
                       std::to_string(DataManager::Skins().size()));
  // An unlock can change the next price as well as the count, so the badge is checked again.
  RefreshNotification();
}

void SkinAccessButton::RefreshNotification() {
  const data::PlayerData& record = DataManager::PlayerData();
  // Being able to pay for either roulette is enough for the badge.
  bool canPay = record.HasEnoughCurrency(DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteCheap)) ||
                record.HasEnoughCurrency(DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteExpensive));
  m_NewNotification->SetActive(canPay);
}

}  // namespace quorvin::mox::ui
