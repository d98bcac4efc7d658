/*
 * Loads the content first, then adds the generator before the DataManager, which takes the loaded
 * content by move and a pointer to that generator.
 */
#include "moxtool/ToolCatalog.h"

#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"

namespace moxtool {

using namespace quorvin::mox::data;

ToolCatalog::ToolCatalog(const std::filesystem::path& contentDir) {
  Content content = ContentLoader::Load(contentDir);
  engine::GameObject* catalog = m_Scene.CreateGameObject("Catalog");
  LevelGenerator& generator = catalog->AddComponent<LevelGenerator>();
  catalog->AddComponent<DataManager>(std::move(content), &generator);
}

}  // namespace moxtool
