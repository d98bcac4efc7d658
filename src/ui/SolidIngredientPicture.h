#pragma once
#include <string_view>

#include "data/Ingredient.h"
#include "engine/render/Sprite.h"
#include "engine/ui/fwd.h"

namespace quorvin::mox::ui {

// The three pictures a widget holds for solid ingredients.
struct SolidIngredientSprites {
  const engine::SpritePtr& circle;   // toppings
  const engine::SpritePtr& square;   // jellies
  const engine::SpritePtr& iceCube;  // ice cubes
};

// Shows a topping, jelly or ice cube on `image`, tinted with the ingredient's colour.
// Throws std::out_of_range, naming `owner`, for any other kind.
void ShowSolidIngredient(engine::ui::Image& image, const data::Ingredient& ingredient, SolidIngredientSprites sprites,
                         std::string_view owner);

}  // namespace quorvin::mox::ui
