#pragma once
// The game's read-mostly catalog: the content (ingredients, recipes, levels, skins, prices, ranks),
// the level for a level number, and the player record in use. One instance in the scene; the
// operations are class-wide and act on it.
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/BaseSkin.h"
#include "data/BossLevel.h"
#include "data/Content.h"
#include "data/CurrencyReward.h"
#include "data/FluidRecipe.h"
#include "data/Ingredient.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "data/Rank.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"
#include "data/SkinUnlockMethod.h"
#include "engine/core/Object.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"

namespace quorvin::mox::data {

class LevelGenerator;
using SkinList = std::vector<const BaseSkin*>;

class DataManager final : public nimbrel::patterns::ProtectedSingletonBehaviour<DataManager> {
 public:
  static constexpr float SECRET_CUP_LEVEL_PROGRESSION_INCREMENT = 0.1f;
  static constexpr int CHEST_KEY_COUNT = 3;
  // The price once a roulette's list has run out: no balance reaches it.
  static constexpr int UNREACHABLE_PRICE = std::numeric_limits<int>::max();

  // Owns the content from here on; the generator makes the levels past the authored lists.
  DataManager(Content content, LevelGenerator* levelGenerator);

  // Content and level lookup.
  static const std::vector<std::unique_ptr<const Ingredient>>& AllIngredients();
  static const std::vector<std::unique_ptr<const FluidRecipe>>& FluidRecipes();
  static const FluidRecipe& IncorrectFluidRecipe();
  // The authored lists; GetLevel and GetBossLevel reach beyond them.
  static const std::vector<std::shared_ptr<const Level>>& Levels();
  static const std::vector<std::shared_ptr<const BossLevel>>& BossLevels();
  // The authored level itself inside the authored list, a new generated one beyond it. Throws
  // std::out_of_range for a negative index.
  static std::shared_ptr<const Level> GetLevel(int levelIndex);
  static std::shared_ptr<const BossLevel> GetBossLevel(int levelIndex);
  // One draw on the game-wide random source; never the last recipe of the list.
  static const FluidRecipe& GetRandomFluidRecipe();
  // A new list, in catalog order.
  static IngredientList GetAllIngredientsOfType(Ingredient::Type type);

  // Skins, prices, ranks and the record.
  static const std::vector<std::unique_ptr<const BaseSkin>>& Skins();
  static const std::vector<int>& CheapRoulettePrices();
  static const std::vector<int>& ExpensiveRoulettePrices();
  static const std::vector<CurrencyReward>& CurrencyRewards();
  static data::PlayerData& PlayerData();
  static std::shared_ptr<const Level> GetPlayerCurrentLevel();
  static std::shared_ptr<const BossLevel> GetPlayerCurrentBossLevel();
  // The highest rank whose MinGrade the grade reaches; std::out_of_range below every rank.
  static const Rank& GetRank(float grade);
  // 50 coins up to grade 75, 15 more for every 5 grade points above.
  static int GetGold(float grade);
  // New lists, in catalog order.
  static SkinList GetSkinsByUnlockMethod(SkinUnlockMethod method);
  static SkinList GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method);
  static SkinList GetLockedSkinsByUnlockMethod(SkinUnlockMethod method);
  // Null when every skin of the method is owned.
  static const BaseSkin* GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method);
  // One draw on the game-wide random source; null when every skin of the method is owned.
  static const BaseSkin* GetRandomLockedSkin(SkinUnlockMethod method);
  static bool HasRemainingMysterySkinToUnlock();
  // The next roulette's price, rising with every owned skin of the method. Only the two coin
  // roulettes have prices; any other method throws std::invalid_argument.
  static int GetNextBuyableSkinPrice(SkinUnlockMethod method);
  // Unlocks, records and equips a skin; an owned skin only logs a warning.
  static void UnlockAndEquipSkin(const BaseSkin& skin);
  static void UnlockAll();
  // The equipped skins; the defaults stand in for a name that is unknown or of the other type.
  static const SkinCup& GetEquippedCup();
  static const SkinLid& GetEquippedLid();
  static bool ShouldSeeShopTutorial();

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

 private:
  // Logs and throws std::out_of_range for a name that is not in the catalog.
  static const BaseSkin& GetSkinByName(const std::string& name);
  template <class Skin>
  static const Skin& GetEquipped(const std::string& name, std::string_view fallback);

  void LoadPlayerData();
  void ApplyAudioSettings();

  std::vector<std::unique_ptr<const BaseSkin>> m_Skins;
  std::vector<int> m_CheapRoulettePrices;
  std::vector<int> m_ExpensiveRoulettePrices;
  std::vector<CurrencyReward> m_CurrencyRewards;
  std::vector<std::unique_ptr<const Ingredient>> m_AllIngredients;
  std::vector<std::unique_ptr<const FluidRecipe>> m_FluidRecipes;
  std::unique_ptr<const FluidRecipe> m_IncorrectFluidRecipe;
  std::vector<Rank> m_Ranks;
  std::vector<std::shared_ptr<const Level>> m_Levels;
  std::vector<std::shared_ptr<const BossLevel>> m_BossLevels;
  data::PlayerData m_PlayerData;
  engine::Ref<LevelGenerator> m_LevelGenerator;
  std::map<std::string, const BaseSkin*, std::less<>> m_SkinsByName;
};

}  // namespace quorvin::mox::data
