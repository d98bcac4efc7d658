/*
 * Turns the JSON files of a content folder into one Content, or throws a ContentError listing the
 * problems found. Load works in three stages, because recipes name ingredients, prices and the
 * first record depend on skins, and levels name recipes. A reader goes through File, Entries and
 * Entry; a FieldError ends just the entry it arose in and becomes a line in m_Errors, so one run
 * can report several bad entries. The name maps hold plain pointers to objects that m_Content
 * owns.
 */
#include "data/ContentLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>

#include "data/DataManager.h"
#include "data/IngredientFloatingCube.h"
#include "data/IngredientFluid.h"
#include "data/IngredientJelly.h"
#include "data/IngredientTopping.h"
#include "data/PlayerDataRules.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"
#include "data/detail/JsonEntry.h"
#include "data/detail/LevelRules.h"

namespace quorvin::mox::data {

namespace {

using detail::FieldError;
using detail::JsonEntry;
using detail::Quoted;
using nlohmann::json;

constexpr std::size_t GENERATED_LINE_UP_BEFORE_ICE = 5;  // fluids, extras and decoys
// A generated line-up is every fluid, up to two extras and an ice cube: more fluids overflow six buttons.
constexpr std::size_t MAX_FLUIDS = 3;
constexpr std::size_t SKINS_PER_PAGE = 9;  // a shop page shows up to nine skins
// Float shares seldom add up to exactly 1. Three times 0.33333 gives 0.99999, which passes; three
// times 0.333 gives 0.999, which does not.
constexpr float SHARE_TOLERANCE = 1e-4f;
constexpr int MAX_COIN_TIER = 2;

// ReadIngredients uses the result without a null check, so a new ingredient type needs its own
// case here. The class made must match the type, since Find casts on the strength of it.
std::unique_ptr<Ingredient> MakeIngredient(Ingredient::Type type) {
  switch (type) {
    case Ingredient::Type::Fluid: return std::make_unique<IngredientFluid>();
    case Ingredient::Type::Topping: return std::make_unique<IngredientTopping>();
    case Ingredient::Type::Jelly: return std::make_unique<IngredientJelly>();
    case Ingredient::Type::FloatingCube: return std::make_unique<IngredientFloatingCube>();
  }
  return nullptr;
}

class Loader final {
 public:
  explicit Loader(std::filesystem::path dir) : m_Dir(std::move(dir)) {}

  // Good for one call per Loader, as the content and the errors are moved out. A reader may rely
  // on what an earlier stage stored, so moving one across a ThrowIfFailed can leave it looking up
  // names that are not there yet.
  Content Load() {
    ReadIngredients();
    ReadSkins();
    ReadRanks();
    ThrowIfFailed();
    ReadRecipes();
    ReadPrices();
    ReadCurrencyRewards();
    ReadInitialRecord();
    ThrowIfFailed();
    ReadLevels();
    ReadBossLevels();
    ThrowIfFailed();
    // Moving the lists hands over the owning pointers but leaves the objects where they are, so
    // the plain pointers from recipes to ingredients and from levels to recipes stay valid.
    return std::move(m_Content);
  }

 private:
  // Files depend on earlier ones by name; checking on past a broken file would only echo its errors.
  void ThrowIfFailed() {
    if (!m_Errors.empty()) throw ContentError(std::move(m_Errors));
  }

  // Joins the parts with colons and leaves out empty ones, as in "levels.json: Levels[2]:
  // SpeedFactor: must be above 0".
  void AddError(const std::string& file, const std::string& entry, const std::string& field, const std::string& problem) {
    std::string line = file;
    for (const std::string* part : {&entry, &field})
      if (!part->empty()) line += ": " + *part;
    m_Errors.push_back(line + ": " + problem);
  }

  // False when the file cannot be read, or one of its entries is wrong: the rules over its whole list
  // would then only echo that entry's error.
  template <class Read>
  bool File(const std::string& file, Read read) {
    // Entry records problems without throwing, so comparing the count before and after is how File
    // learns that something inside went wrong.
    const std::size_t errorsBefore = m_Errors.size();
    std::ifstream in(m_Dir / file);
    if (!in) {
      AddError(file, "", "", "cannot open " + (m_Dir / file).string());
      return false;
    }
    json root;
    try {
      root = json::parse(in);
    } catch (const json::exception& e) {
      AddError(file, "", "", std::string("not valid JSON: ") + e.what());
      return false;
    }
    // The root object is itself an entry, with no label, so a problem with a top-level key is
    // reported under the file name alone.
    Entry(file, "", root, [&](JsonEntry& entry) { read(entry); });
    return m_Errors.size() == errorsBefore;
  }

  template <class Read>
  void Entry(const std::string& file, const std::string& label, const json& object, Read read) {
    // The first FieldError ends the entry, so an entry reports one problem at a time. Other
    // exception types are not caught here and leave Load altogether.
    try {
      JsonEntry entry(object);
      read(entry);
      // Comes after `read`, so leftover fields are looked for only in an entry that was otherwise
      // accepted.
      entry.CheckNoOtherFields();
    } catch (const FieldError& e) {
      AddError(file, label, e.field, e.problem);
    }
  }

  // Each object of the list `key`, labelled "key[i]" and its Name when it has one.
  template <class Read>
  void Entries(const std::string& file, JsonEntry& root, const std::string& key, Read read) {
    std::vector<json> items = root.Objects(key);
    for (std::size_t i = 0; i < items.size(); ++i) {
      std::string label = key + "[" + std::to_string(i) + "]";
      // The label is built outside Entry's handler, so the JSON type is tested first: taking a
      // string from a numeric Name would throw an exception that nothing here turns into an error
      // line.
      if (items[i].is_object() && items[i].contains("Name") && items[i]["Name"].is_string())
        label += " " + Quoted(items[i]["Name"].get<std::string>());
      // `i` is the position in the file. It stays right after an earlier entry was refused, when
      // the stored list is already shorter than the file's.
      Entry(file, label, items[i], [&](JsonEntry& entry) { read(entry, i); });
    }
  }

  // Returns the path as written, relative to the content folder; the folder is added only to look
  // for the file. The ending is compared exactly, so ".SVG" is refused.
  std::string Picture(JsonEntry& e, const std::string& field) {
    std::string path = e.String(field);
    if (!path.ends_with(".svg")) e.Fail(field, Quoted(path) + " is not an SVG picture");
    if (!std::filesystem::is_regular_file(m_Dir / path)) e.Fail(field, "no picture at " + (m_Dir / path).string());
    return path;
  }

  template <class Kind>
  const Kind* Find(JsonEntry& e, const std::string& field, const std::string& name, Ingredient::Type type) {
    auto it = m_Ingredients.find(name);
    if (it == m_Ingredients.end()) e.Fail(field, "unknown ingredient " + Quoted(name));
    // This test is what makes the static_cast below valid, as the map holds only base pointers.
    if (it->second->IngredientType() != type)
      e.Fail(field, Quoted(name) + " is a " + NameOf(it->second->IngredientType()) + ", not a " + NameOf(type));
    return static_cast<const Kind*>(it->second);
  }

  // Keeps the file's order and lets a repeated name through. A failure names the element, such as
  // "ToppingsIngredients[1]".
  template <class Kind>
  std::vector<const Kind*> FindAll(JsonEntry& e, const std::string& key, Ingredient::Type type) {
    std::vector<const Kind*> out;
    std::vector<std::string> names = e.Strings(key);
    for (std::size_t i = 0; i < names.size(); ++i)
      out.push_back(Find<Kind>(e, key + "[" + std::to_string(i) + "]", names[i], type));
    return out;
  }

  // Accepts ingredients of every type, unlike FindAll. An empty result means no line-up was given,
  // and the caller decides what follows: ReadLevel leaves the level's pointer null, ReadBossLevels
  // refuses the entry.
  IngredientList FindLineUp(JsonEntry& e, const std::string& key) {
    IngredientList out;
    std::vector<std::string> names = e.Strings(key);
    for (std::size_t i = 0; i < names.size(); ++i) {
      auto it = m_Ingredients.find(names[i]);
      if (it == m_Ingredients.end()) e.Fail(key + "[" + std::to_string(i) + "]", "unknown ingredient " + Quoted(names[i]));
      out.push_back(it->second);
    }
    return out;
  }

  // ---- ingredients.json

  void ReadIngredients() {
    const std::string file = "ingredients.json";
    bool read = File(file, [&](JsonEntry& root) {
      Entries(file, root, "AllIngredients", [&](JsonEntry& e, std::size_t) {
        std::unique_ptr<Ingredient> ingredient = MakeIngredient(e.Enum<Ingredient::Type>("Type"));
        ingredient->name = e.String("Name");
        // Checked before the map is written, because the assignment below would silently replace
        // the earlier ingredient.
        if (m_Ingredients.count(ingredient->name)) e.Fail("Name", "another ingredient has this name");
        ingredient->InGameTemplate = e.String("InGameTemplate");
        ingredient->IngredientColor = e.Color("IngredientColor");
        ingredient->UIPrimaryColor = e.Color("UIPrimaryColor");
        ingredient->UISecondaryColor = e.Color("UISecondaryColor");
        ingredient->InstantiationSpeedFactor = e.Float("InstantiationSpeedFactor", 1.0f);
        if (ingredient->InstantiationSpeedFactor <= 0) e.Fail("InstantiationSpeedFactor", "must be above 0");
        // The plain pointer is taken before the next line moves the owner away; afterwards
        // `ingredient` is null.
        m_Ingredients[ingredient->name] = ingredient.get();
        m_Content.AllIngredients.push_back(std::move(ingredient));
      });
    });
    // The rules below count the whole list. With a refused fluid missing from it, they could
    // complain that there is no fluid at all.
    if (!read) return;
    std::size_t fluids = Count(Ingredient::Type::Fluid);
    if (fluids == 0) AddError(file, "AllIngredients", "", "no fluid: every recipe is made of fluids");
    // Four fluids, two extras and an ice cube would make seven buttons, one more than there are.
    if (fluids > MAX_FLUIDS)
      AddError(file, "AllIngredients", "",
               std::to_string(fluids) + " fluids: a generated line-up holds every fluid, up to two extras and an ice cube, "
               "so more than " + std::to_string(MAX_FLUIDS) + " overflow the six dispenser buttons");
    if (Count(Ingredient::Type::FloatingCube) == 0)
      AddError(file, "AllIngredients", "", "no ice cube: every generated level has an ice-cube dispenser");
  }

  // Counts what has been stored so far, so the result is complete only once ReadIngredients is
  // done.
  std::size_t Count(Ingredient::Type type) const {
    return static_cast<std::size_t>(std::count_if(m_Content.AllIngredients.begin(), m_Content.AllIngredients.end(),
                                                  [=](const auto& i) { return i->IngredientType() == type; }));
  }

  // ---- recipes.json

  std::unique_ptr<FluidRecipe> ReadRecipe(JsonEntry& e, bool isIncorrect) {
    auto recipe = std::make_unique<FluidRecipe>();
    recipe->name = e.String("Name");
    // The incorrect recipe shares this map, so its name must differ from the ordinary ones too.
    if (m_Recipes.count(recipe->name)) e.Fail("Name", "another recipe has this name");
    recipe->ResultingColor = e.Color("ResultingColor");
    // The list may be absent, as it is meant to be for the incorrect recipe. An ordinary recipe
    // without fluids is then stopped by the sum check, its total being 0.
    std::vector<json> fluids = e.Has("Fluids") ? e.Objects("Fluids") : std::vector<json>{};
    float total = 0;
    for (std::size_t i = 0; i < fluids.size(); ++i) {
      // The prefix makes a problem read "Fluids[1].Proportion" while it is reported under the
      // recipe's own label.
      JsonEntry f(fluids[i], e.FieldName("Fluids[" + std::to_string(i) + "]."));
      FluidProportion entry{Find<IngredientFluid>(f, "Fluid", f.String("Fluid"), Ingredient::Type::Fluid), f.Float("Proportion")};
      if (std::any_of(recipe->Fluids.begin(), recipe->Fluids.end(), [&](const auto& p) { return p.Fluid == entry.Fluid; }))
        f.Fail("Fluid", Quoted(entry.Fluid->name) + " is listed twice");
      if (entry.Proportion <= 0 || entry.Proportion > 1) f.Fail("Proportion", "must be above 0 and at most 1");
      // A perfect pour must exist: each share a whole number of pieces of a full cup of fluid.
      float pieces = entry.Proportion * static_cast<float>(entry.Fluid->MaxAmount());
      if (std::fabs(pieces - std::round(pieces)) > 1e-3f)
        f.Fail("Proportion", "is " + std::to_string(pieces) + " pieces of a " + std::to_string(entry.Fluid->MaxAmount()) +
                                 "-piece cup; it must be a whole number");
      f.CheckNoOtherFields();
      total += entry.Proportion;
      recipe->Fluids.push_back(entry);
    }
    if (isIncorrect && !recipe->Fluids.empty()) e.Fail("Fluids", "the incorrect recipe stands for no match and lists no fluid");
    // The incorrect recipe is exempt, since with no fluids its total is 0.
    if (!isIncorrect && std::fabs(total - 1) > SHARE_TOLERANCE)
      e.Fail("Fluids", "the shares add up to " + std::to_string(total) + ", not 1");
    std::vector<std::string> incompatible = e.Strings("IncompatibleIngredients");
    for (std::size_t i = 0; i < incompatible.size(); ++i) {
      std::string field = "IncompatibleIngredients[" + std::to_string(i) + "]";
      auto it = m_Ingredients.find(incompatible[i]);
      if (it == m_Ingredients.end()) e.Fail(field, "unknown ingredient " + Quoted(incompatible[i]));
      Ingredient::Type type = it->second->IngredientType();
      if (type != Ingredient::Type::Topping && type != Ingredient::Type::Jelly)
        e.Fail(field, Quoted(incompatible[i]) + " is a " + NameOf(type) + ": only toppings and jellies are left out of generated levels");
      // A repeat would be more than untidy: CheckGenerationRules subtracts the listed entries from
      // an unsigned count, so one ingredient subtracted twice could wrap round to a huge number.
      if (std::find(recipe->IncompatibleIngredients.begin(), recipe->IncompatibleIngredients.end(), it->second) !=
          recipe->IncompatibleIngredients.end())
        e.Fail(field, Quoted(incompatible[i]) + " is listed twice");
      recipe->IncompatibleIngredients.push_back(it->second);
    }
    // Registered only after all the checks above, so a refused recipe never becomes known by name.
    m_Recipes[recipe->name] = recipe.get();
    return recipe;
  }

  void ReadRecipes() {
    const std::string file = "recipes.json";
    bool read = File(file, [&](JsonEntry& root) {
      Entries(file, root, "FluidRecipes", [&](JsonEntry& e, std::size_t) { m_Content.FluidRecipes.push_back(ReadRecipe(e, false)); });
      Entry(file, "IncorrectFluidRecipe", root.Required("IncorrectFluidRecipe"),
            [&](JsonEntry& e) { m_Content.IncorrectFluidRecipe = ReadRecipe(e, true); });
    });
    // Stays empty when the incorrect recipe was refused. That does no harm, because Load then
    // throws before ReadLevel compares against the name.
    m_IncorrectName = m_Content.IncorrectFluidRecipe ? m_Content.IncorrectFluidRecipe->name : "";
    if (read) CheckGenerationRules(file);
  }

  // The generator draws any recipe but the last, then extras and decoys among the toppings and
  // jellies that recipe leaves; a jelly drawn as an extra removes the other jellies.
  void CheckGenerationRules(const std::string& file) {
    const auto& recipes = m_Content.FluidRecipes;
    if (recipes.size() < 2) {
      AddError(file, "FluidRecipes", "", "needs two recipes or more: generated levels never use the last one");
      return;
    }
    std::size_t fluids = Count(Ingredient::Type::Fluid);
    // With three fluids two more are needed, with one fluid four. The comparison keeps the
    // unsigned subtraction from wrapping.
    std::size_t needed = GENERATED_LINE_UP_BEFORE_ICE > fluids ? GENERATED_LINE_UP_BEFORE_ICE - fluids : 0;
    // Stops before the last recipe, which generated levels never use, so that one may exclude as
    // many ingredients as it likes.
    for (std::size_t r = 0; r + 1 < recipes.size(); ++r) {
      const auto& excluded = recipes[r]->IncompatibleIngredients;
      // What remains of a type is its total less the recipe's exclusions. This relies on
      // ReadRecipe having refused repeated exclusions.
      auto left = [&](Ingredient::Type type) {
        return Count(type) - static_cast<std::size_t>(std::count_if(excluded.begin(), excluded.end(), [=](const Ingredient* i) {
                 return i->IngredientType() == type;
               }));
      };
      std::size_t toppings = left(Ingredient::Type::Topping), jellies = left(Ingredient::Type::Jelly);
      // Jellies count as one at most. When two are needed, one topping and three jellies make 2
      // and pass, but no topping and three jellies make 1 and fail.
      if (toppings + std::min<std::size_t>(jellies, 1) < needed)
        AddError(file, "FluidRecipes[" + std::to_string(r) + "] " + Quoted(recipes[r]->name), "IncompatibleIngredients",
                 "leaves " + std::to_string(toppings) + " toppings and " + std::to_string(jellies) +
                     " jellies: a generated level needs " + std::to_string(needed) + " of them, at most one a jelly");
    }
  }

  // ---- levels.json and boss_levels.json

  std::shared_ptr<Level> ReadLevel(JsonEntry& e) {
    // Returned as non-const, because ReadBossLevels still has to give a sub-level its shared
    // line-up. The caller also runs the playability check, once the line-up is final.
    auto level = std::make_shared<Level>();
    std::string recipe = e.String("FluidRecipe");
    auto it = m_Recipes.find(recipe);
    // The incorrect recipe is in the map as well, so it has to be refused by name: it lists no
    // fluid that a player could pour.
    if (it == m_Recipes.end() || recipe == m_IncorrectName) e.Fail("FluidRecipe", "unknown recipe " + Quoted(recipe));
    level->FluidRecipe = it->second;
    level->Toppings = e.Enum<IngredientTopping::Quantity>("Toppings", IngredientTopping::Quantity::None0);
    level->ToppingsIngredients = FindAll<IngredientTopping>(e, "ToppingsIngredients", Ingredient::Type::Topping);
    level->Jellies = e.Enum<IngredientJelly::Quantity>("Jellies", IngredientJelly::Quantity::None0);
    level->JelliesIngredients = FindAll<IngredientJelly>(e, "JelliesIngredients", Ingredient::Type::Jelly);
    level->FloatingCubes = e.Enum<IngredientFloatingCube::Quantity>("FloatingCubes", IngredientFloatingCube::Quantity::None0);
    level->FloatingCubesIngredients =
        FindAll<IngredientFloatingCube>(e, "FloatingCubesIngredients", Ingredient::Type::FloatingCube);
    level->Easy = e.Bool("Easy", false);
    level->SpeedFactor = e.Float("SpeedFactor", 1.0f);
    if (level->SpeedFactor <= 0) e.Fail("SpeedFactor", "must be above 0");
    // The pointer is set only for a non-empty list, so a level without a line-up of its own
    // carries null and not an empty list.
    if (IngredientList lineUp = FindLineUp(e, "UIIngredients"); !lineUp.empty())
      level->UIIngredients = std::make_shared<const IngredientList>(std::move(lineUp));
    return level;
  }

  void ReadLevels() {
    const std::string file = "levels.json";
    File(file, [&](JsonEntry& root) {
      Entries(file, root, "Levels", [&](JsonEntry& e, std::size_t index) {
        std::shared_ptr<Level> level = ReadLevel(e);
        // Takes the index in the file, not the size of the list so far, so a refused level does
        // not shift the ones after it.
        detail::LevelRules::CheckTutorial(e, index, *level);
        detail::LevelRules::CheckPlayable(e, *level, "UIIngredients");
        m_Content.Levels.push_back(std::move(level));
      });
    });
  }

  void ReadBossLevels() {
    const std::string file = "boss_levels.json";
    File(file, [&](JsonEntry& root) {
      Entries(file, root, "BossLevels", [&](JsonEntry& e, std::size_t) {
        // One list is shared by pointer among all the sub-levels of the boss level.
        auto lineUp = std::make_shared<const IngredientList>(FindLineUp(e, "UIIngredients"));
        if (lineUp->empty()) e.Fail("UIIngredients", "missing: the sub-levels share one line-up");
        std::vector<json> subLevels = e.Objects("Levels");
        if (subLevels.empty()) e.Fail("Levels", "no sub-level");
        auto boss = std::make_shared<BossLevel>();
        for (std::size_t i = 0; i < subLevels.size(); ++i) {
          // Sub-levels do not pass through Entry. A problem in one therefore ends the whole boss
          // level, with the sub-level's place given by this prefix.
          JsonEntry sub(subLevels[i], "Levels[" + std::to_string(i) + "].");
          // Asked before ReadLevel, which would otherwise accept the key and have its list
          // overwritten just below.
          if (sub.Has("UIIngredients")) sub.Fail("UIIngredients", "the sub-levels share the boss level's UIIngredients");
          std::shared_ptr<Level> level = ReadLevel(sub);
          // Must come between ReadLevel and CheckPlayable, so that the check sees the line-up the
          // sub-level is played with.
          level->UIIngredients = lineUp;
          detail::LevelRules::CheckPlayable(sub, *level, "UIIngredients");
          // Called by hand, because Entry does this only for the outer object.
          sub.CheckNoOtherFields();
          boss->Levels.push_back(std::move(level));
        }
        m_Content.BossLevels.push_back(std::move(boss));
      });
    });
  }

  // ---- skins.json, roulette_prices.json

  void ReadSkins() {
    const std::string file = "skins.json";
    bool read = File(file, [&](JsonEntry& root) {
      Entries(file, root, "Skins", [&](JsonEntry& e, std::size_t) {
        std::unique_ptr<BaseSkin> skin;
        // Every type other than Cup becomes a lid, so a third skin type would need a branch of its
        // own.
        if (e.Enum<SkinType>("Type") == SkinType::Cup) skin = std::make_unique<SkinCup>();
        else skin = std::make_unique<SkinLid>();
        skin->name = e.String("Name");
        if (m_Skins.count(skin->name)) e.Fail("Name", "another skin has this name");
        skin->UnlockMethod = e.Enum<SkinUnlockMethod>("UnlockMethod");
        skin->Sprite = Picture(e, "Sprite");
        m_Skins[skin->name] = skin.get();
        m_Content.Skins.push_back(std::move(skin));
      });
    });
    if (!read) return;
    // Both defaults must exist with the right type, because the first record falls back on them
    // when it names no equipped cup or lid.
    for (auto [name, type] : {std::pair{PlayerData::DEFAULT_CUP, SkinType::Cup}, std::pair{PlayerData::DEFAULT_LID, SkinType::Lid}}) {
      auto it = m_Skins.find(std::string(name));
      if (it == m_Skins.end() || it->second->Type() != type)
        AddError(file, "Skins", "", "needs the default " + NameOf(type) + " " + Quoted(std::string(name)));
    }
    // Counted per unlock method, cups and lids together: nine skins fill a page and a tenth is
    // refused.
    for (const auto& [method, name] : EnumNames<SkinUnlockMethod>::entries)
      if (std::size_t n = SkinsOf(method); n > SKINS_PER_PAGE)
        AddError(file, "Skins", "", std::to_string(n) + " skins unlock by " + std::string(name) + "; a shop page shows " +
                                        std::to_string(SKINS_PER_PAGE));
  }

  std::size_t SkinsOf(SkinUnlockMethod method) const {
    return static_cast<std::size_t>(std::count_if(m_Content.Skins.begin(), m_Content.Skins.end(),
                                                  [=](const auto& s) { return s->UnlockMethod == method; }));
  }

  // Entry k is the price of purchase k, so the list needs as many prices as the method has skins;
  // extra ones are accepted. The skins are counted in m_Content, so ReadSkins has to come first.
  std::vector<int> Prices(JsonEntry& root, const std::string& key, SkinUnlockMethod method) {
    std::vector<int> prices = root.Ints(key);
    for (std::size_t i = 0; i < prices.size(); ++i) {
      std::string field = key + "[" + std::to_string(i) + "]";
      if (prices[i] <= 0) root.Fail(field, "a price must be above 0");
      // Equal neighbours pass: 100, 100, 150 is fine, while 150, 100 is refused at index 1.
      if (i > 0 && prices[i] < prices[i - 1]) root.Fail(field, "prices rise with every skin owned, never fall");
    }
    if (prices.size() < SkinsOf(method))
      root.Fail(key, std::to_string(prices.size()) + " prices for " + std::to_string(SkinsOf(method)) + " " + NameOf(method) +
                         " skins: the last ones could never be bought");
    return prices;
  }

  void ReadPrices() {
    File("roulette_prices.json", [&](JsonEntry& root) {
      m_Content.CheapRoulettePrices = Prices(root, "CheapRoulettePrices", SkinUnlockMethod::RouletteCheap);
      m_Content.ExpensiveRoulettePrices = Prices(root, "ExpensiveRoulettePrices", SkinUnlockMethod::RouletteExpensive);
    });
  }

  // ---- chest_rewards.json

  void ReadCurrencyRewards() {
    const std::string file = "chest_rewards.json";
    auto& rewards = m_Content.CurrencyRewards;
    std::size_t entries = 0;
    bool read = File(file, [&](JsonEntry& root) {
      Entries(file, root, "CurrencyRewards", [&](JsonEntry& e, std::size_t) {
        ++entries;
        CurrencyReward reward;
        reward.Probability = e.Float("Probability");
        // Written as a negated range, so a value that compares false with everything, such as NaN,
        // is refused too.
        if (!(reward.Probability >= 0 && reward.Probability <= 1)) e.Fail("Probability", "must be 0 to 1");
        // Strictly rising values leave one answer per draw: with entries at 0, 0.5 and 0.9, a draw
        // of 0.7 pays the one at 0.5. The comparison is with the last entry accepted, not with a
        // refused one.
        if (!rewards.empty() && reward.Probability <= rewards.back().Probability)
          e.Fail("Probability", "must be above the previous entry's: a chest pays the last entry below its draw");
        reward.Value = e.Int("Value");
        if (reward.Value < 0) e.Fail("Value", "must be 0 or more");
        reward.Tier = e.Int("Tier");
        if (reward.Tier < 0 || reward.Tier > MAX_COIN_TIER)
          e.Fail("Tier", "must be 0 to " + std::to_string(MAX_COIN_TIER) + ": an opened chest shows up to three piles");
        rewards.push_back(reward);
      });
    });
    if (read && entries == 0)
      AddError(file, "CurrencyRewards", "", "empty: every chest but the best reward pays from this table");
  }

  // ---- ranks.json

  void ReadRanks() {
    const std::string file = "ranks.json";
    auto& ranks = m_Content.Ranks;
    bool read = File(file, [&](JsonEntry& root) {
      Entries(file, root, "Ranks", [&](JsonEntry& e, std::size_t) {
        Rank rank;
        rank.MinGrade = e.Float("MinGrade");
        if (rank.MinGrade > 100) e.Fail("MinGrade", "no grade is above 100");
        // The strict order gives each rank a grade range of its own and lets the check after the
        // list look at the first rank alone.
        if (!ranks.empty() && rank.MinGrade <= ranks.back().MinGrade) e.Fail("MinGrade", "must be above the previous rank's");
        rank.Text = e.String("Text");
        rank.Mention = e.String("Mention");
        rank.Emoji = Picture(e, "Emoji");
        rank.Color = e.Color("Color");
        rank.IsWin = e.Bool("IsWin");
        // Makes winning a single threshold: ranks at 0 losing, 50 winning and 80 losing are
        // refused at the third.
        if (!ranks.empty() && ranks.back().IsWin && !rank.IsWin) e.Fail("IsWin", "a rank above a winning rank must win too");
        ranks.push_back(std::move(rank));
      });
    });
    if (!read) return;
    // Without a rank reaching down to 0, a very poor cup would have none, and scoring it in
    // GameController would throw instead of giving a verdict.
    if (ranks.empty() || ranks.front().MinGrade > 0) AddError(file, "Ranks", "", "grade 0 must earn a rank");
    if (std::none_of(ranks.begin(), ranks.end(), [](const Rank& r) { return r.IsWin; }))
      AddError(file, "Ranks", "", "no rank wins a level");
  }

  // ---- initial_record.json

  void ReadInitialRecord() {
    const std::string file = "initial_record.json";
    File(file, [&](JsonEntry& root) {
      Entry(file, "PlayerData", root.Required("PlayerData"), [&](JsonEntry& e) {
        // Filled as a local and stored at the very end, so a refused record leaves
        // InitialPlayerData as it was.
        PlayerData record;
        // Read before the equipped skins, because EquippedSkin looks them up in this list.
        record.UnlockedSkins = e.Strings("UnlockedSkins");
        for (std::size_t i = 0; i < record.UnlockedSkins.size(); ++i) {
          const std::string& name = record.UnlockedSkins[i];
          std::string field = "UnlockedSkins[" + std::to_string(i) + "]";
          if (!m_Skins.count(name)) e.Fail(field, "unknown skin " + Quoted(name));
          // Searches only the names before position i, so the first mention passes and the problem
          // is reported at the repeat.
          if (std::find(record.UnlockedSkins.begin(), record.UnlockedSkins.begin() + static_cast<long>(i), name) !=
              record.UnlockedSkins.begin() + static_cast<long>(i))
            e.Fail(field, Quoted(name) + " is listed twice");
        }
        record.EquippedCup = EquippedSkin(e, record, "EquippedCup", std::string(PlayerData::DEFAULT_CUP), SkinType::Cup);
        record.EquippedLid = EquippedSkin(e, record, "EquippedLid", std::string(PlayerData::DEFAULT_LID), SkinType::Lid);
        record.SecretCupProgression = e.Float("SecretCupProgression", 0.0f);
        record.Currency = e.Int("Currency", 0);
        record.Keys = e.Int("Keys", 0);
        record.Level = e.Int("Level", 0);
        record.BossLevel = e.Int("BossLevel", 0);
        record.PendingBossLevel = e.Bool("PendingBossLevel", false);
        record.addLevelNum = e.Int("addLevelNum", 1);
        record.HasSeenShopTutorial = e.Bool("HasSeenShopTutorial", false);
        record.SoundEnabled = e.Bool("SoundEnabled", true);
        record.HapticsEnabled = e.Bool("HapticsEnabled", true);
        record.TiltEnabled = e.Bool("TiltEnabled", true);
        // Runs once all the fields are filled. No number is range-checked above, so limits on such
        // values belong in PlayerDataRules.
        if (auto problem = PlayerDataRules::FirstProblem(record)) e.Fail(problem->field, problem->problem);
        m_Content.InitialPlayerData = std::move(record);
      });
    });
  }

  // The fallback goes through the same checks as a written name: a record that leaves EquippedCup
  // out must still list the default cup among its UnlockedSkins.
  std::string EquippedSkin(JsonEntry& e, const PlayerData& record, const std::string& field, const std::string& fallback,
                           SkinType type) {
    std::string name = e.String(field, fallback);
    auto it = m_Skins.find(name);
    if (it == m_Skins.end() || it->second->Type() != type) e.Fail(field, Quoted(name) + " is not a " + NameOf(type) + " skin");
    if (std::find(record.UnlockedSkins.begin(), record.UnlockedSkins.end(), name) == record.UnlockedSkins.end())
      e.Fail(field, Quoted(name) + " is not among the UnlockedSkins");
    return name;
  }

  std::filesystem::path m_Dir;
  Content m_Content;
  std::vector<std::string> m_Errors;
  // This map and the two others do not own what they point to; the objects belong to m_Content,
  // and the maps end with the Loader.
  std::map<std::string, const Ingredient*> m_Ingredients;
  std::map<std::string, const FluidRecipe*> m_Recipes;
  // Lets ReadLevel tell the incorrect recipe from the ordinary ones, which share its map.
  std::string m_IncorrectName;
  std::map<std::string, const BaseSkin*> m_Skins;
};

}  // namespace

// A new Loader per call, so neither names nor errors carry over from an earlier load.
Content ContentLoader::Load(const std::filesystem::path& contentDir) { return Loader(contentDir).Load(); }

}  // namespace quorvin::mox::data
