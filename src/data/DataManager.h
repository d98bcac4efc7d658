#pragma once
// The game's catalog as the rest of the game reaches it: one instance in the scene, whose
// class-wide operations act on its three parts: the read-only content (GameCatalog), the player
// record in use (PlayerRecordStore) and the skin and price rules (SkinShopRules). It loads the
// record as the scene is created and saves it when the application is paused or loses focus.
#include <memory>
#include <string>
#include <vector>

#include "data/BaseSkin.h"
#include "data/BossLevel.h"
#include "data/Content.h"
#include "data/CurrencyReward.h"
#include "data/FluidRecipe.h"
#include "data/GameCatalog.h"
#include "data/Ingredient.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "data/PlayerRecordStore.h"
#include "data/Rank.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"
#include "data/SkinShopRules.h"
#include "data/SkinUnlockMethod.h"
#include "data/fwd.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace quorvin::mox::data {

class DataManager final : public nimbrel::patterns::ProtectedSingletonBehaviour<DataManager> {
 public:
  static constexpr float SECRET_CUP_LEVEL_PROGRESSION_INCREMENT = 0.1f;
  static constexpr int CHEST_KEY_COUNT = 3;
  static constexpr int UNREACHABLE_PRICE = SkinShopRules::UNREACHABLE_PRICE;

  // Owns the content from here on; the generator makes the levels past the authored lists. Throws
  // std::invalid_argument for two skins of one name.
  DataManager(Content content, LevelGenerator* levelGenerator);

  // The content and its lookups (GameCatalog).
  static const std::vector<std::unique_ptr<const Ingredient>>& AllIngredients();
  static const std::vector<std::unique_ptr<const FluidRecipe>>& FluidRecipes();
  static const FluidRecipe& IncorrectFluidRecipe();
  static const std::vector<std::shared_ptr<const Level>>& Levels();
  static const std::vector<std::shared_ptr<const BossLevel>>& BossLevels();
  static std::shared_ptr<const Level> GetLevel(int levelIndex);
  static std::shared_ptr<const BossLevel> GetBossLevel(int levelIndex);
  static const FluidRecipe& GetRandomFluidRecipe();
  static IngredientList GetAllIngredientsOfType(Ingredient::Type type);
  static const std::vector<std::unique_ptr<const BaseSkin>>& Skins();
  static const std::vector<int>& CheapRoulettePrices();
  static const std::vector<int>& ExpensiveRoulettePrices();
  static const std::vector<CurrencyReward>& CurrencyRewards();
  static const Rank& GetRank(float grade);
  static int GetGold(float grade);

  // The record in use (PlayerRecordStore) and the levels it has reached.
  static data::PlayerData& PlayerData();
  static std::shared_ptr<const Level> GetPlayerCurrentLevel();
  static std::shared_ptr<const BossLevel> GetPlayerCurrentBossLevel();

  // Skins owned, prices, unlocking and the shop tutorial (SkinShopRules).
  static SkinList GetSkinsByUnlockMethod(SkinUnlockMethod method);
  static SkinList GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method);
  static SkinList GetLockedSkinsByUnlockMethod(SkinUnlockMethod method);
  static const BaseSkin* GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method);
  static const BaseSkin* GetRandomLockedSkin(SkinUnlockMethod method);
  static bool HasRemainingMysterySkinToUnlock();
  static int GetNextBuyableSkinPrice(SkinUnlockMethod method);
  static void UnlockAndEquipSkin(const BaseSkin& skin);
  static void UnlockAll();
  static const SkinCup& GetEquippedCup();
  static const SkinLid& GetEquippedLid();
  static bool ShouldSeeShopTutorial();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  void ApplyAudioSettings();

  // Declared in this order: the record leaves the content before the catalog takes the rest.
  PlayerRecordStore m_Records;
  GameCatalog m_Catalog;
  SkinShopRules m_Shop;
};

}  // namespace quorvin::mox::data
