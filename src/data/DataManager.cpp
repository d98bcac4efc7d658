#include "data/DataManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "data/LevelGenerator.h"
#include "engine/core/Log.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"
#include "engine/core/Random.h"

namespace quorvin::mox::data {

namespace {

SkinList SkinsWhere(const std::vector<std::unique_ptr<const BaseSkin>>& skins, auto keep) {
  SkinList out;
  for (const auto& skin : skins)
    if (keep(*skin)) out.push_back(skin.get());
  return out;
}

void CheckIndex(int levelIndex) {
  if (levelIndex < 0) throw std::out_of_range("[DataManager] Negative level index " + std::to_string(levelIndex));
}

}  // namespace

DataManager::DataManager(Content content, LevelGenerator* levelGenerator)
    : m_Skins(std::move(content.Skins)),
      m_CheapRoulettePrices(std::move(content.CheapRoulettePrices)),
      m_ExpensiveRoulettePrices(std::move(content.ExpensiveRoulettePrices)),
      m_CurrencyRewards(std::move(content.CurrencyRewards)),
      m_AllIngredients(std::move(content.AllIngredients)),
      m_FluidRecipes(std::move(content.FluidRecipes)),
      m_IncorrectFluidRecipe(std::move(content.IncorrectFluidRecipe)),
      m_Ranks(std::move(content.Ranks)),
      m_Levels(std::move(content.Levels)),
      m_BossLevels(std::move(content.BossLevels)),
      m_PlayerData(std::move(content.InitialPlayerData)),
      m_LevelGenerator(levelGenerator) {}

void DataManager::Awake() {
  for (const auto& skin : m_Skins)
    if (!m_SkinsByName.emplace(skin->name, skin.get()).second)
      throw std::invalid_argument("[DataManager] Two skins are named " + skin->name);
  LoadPlayerData();
  ApplyAudioSettings();
  const auto& owned = m_PlayerData.UnlockedSkins;
  for (const auto& skin : m_Skins) skin->m_Unlocked = std::find(owned.begin(), owned.end(), skin->name) != owned.end();
}

void DataManager::LoadPlayerData() {
  std::string problem;
  try {
    if (std::optional<data::PlayerData> stored = data::PlayerData::TryLoad()) m_PlayerData = std::move(*stored);
    return;
  } catch (const std::runtime_error& e) {
    problem = e.what();
  }
  std::string source = "the initial record", backupProblem;
  try {
    if (std::optional<data::PlayerData> backup = data::PlayerData::TryLoadBackup()) {
      m_PlayerData = std::move(*backup);
      source = "the backup's record";
    }
  } catch (const std::runtime_error& e) {
    backupProblem = e.what();
  }
  // Saving over a record we cannot read would lose the player's progress for good: keep its text.
  data::PlayerData::KeepDamagedRecord(m_PlayerData);
  engine::Log::Error(problem + "; its text is kept under " + std::string(data::PlayerData::DAMAGED_RECORD_KEY) +
                     " and the game starts from " + source);
  if (!backupProblem.empty()) engine::Log::Error("[DataManager] The backup's record is unusable too: " + backupProblem);
}

void DataManager::ApplyAudioSettings() {
  // A catalog can live in a scene without sound (tools, tests): then only haptics is switched.
  if (gameObject().scene().FindObjectOfType<nimbrel::sound::SoundEngine>())
    nimbrel::sound::SoundEngine::EnableSound(m_PlayerData.SoundEnabled);
  nimbrel::haptics::HapticsEngine::EnableHaptics(m_PlayerData.HapticsEnabled);
}

void DataManager::OnApplicationPause(bool /*paused*/) { m_PlayerData.Save(); }  // Save() flushes the preferences
void DataManager::OnApplicationFocus(bool /*focused*/) { m_PlayerData.Save(); }

const std::vector<std::unique_ptr<const Ingredient>>& DataManager::AllIngredients() { return Instance().m_AllIngredients; }
const std::vector<std::unique_ptr<const FluidRecipe>>& DataManager::FluidRecipes() { return Instance().m_FluidRecipes; }
const FluidRecipe& DataManager::IncorrectFluidRecipe() { return *Instance().m_IncorrectFluidRecipe; }
const std::vector<std::shared_ptr<const Level>>& DataManager::Levels() { return Instance().m_Levels; }
const std::vector<std::shared_ptr<const BossLevel>>& DataManager::BossLevels() { return Instance().m_BossLevels; }

std::shared_ptr<const Level> DataManager::GetLevel(int levelIndex) {
  CheckIndex(levelIndex);
  DataManager& self = Instance();
  if (static_cast<std::size_t>(levelIndex) < self.m_Levels.size()) return self.m_Levels[static_cast<std::size_t>(levelIndex)];
  if (!self.m_LevelGenerator) throw std::logic_error("[DataManager] No level generator");
  return self.m_LevelGenerator->GenerateNormalLevel(levelIndex);
}

std::shared_ptr<const BossLevel> DataManager::GetBossLevel(int levelIndex) {
  CheckIndex(levelIndex);
  DataManager& self = Instance();
  if (static_cast<std::size_t>(levelIndex) < self.m_BossLevels.size())
    return self.m_BossLevels[static_cast<std::size_t>(levelIndex)];
  if (!self.m_LevelGenerator) throw std::logic_error("[DataManager] No level generator");
  return self.m_LevelGenerator->GenerateBossLevel(levelIndex);
}

const FluidRecipe& DataManager::GetRandomFluidRecipe() {
  const auto& recipes = Instance().m_FluidRecipes;
  int index = engine::Random::Range(0, static_cast<int>(recipes.size()) - 1);
  return *recipes.at(static_cast<std::size_t>(index));
}

IngredientList DataManager::GetAllIngredientsOfType(Ingredient::Type type) {
  IngredientList out;
  for (const auto& ingredient : Instance().m_AllIngredients)
    if (ingredient->IngredientType() == type) out.push_back(ingredient.get());
  return out;
}

const std::vector<std::unique_ptr<const BaseSkin>>& DataManager::Skins() { return Instance().m_Skins; }
const std::vector<int>& DataManager::CheapRoulettePrices() { return Instance().m_CheapRoulettePrices; }
const std::vector<CurrencyReward>& DataManager::CurrencyRewards() { return Instance().m_CurrencyRewards; }
const std::vector<int>& DataManager::ExpensiveRoulettePrices() { return Instance().m_ExpensiveRoulettePrices; }
data::PlayerData& DataManager::PlayerData() { return Instance().m_PlayerData; }

std::shared_ptr<const Level> DataManager::GetPlayerCurrentLevel() { return GetLevel(PlayerData().Level); }
std::shared_ptr<const BossLevel> DataManager::GetPlayerCurrentBossLevel() { return GetBossLevel(PlayerData().BossLevel); }

const Rank& DataManager::GetRank(float grade) {
  const auto& ranks = Instance().m_Ranks;
  for (auto it = ranks.rbegin(); it != ranks.rend(); ++it)
    if (it->MinGrade <= grade) return *it;
  throw std::out_of_range("[DataManager] No rank for grade " + std::to_string(grade));
}

int DataManager::GetGold(float grade) {
  // 15 first: a NaN grade pays the base reward instead of reaching the conversion.
  float coins = (std::max(15.0f, grade / 5.0f) - 15.0f) * 15.0f + 50.0f;
  return static_cast<int>(std::nearbyint(coins));  // halves go to the even neighbour
}

SkinList DataManager::GetSkinsByUnlockMethod(SkinUnlockMethod method) {
  return SkinsWhere(Instance().m_Skins, [=](const BaseSkin& s) { return s.UnlockMethod == method; });
}

SkinList DataManager::GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method) {
  return SkinsWhere(Instance().m_Skins, [=](const BaseSkin& s) { return s.UnlockMethod == method && s.Unlocked(); });
}

SkinList DataManager::GetLockedSkinsByUnlockMethod(SkinUnlockMethod method) {
  return SkinsWhere(Instance().m_Skins, [=](const BaseSkin& s) { return s.UnlockMethod == method && !s.Unlocked(); });
}

const BaseSkin* DataManager::GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method) {
  SkinList locked = GetLockedSkinsByUnlockMethod(method);
  return locked.empty() ? nullptr : locked.front();
}

const BaseSkin* DataManager::GetRandomLockedSkin(SkinUnlockMethod method) {
  SkinList locked = GetLockedSkinsByUnlockMethod(method);
  if (locked.empty()) return nullptr;
  return locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
}

bool DataManager::HasRemainingMysterySkinToUnlock() {
  return !GetLockedSkinsByUnlockMethod(SkinUnlockMethod::MysteryBox).empty() ||
         !GetLockedSkinsByUnlockMethod(SkinUnlockMethod::MysteryBoxPlus).empty();
}

int DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod method) {
  if (method != SkinUnlockMethod::RouletteCheap && method != SkinUnlockMethod::RouletteExpensive)
    throw std::invalid_argument("[Skin Page] Unexpected unlock method " + NameOf(method));
  DataManager& self = Instance();
  const auto& prices = method == SkinUnlockMethod::RouletteExpensive ? self.m_ExpensiveRoulettePrices : self.m_CheapRoulettePrices;
  std::size_t owned = GetUnlockedSkinsByUnlockMethod(method).size();
  return owned < prices.size() ? prices[owned] : UNREACHABLE_PRICE;
}

void DataManager::UnlockAndEquipSkin(const BaseSkin& skin) {
  if (skin.Unlocked()) {
    engine::Log::Warning("[Data Manager] Trying to unlock already unlocked skin " + skin.name);
    return;
  }
  skin.m_Unlocked = true;
  data::PlayerData& record = PlayerData();
  record.UnlockSkin(skin.name);
  if (skin.Type() == SkinType::Cup) record.EquipCup(skin.name);
  else record.EquipLid(skin.name);
}

void DataManager::UnlockAll() {
  const auto& skins = Instance().m_Skins;
  for (const auto& skin : skins) UnlockAndEquipSkin(*skin);
  auto lastOf = [&](SkinType type) {
    return std::find_if(skins.rbegin(), skins.rend(), [=](const auto& s) { return s->Type() == type; });
  };
  if (auto cup = lastOf(SkinType::Cup); cup != skins.rend()) PlayerData().EquipCup((*cup)->name);
  if (auto lid = lastOf(SkinType::Lid); lid != skins.rend()) PlayerData().EquipLid((*lid)->name);
}

const BaseSkin& DataManager::GetSkinByName(const std::string& name) {
  const auto& byName = Instance().m_SkinsByName;
  auto it = byName.find(name);
  if (it == byName.end()) {
    std::string message = "[DataManager] Trying to get unknown skin " + name;
    engine::Log::Error(message);
    throw std::out_of_range(message);
  }
  return *it->second;
}

template <class Skin>
const Skin& DataManager::GetEquipped(const std::string& name, std::string_view fallback) {
  try {
    if (const auto* skin = dynamic_cast<const Skin*>(&GetSkinByName(name))) return *skin;
  } catch (const std::out_of_range&) {
    // Logged by the lookup; the default stands in.
  }
  return dynamic_cast<const Skin&>(GetSkinByName(std::string(fallback)));
}

const SkinCup& DataManager::GetEquippedCup() {
  return GetEquipped<SkinCup>(PlayerData().EquippedCup, data::PlayerData::DEFAULT_CUP);
}

const SkinLid& DataManager::GetEquippedLid() {
  return GetEquipped<SkinLid>(PlayerData().EquippedLid, data::PlayerData::DEFAULT_LID);
}

bool DataManager::ShouldSeeShopTutorial() {
  const data::PlayerData& record = PlayerData();
  return record.Level >= 2 && !record.HasSeenShopTutorial &&
         record.HasEnoughCurrency(GetNextBuyableSkinPrice(SkinUnlockMethod::RouletteCheap));
}

}  // namespace quorvin::mox::data
