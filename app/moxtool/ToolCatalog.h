#pragma once
// The game's catalog, loaded from a content folder into a scene of its own, so the tool asks the
// very DataManager and LevelGenerator the game asks. No player record is loaded.
#include <filesystem>

#include "engine/core/Scene.h"

namespace moxtool {

class ToolCatalog final {
 public:
  // Throws quorvin::mox::data::ContentError when the content does not load.
  explicit ToolCatalog(const std::filesystem::path& contentDir);

 private:
  engine::Scene m_Scene;
};

}  // namespace moxtool
