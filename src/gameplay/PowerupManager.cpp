/*
 * Turns poured pieces into bubbles according to a plan drawn per level. SetupLevel resets the
 * counters and draws the number of bubbles, each dispensed-ingredient event then goes to
 * IncrementAndCheckSpawn, and RollAndSpawn picks key or coin when a threshold is reached. Opening
 * the settings removes the bubbles but leaves the plan and the counters alone.
 */
#include "gameplay/PowerupManager.h"

#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "gameplay/FluidDispenser.h"
#include "ui/Canvas_InGame.h"

namespace quorvin::mox {

void PowerupManager::Awake() {
  m_IngredientDispensed = FluidDispenser::OnIngredientDispensed.Subscribe([this] { IncrementAndCheckSpawn(); });
  m_SettingsOpened = ui::Canvas_InGame::OnSettingsOpenIntent.Subscribe([this] { Clear(); });
}

void PowerupManager::SetupLevel(bool isBossLevel) {
  // Reset before the early return, so a level without bubbles has a plan of 0 and
  // IncrementAndCheckSpawn stops at its first test.
  m_PowerupsToSpawn = 0;
  m_SpawnedPowerups = 0;
  m_SpawnedIngredientCount = 0;
  m_HasSpawnedKey = false;
  // The first two levels teach pouring: nothing should draw the eye away.
  int level = data::DataManager::PlayerData().Level;
  if (isBossLevel || level == 0 || level == 1) return;
  double v = engine::Random::value();
  m_PowerupsToSpawn = v < 0.4 ? MAX_BUBBLES : (v < 0.8 ? 1 : 0);
  Clear();
  // The memory of this level's bubbles, so that a bubble fetches none mid-pour. At each level, for
  // the screens built in between take blocks of the same sizes.
  gameObject().scene().Prewarm(m_PowerupTemplate, m_PowerupsToSpawn);
}

void PowerupManager::Clear() {
  if (!m_PowerupParent) return;
  // Backwards, so that removing a child can't shift the ones still to be visited.
  for (int i = m_PowerupParent->childCount() - 1; i >= 0; --i) engine::Destroy(&m_PowerupParent->GetChild(i)->gameObject());
}

void PowerupManager::IncrementAndCheckSpawn() {
  if (m_SpawnedPowerups >= m_PowerupsToSpawn) return;
  ++m_SpawnedIngredientCount;
  bool first = m_SpawnedPowerups == 0 && m_SpawnedIngredientCount >= FIRST_POWERUP_PIECE;
  // With two planned, piece 75 brings the spawned count to 1, which shuts off the first test;
  // pieces 76 to 199 pass neither, and piece 200 lets out the second.
  bool second = m_PowerupsToSpawn == 2 && m_SpawnedPowerups <= 1 && m_SpawnedIngredientCount >= SECOND_POWERUP_PIECE;
  if (first || second) RollAndSpawn();
}

void PowerupManager::RollAndSpawn() {
  if (!m_HasSpawnedKey && data::DataManager::PlayerData().Keys < data::DataManager::CHEST_KEY_COUNT &&
      static_cast<double>(engine::Random::value()) <= KEY_CHANCE) {
    Spawn(PowerupBubble::Type::Key);
    // Set when the key appears, not when it is collected: a key that drifts away isn't offered
    // again in this level.
    m_HasSpawnedKey = true;
  } else {
    Spawn(PowerupBubble::Type::Coin);
  }
  ++m_SpawnedPowerups;
}

void PowerupManager::Spawn(PowerupBubble::Type type) {
  engine::GameObject* bubble = gameObject().scene().Instantiate(m_PowerupTemplate, m_PowerupParent);
  if (auto* b = bubble ? bubble->GetComponent<PowerupBubble>() : nullptr) b->Initialize(type);
}

void PowerupManager::TestCoin() { Spawn(PowerupBubble::Type::Coin); }

void PowerupManager::TestKey() { Spawn(PowerupBubble::Type::Key); }

}  // namespace quorvin::mox
