/*
 * Answers which skins are owned, locked or next to buy, and unlocks and equips them. Ownership is
 * held twice: in the record's UnlockedSkins list, which is stored, and in the skins' m_Unlocked
 * flags, which the queries read. MarkOwnedSkins copies the list into the flags, so it has to run
 * after a record is loaded and before the queries; UnlockAndEquipSkin then updates both sides
 * together.
 */
#include "data/SkinShopRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "data/EnumNames.h"
#include "data/GameCatalog.h"
#include "data/PlayerRecordStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace quorvin::mox::data {

namespace {

// The result holds plain pointers to skins the catalog owns, so it must not outlive the catalog's
// list.
SkinList SkinsWhere(const std::vector<std::unique_ptr<const BaseSkin>>& skins, auto keep) {
  SkinList out;
  for (const auto& skin : skins)
    if (keep(*skin)) out.push_back(skin.get());
  return out;
}

}  // namespace

void SkinShopRules::MarkOwnedSkins() const {
  const auto& owned = m_Records.Record().UnlockedSkins;
  for (const auto& skin : m_Catalog.Skins())
    skin->m_Unlocked = std::find(owned.begin(), owned.end(), skin->name) != owned.end();
}

SkinList SkinShopRules::GetSkinsByUnlockMethod(SkinUnlockMethod method) const {
  return SkinsWhere(m_Catalog.Skins(), [=](const BaseSkin& s) { return s.UnlockMethod == method; });
}

SkinList SkinShopRules::GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method) const {
  return SkinsWhere(m_Catalog.Skins(), [=](const BaseSkin& s) { return s.UnlockMethod == method && s.Unlocked(); });
}

SkinList SkinShopRules::GetLockedSkinsByUnlockMethod(SkinUnlockMethod method) const {
  return SkinsWhere(m_Catalog.Skins(), [=](const BaseSkin& s) { return s.UnlockMethod == method && !s.Unlocked(); });
}

const BaseSkin* SkinShopRules::GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method) const {
  SkinList locked = GetLockedSkinsByUnlockMethod(method);
  return locked.empty() ? nullptr : locked.front();
}

const BaseSkin* SkinShopRules::GetRandomLockedSkin(SkinUnlockMethod method) const {
  SkinList locked = GetLockedSkinsByUnlockMethod(method);
  if (locked.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: with 3 locked skins the valid indexes are 0 to 2.
  return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

bool SkinShopRules::HasRemainingMysterySkinToUnlock() const {
  return !GetLockedSkinsByUnlockMethod(SkinUnlockMethod::MysteryBox).empty() ||
         !GetLockedSkinsByUnlockMethod(SkinUnlockMethod::MysteryBoxPlus).empty();
}

int SkinShopRules::GetNextBuyableSkinPrice(SkinUnlockMethod method) const {
  if (method != SkinUnlockMethod::RouletteCheap && method != SkinUnlockMethod::RouletteExpensive)
    throw std::invalid_argument("[Skin Page] Unexpected unlock method " + NameOf(method));
  const auto& prices = method == SkinUnlockMethod::RouletteExpensive ? m_Catalog.ExpensiveRoulettePrices()
                                                                     : m_Catalog.CheapRoulettePrices();
  std::size_t owned = GetUnlockedSkinsByUnlockMethod(method).size();
  // The number of owned skins is the index of the next price. With prices 100, 200, 300 and one
  // skin owned the answer is 200; with three owned the list has run out.
  return owned < prices.size() ? prices[owned] : UNREACHABLE_PRICE;
}

void SkinShopRules::UnlockAndEquipSkin(const BaseSkin& skin) const {
  if (skin.Unlocked()) {
    engine::Log::Warning("[Data Manager] Trying to unlock already unlocked skin " + skin.name);
    return;
  }
  // Set before the record is changed, because UnlockSkin raises OnSkinUnlocked and a listener that
  // queries these rules should already find the skin owned.
  skin.m_Unlocked = true;
  PlayerData& record = m_Records.Record();
  record.UnlockSkin(skin.name);
  if (skin.Type() == SkinType::Cup)
    record.EquipCup(skin.name);
  else
    record.EquipLid(skin.name);
}

void SkinShopRules::UnlockAll() const {
  const auto& skins = m_Catalog.Skins();
  for (const auto& skin : skins) UnlockAndEquipSkin(*skin);
  // Searches backwards for the last skin of a type in catalog order; rend() means the catalog has
  // none, and that slot is then left alone.
  auto lastOf = [&](SkinType type) {
    return std::find_if(skins.rbegin(), skins.rend(), [=](const auto& s) { return s->Type() == type; });
  };
  PlayerData& record = m_Records.Record();
  // The loop equips only skins that were still locked, so if the last cup was already owned
  // another would be left equipped without this line.
  if (auto cup = lastOf(SkinType::Cup); cup != skins.rend()) record.EquipCup((*cup)->name);
  if (auto lid = lastOf(SkinType::Lid); lid != skins.rend()) record.EquipLid((*lid)->name);
}

template <class Skin>
const Skin& SkinShopRules::GetEquipped(const std::string& name, std::string_view fallback) const {
  try {
    // Two failures lead to the default: an unknown name throws out_of_range, and a skin of the
    // other type makes the pointer cast give null.
    if (const auto* skin = dynamic_cast<const Skin*>(&m_Catalog.GetSkinByName(name))) return *skin;
  } catch (const std::out_of_range&) {
    // Logged by the lookup; the default stands in.
  }
  // Outside the try block, so a catalog without a default skin of the right type makes this throw
  // to the caller.
  return dynamic_cast<const Skin&>(m_Catalog.GetSkinByName(fallback));
}

const SkinCup& SkinShopRules::GetEquippedCup() const {
  return GetEquipped<SkinCup>(m_Records.Record().EquippedCup, PlayerData::DEFAULT_CUP);
}

const SkinLid& SkinShopRules::GetEquippedLid() const {
  return GetEquipped<SkinLid>(m_Records.Record().EquippedLid, PlayerData::DEFAULT_LID);
}

bool SkinShopRules::ShouldSeeShopTutorial() const {
  const PlayerData& record = m_Records.Record();
  // Level is 0-based, so 2 is the level shown as 3. The price comes last because working it out
  // walks the whole catalog.
  return record.Level >= 2 && !record.HasSeenShopTutorial &&
         record.HasEnoughCurrency(GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteCheap));
}

}  // namespace quorvin::mox::data
