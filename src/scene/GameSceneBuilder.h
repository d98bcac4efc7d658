#pragma once
// Assembles the whole game scene in code, as an editor would have laid it out: the engine's physics
// and tweens, the managers (catalog, sound, text, analytics, publisher), the play area, cameras,
// bubbles, the screens and the game controller, with every reference between them wired. The whole
// scene is built inside one build scope, so every creation handler sees every object.
#include <filesystem>
#include <optional>

#include "data/Content.h"
#include "engine/core/fwd.h"
#include "scene/GameScene.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace quorvin::mox::scene {

struct GameSceneDef {
  data::Content content;              // the catalog, owned by the scene from here on
  std::filesystem::path contentDir;   // pictures, the text table, the sound table
  std::filesystem::path assetDir;     // the build's generated sounds
  // Forces a language instead of the system's.
  std::optional<nimbrel::localization::LocalizationEngine::Language> language;
};

class GameSceneBuilder final {
 public:
  // Builds into the engine's scene, adding physics and tweens to the engine when it has none.
  // Throws data::ContentError, before anything is built, when the text or sound table cannot be used.
  static GameScene Build(engine::Engine& engine, GameSceneDef def);
};

}  // namespace quorvin::mox::scene
