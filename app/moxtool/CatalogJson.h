#pragma once
// The catalog and its levels as JSON, keyed by the game's field names, in the game's orders.
#include <nlohmann/json.hpp>

#include "data/BossLevel.h"
#include "data/Level.h"

namespace moxtool {

class CatalogJson final {
 public:
  // Ingredients, recipes, level counts and skins of the scene's DataManager.
  static nlohmann::ordered_json Catalog();
  // A level with its target proportions and line-up, as GetTargetProportions and GetUIIngredients give them.
  static nlohmann::ordered_json Level(const quorvin::mox::data::Level& level);
  static nlohmann::ordered_json BossLevel(const quorvin::mox::BossLevel& boss);
};

}  // namespace moxtool
