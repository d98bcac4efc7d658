/*
 * Picks one of the caller's three sprites by ingredient type and puts it, tinted, on an image. The
 * choice is made before the image is touched, so an unsupported type throws and leaves the image
 * as it was.
 */
#include "ui/SolidIngredientPicture.h"

#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"

namespace quorvin::mox::ui {

using data::Ingredient;

void ShowSolidIngredient(engine::ui::Image& image, const Ingredient& ingredient, SolidIngredientSprites sprites,
                         std::string_view owner) {
  const engine::SpritePtr* sprite = nullptr;
  switch (ingredient.IngredientType()) {
    case Ingredient::Type::Topping: sprite = &sprites.circle; break;
    case Ingredient::Type::Jelly: sprite = &sprites.square; break;
    case Ingredient::Type::FloatingCube: sprite = &sprites.iceCube; break;
    default:
      throw std::out_of_range("[" + std::string(owner) + "] Unexpected ingredient type " + ingredient.name);
  }
  image.SetEnabled(true);
  image.SetColor(ingredient.IngredientColor);
  image.SetSprite(*sprite);
}

}  // namespace quorvin::mox::ui
