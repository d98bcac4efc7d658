#pragma once
// Plans each level's coin and key bubbles (none, one or two) and lets them out as the player pours:
// the first with the 75th piece, the second with the 200th. A level has at most one key, and none
// while the chest's keys are all held.
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "engine/core/fwd.h"
#include "gameplay/PowerupBubble.h"

namespace quorvin::mox {

struct PowerupManagerDef {
  engine::Transform* powerupParent = nullptr;  // every bubble is made under it
  engine::Prefab powerupTemplate;              // a bubble: an object with a PowerupBubble
};

class PowerupManager final : public engine::Behaviour {
 public:
  static constexpr int FIRST_POWERUP_PIECE = 75;
  static constexpr int SECOND_POWERUP_PIECE = 200;
  static constexpr int MAX_BUBBLES = 2;  // a level spawns at most this many
  static constexpr double KEY_CHANCE = 0.6;

  explicit PowerupManager(PowerupManagerDef def)
      : m_PowerupParent(def.powerupParent), m_PowerupTemplate(std::move(def.powerupTemplate)) {}

  // Draws the level's plan and removes the bubbles on screen; tutorial and boss levels get none.
  void SetupLevel(bool isBossLevel);
  // Removes every bubble; the plan stands.
  void Clear();
  // Counts one poured piece and lets a bubble out when its piece has come.
  void IncrementAndCheckSpawn();
  // A bubble at once, whatever the plan.
  void TestCoin();
  void TestKey();

 protected:
  void Awake() override;

 private:
  void RollAndSpawn();
  void Spawn(PowerupBubble::Type type);

  engine::Transform* m_PowerupParent;
  engine::Prefab m_PowerupTemplate;
  int m_PowerupsToSpawn = 0;
  int m_SpawnedPowerups = 0;
  int m_SpawnedIngredientCount = 0;
  bool m_HasSpawnedKey = false;
  engine::Subscription m_IngredientDispensed;
  engine::Subscription m_SettingsOpened;
};

}  // namespace quorvin::mox
