#pragma once
// Who owns which skin and what the next one costs: the skins of an unlock method, owned or not,
// the roulette prices, unlocking (which always equips), the equipped skins and when the shop
// tutorial is due. The skins' owned flags follow the record's list of unlocked skins.
#include <limits>
#include <string_view>
#include <vector>

#include "data/BaseSkin.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"
#include "data/SkinUnlockMethod.h"
#include "data/fwd.h"

namespace quorvin::mox::data {

using SkinList = std::vector<const BaseSkin*>;

class SkinShopRules final {
 public:
  // The price once a roulette's list has run out: no balance reaches it.
  static constexpr int UNREACHABLE_PRICE = std::numeric_limits<int>::max();

  // Both outlive the rules.
  SkinShopRules(const GameCatalog& catalog, PlayerRecordStore& records) : m_Catalog(catalog), m_Records(records) {}

  // Marks the catalog's skins owned exactly when the record lists them.
  void MarkOwnedSkins() const;

  // New lists, in catalog order.
  SkinList GetSkinsByUnlockMethod(SkinUnlockMethod method) const;
  SkinList GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method) const;
  SkinList GetLockedSkinsByUnlockMethod(SkinUnlockMethod method) const;
  // Null when every skin of the method is owned.
  const BaseSkin* GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method) const;
  // One draw on the game-wide random source; null when every skin of the method is owned.
  const BaseSkin* GetRandomLockedSkin(SkinUnlockMethod method) const;
  bool HasRemainingMysterySkinToUnlock() const;
  // The next roulette's price, rising with every owned skin of the method. Only the two coin
  // roulettes have prices; any other method throws std::invalid_argument.
  int GetNextBuyableSkinPrice(SkinUnlockMethod method) const;
  // Unlocks, records and equips a skin; an owned skin only logs a warning.
  void UnlockAndEquipSkin(const BaseSkin& skin) const;
  void UnlockAll() const;
  // The equipped skins; the defaults stand in for a name that is unknown or of the other type.
  const SkinCup& GetEquippedCup() const;
  const SkinLid& GetEquippedLid() const;
  bool ShouldSeeShopTutorial() const;

 private:
  template <class Skin>
  const Skin& GetEquipped(const std::string& name, std::string_view fallback) const;

  const GameCatalog& m_Catalog;
  PlayerRecordStore& m_Records;
};

}  // namespace quorvin::mox::data
