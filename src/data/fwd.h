#pragma once
// The data classes that headers name without needing their definition.

namespace quorvin::mox::data {
class BaseSkin;
class GameCatalog;
class Ingredient;
class Level;
class LevelGenerator;
class PlayerRecordStore;
class SkinShopRules;
}  // namespace quorvin::mox::data
