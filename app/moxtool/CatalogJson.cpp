/*
 * Turns catalog data into JSON objects whose keys keep the order they are added in. Catalog asks
 * the static DataManager, so one must already exist in a scene, while Level and BossLevel work
 * from the object they are given. BossLevel builds each entry through Level, so a change to a
 * level's fields shows in both outputs.
 */
#include "moxtool/CatalogJson.h"

#include <string>

#include "data/DataManager.h"
#include "data/XmlSchemaValues.h"

namespace moxtool {

using namespace quorvin::mox::data;
using nlohmann::ordered_json;

namespace {

// A single-precision value printed as its shortest decimal, not as the double it widens to.
double Short(float value) { return std::stod(XmlSchemaValues::FormatFloat(value)); }

// Starts from an explicit array, so an empty list prints as [] and not as null. The list's order
// is kept.
template <class List>
ordered_json Names(const List& ingredients) {
  ordered_json names = ordered_json::array();
  for (const auto* ingredient : ingredients) names.push_back(ingredient->name);
  return names;
}

}  // namespace

ordered_json CatalogJson::Catalog() {
  ordered_json out;
  // Each reference into out is filled before the next key is added: ordered_json keeps its members
  // in a vector, so a new key can move them and leave an older reference dangling.
  ordered_json& ingredients = out["AllIngredients"] = ordered_json::array();
  for (const auto& i : DataManager::AllIngredients())
    ingredients.push_back({{"Name", i->name}, {"IngredientType", NameOf(i->IngredientType())}});
  ordered_json& recipes = out["FluidRecipes"] = ordered_json::array();
  for (const auto& r : DataManager::FluidRecipes()) recipes.push_back(r->name);
  out["IncorrectFluidRecipe"] = DataManager::IncorrectFluidRecipe().name;
  out["Levels"] = DataManager::Levels().size();
  out["BossLevels"] = DataManager::BossLevels().size();
  ordered_json& skins = out["Skins"] = ordered_json::array();
  for (const auto& s : DataManager::Skins())
    skins.push_back({{"Name", s->name}, {"Type", NameOf(s->Type())}, {"UnlockMethod", NameOf(s->UnlockMethod)}});
  return out;
}

ordered_json CatalogJson::Level(const quorvin::mox::data::Level& level) {
  ordered_json out;
  out["FluidRecipe"] = level.FluidRecipe->name;
  out["Toppings"] = NameOf(level.Toppings);
  out["Jellies"] = NameOf(level.Jellies);
  out["FloatingCubes"] = NameOf(level.FloatingCubes);
  out["ToppingsIngredients"] = Names(level.ToppingsIngredients);
  out["JelliesIngredients"] = Names(level.JelliesIngredients);
  out["FloatingCubesIngredients"] = Names(level.FloatingCubesIngredients);
  out["UIIngredients"] = Names(*level.GetUIIngredients());
  out["Easy"] = level.Easy;
  out["SpeedFactor"] = Short(level.SpeedFactor);
  ordered_json& target = out["TargetProportions"] = ordered_json::object();
  // Keyed by name, so two ingredients sharing a name would leave one entry, the later share.
  for (const auto& [ingredient, share] : level.GetTargetProportions()) target[ingredient->name] = Short(share);
  return out;
}

ordered_json CatalogJson::BossLevel(const quorvin::mox::BossLevel& boss) {
  ordered_json levels = ordered_json::array();
  for (const auto& level : boss.Levels) levels.push_back(Level(*level));
  // The doubled braces make an object with one key; a single pair would make a two-element array.
  return {{"Levels", levels}};
}

}  // namespace moxtool
