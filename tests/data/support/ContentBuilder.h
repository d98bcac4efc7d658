/*
 * Builds a catalog piece by piece on the heap and hands back a plain pointer to each piece, so
 * that a test can refer to it later. Every call appends to the public content member, which keeps
 * the ownership. Names aren't checked, so adding the same one twice gives two entries.
 */
#pragma once
// Small catalogs written in code, for the cases the shipped content does not show.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/Content.h"
#include "data/IngredientFloatingCube.h"
#include "data/IngredientFluid.h"
#include "data/IngredientJelly.h"
#include "data/IngredientTopping.h"
#include "data/SkinCup.h"
#include "data/SkinLid.h"

namespace mox_test {

class ContentBuilder final {
 public:
  using Content = quorvin::mox::data::Content;

  template <class Kind>
  const Kind* Add(const std::string& name) {
    auto ingredient = std::make_unique<Kind>();
    ingredient->name = name;
    // The plain pointer is taken before the move, which leaves the owning pointer empty. It stays
    // valid while the catalog grows, because the ingredient itself never moves on the heap.
    const Kind* raw = ingredient.get();
    content.AllIngredients.push_back(std::move(ingredient));
    return raw;
  }
  const quorvin::mox::data::IngredientFluid* Fluid(const std::string& name) { return Add<quorvin::mox::data::IngredientFluid>(name); }
  const quorvin::mox::data::IngredientTopping* Topping(const std::string& name) { return Add<quorvin::mox::data::IngredientTopping>(name); }
  const quorvin::mox::data::IngredientJelly* Jelly(const std::string& name) { return Add<quorvin::mox::data::IngredientJelly>(name); }
  const quorvin::mox::data::IngredientFloatingCube* Cube(const std::string& name) {
    return Add<quorvin::mox::data::IngredientFloatingCube>(name);
  }

  // Incompatible ingredients default to none, so a recipe that doesn't name them excludes nothing.
  const quorvin::mox::data::FluidRecipe* Recipe(const std::string& name,
                                                std::initializer_list<quorvin::mox::data::FluidProportion> fluids,
                                                quorvin::mox::data::IngredientList incompatible = {}) {
    auto recipe = std::make_unique<quorvin::mox::data::FluidRecipe>();
    recipe->name = name;
    recipe->Fluids = fluids;
    recipe->IncompatibleIngredients = std::move(incompatible);
    const auto* raw = recipe.get();
    content.FluidRecipes.push_back(std::move(recipe));
    return raw;
  }

  template <class Skin>
  const Skin* AddSkin(const std::string& name, quorvin::mox::data::SkinUnlockMethod method) {
    // Just the name and the unlock method are set; the skin's other fields keep their defaults.
    auto skin = std::make_unique<Skin>();
    skin->name = name;
    skin->UnlockMethod = method;
    const Skin* raw = skin.get();
    content.Skins.push_back(std::move(skin));
    return raw;
  }

  Content content;
};

}  // namespace mox_test
