#pragma once
// A scene holding the catalog and the level generator, as the game scene does.
#include <memory>

#include "data/Content.h"
#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/core/Scene.h"

namespace mox_test {

class CatalogScene final {
 public:
  explicit CatalogScene(quorvin::mox::data::Content content) {
    engine::GameObject* go = m_Scene.CreateGameObject("Catalog");
    auto& generator = go->AddComponent<quorvin::mox::data::LevelGenerator>();
    go->AddComponent<quorvin::mox::data::DataManager>(std::move(content), &generator);
  }
  // The content shipped with the game.
  static quorvin::mox::data::Content Shipped() { return quorvin::mox::data::ContentLoader::Load(MOX_CONTENT_DIR); }

  engine::Scene& scene() { return m_Scene; }

 private:
  engine::Scene m_Scene;
};

}  // namespace mox_test
