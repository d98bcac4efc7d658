/*
 * Gives the rest of the game one static entry point to the content, the player's record and the
 * skin shop. Nearly every static call fetches the scene's instance and forwards to one of its
 * three members, so that instance must exist first. The catalog and the record store are built
 * from the same Content, and the shop works on both of them. Awake replaces the starting record
 * with the loaded one, and the pause and focus callbacks save it.
 */
#include "data/DataManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "toolkit/haptics/HapticsEngine.h"
#include "toolkit/sound/SoundEngine.h"

namespace quorvin::mox::data {

// Members are initialized in declaration order, whatever the order written here. InitialPlayerData
// must be moved out before the rest of content goes to the catalog, and the shop comes last
// because it is handed both finished members.
DataManager::DataManager(Content content, LevelGenerator* levelGenerator)
    : m_Records(std::move(content.InitialPlayerData)),
      m_Catalog(std::move(content), levelGenerator),
      m_Shop(m_Catalog, m_Records) {}

// Load must come first: the audio settings and the owned skins are taken from the record, and
// before it they would reflect the starting data of the content.
void DataManager::Awake() {
  m_Records.Load();
  ApplyAudioSettings();
  m_Shop.MarkOwnedSkins();
}

void DataManager::ApplyAudioSettings() {
  const data::PlayerData& record = m_Records.Record();
  // A catalog can live in a scene without sound (tools, tests): then only haptics is switched.
  if (gameObject().scene().FindObjectOfType<nimbrel::sound::SoundEngine>())
    nimbrel::sound::SoundEngine::EnableSound(record.SoundEnabled);
  // Haptics needs no object in the scene, so it is set even where sound is skipped.
  nimbrel::haptics::HapticsEngine::EnableHaptics(record.HapticsEnabled);
}

// Saves on both pause and resume, but waits for the disk only when pausing, so a resume is not
// held up.
void DataManager::OnApplicationPause(bool paused) {
  m_Records.Save();
  // A phone may end a paused game without warning: the save must be on disk before the pause returns.
  if (engine::Prefs* prefs = engine::Prefs::Current(); paused && prefs) prefs->WaitForWrites();
}
// Saves on gaining as well as losing focus, without waiting for the write to finish.
void DataManager::OnApplicationFocus(bool /*focused*/) { m_Records.Save(); }

// The reference points into the catalog held by the instance, so it must not be kept beyond the
// life of that instance.
const std::vector<std::unique_ptr<const Ingredient>>& DataManager::AllIngredients() {
  return Instance().m_Catalog.AllIngredients();
}
const std::vector<std::unique_ptr<const FluidRecipe>>& DataManager::FluidRecipes() {
  return Instance().m_Catalog.FluidRecipes();
}
const FluidRecipe& DataManager::IncorrectFluidRecipe() { return Instance().m_Catalog.IncorrectFluidRecipe(); }
const std::vector<std::shared_ptr<const Level>>& DataManager::Levels() { return Instance().m_Catalog.Levels(); }
const std::vector<std::shared_ptr<const BossLevel>>& DataManager::BossLevels() {
  return Instance().m_Catalog.BossLevels();
}
std::shared_ptr<const Level> DataManager::GetLevel(int levelIndex) { return Instance().m_Catalog.GetLevel(levelIndex); }
std::shared_ptr<const BossLevel> DataManager::GetBossLevel(int levelIndex) {
  return Instance().m_Catalog.GetBossLevel(levelIndex);
}
const FluidRecipe& DataManager::GetRandomFluidRecipe() { return Instance().m_Catalog.GetRandomFluidRecipe(); }
IngredientList DataManager::GetAllIngredientsOfType(Ingredient::Type type) {
  return Instance().m_Catalog.GetAllIngredientsOfType(type);
}
const std::vector<std::unique_ptr<const BaseSkin>>& DataManager::Skins() { return Instance().m_Catalog.Skins(); }
const std::vector<int>& DataManager::CheapRoulettePrices() { return Instance().m_Catalog.CheapRoulettePrices(); }
const std::vector<int>& DataManager::ExpensiveRoulettePrices() {
  return Instance().m_Catalog.ExpensiveRoulettePrices();
}
const std::vector<CurrencyReward>& DataManager::CurrencyRewards() { return Instance().m_Catalog.CurrencyRewards(); }
const Rank& DataManager::GetRank(float grade) { return Instance().m_Catalog.GetRank(grade); }
// Unlike its neighbours, this calls a static function of GameCatalog and so works without an
// instance.
int DataManager::GetGold(float grade) { return GameCatalog::GetGold(grade); }

// Hands out the live record for reading and writing. A change is seen at once by later calls, but
// this class puts it on disk only in its pause and focus callbacks.
data::PlayerData& DataManager::PlayerData() { return Instance().m_Records.Record(); }
// The level number is read from the record on each call, so the result follows the player's
// progress. With Level at 7, this is GetLevel(7).
std::shared_ptr<const Level> DataManager::GetPlayerCurrentLevel() { return GetLevel(PlayerData().Level); }
// Boss levels have their own counter in the record, separate from Level.
std::shared_ptr<const BossLevel> DataManager::GetPlayerCurrentBossLevel() {
  return GetBossLevel(PlayerData().BossLevel);
}

SkinList DataManager::GetSkinsByUnlockMethod(SkinUnlockMethod method) {
  return Instance().m_Shop.GetSkinsByUnlockMethod(method);
}
SkinList DataManager::GetUnlockedSkinsByUnlockMethod(SkinUnlockMethod method) {
  return Instance().m_Shop.GetUnlockedSkinsByUnlockMethod(method);
}
SkinList DataManager::GetLockedSkinsByUnlockMethod(SkinUnlockMethod method) {
  return Instance().m_Shop.GetLockedSkinsByUnlockMethod(method);
}
// Returns a pointer, where the equipped cup and lid come as references, so callers must allow for
// there being no such skin.
const BaseSkin* DataManager::GetNextLockedSkinByUnlockMethod(SkinUnlockMethod method) {
  return Instance().m_Shop.GetNextLockedSkinByUnlockMethod(method);
}
const BaseSkin* DataManager::GetRandomLockedSkin(SkinUnlockMethod method) {
  return Instance().m_Shop.GetRandomLockedSkin(method);
}
bool DataManager::HasRemainingMysterySkinToUnlock() { return Instance().m_Shop.HasRemainingMysterySkinToUnlock(); }
int DataManager::GetNextBuyableSkinPrice(SkinUnlockMethod method) {
  return Instance().m_Shop.GetNextBuyableSkinPrice(method);
}
void DataManager::UnlockAndEquipSkin(const BaseSkin& skin) { Instance().m_Shop.UnlockAndEquipSkin(skin); }
void DataManager::UnlockAll() { Instance().m_Shop.UnlockAll(); }
const SkinCup& DataManager::GetEquippedCup() { return Instance().m_Shop.GetEquippedCup(); }
const SkinLid& DataManager::GetEquippedLid() { return Instance().m_Shop.GetEquippedLid(); }
bool DataManager::ShouldSeeShopTutorial() { return Instance().m_Shop.ShouldSeeShopTutorial(); }

}  // namespace quorvin::mox::data
