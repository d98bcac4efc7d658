/*
 * Builds a level card that shows a drink as a stack of equally sized pictures, and preloads the
 * sprites its generator can choose from. Build creates the layers from back to front: shadow,
 * card, fluid, toppings, ice and glass, then the gauges. Layers whose content depends on the
 * recipe start without a sprite and disabled, the gauges start hidden, and the rocking waits to be
 * started.
 */
#include "scene/ThumbnailBuilder.h"

#include <utility>

#include "data/IngredientFloatingCube.h"
#include "data/IngredientTopping.h"
#include "engine/core/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "scene/Palette.h"
#include "scene/RecipePictures.h"
#include "scene/UiKit.h"
#include "toolkit/tweening/TweenLoop.h"
#include "ui/LevelThumbnailGenerator.h"

namespace quorvin::mox::scene {

using engine::Vec2;
using engine::ui::Image;
using engine::ui::RectTransform;

namespace {

constexpr float GLASS_HEIGHT = 236;
constexpr Vec2 GLASS_POSITION{0, -8};
constexpr int TIP_COUNT = 4;
// The highest quantity, not a count: the loops below include it, so a list has one entry more than
// this number. The enumerator's numeric value serves as the last index.
constexpr int TOPPING_QUANTITIES = static_cast<int>(data::IngredientTopping::Quantity::Max53);
constexpr int ICE_QUANTITIES = static_cast<int>(data::IngredientFloatingCube::Quantity::Max20);

// Gives a picture the full glass frame, with the width derived from the frame's proportions.
// Because the layers share size and position, their contents line up without offsets of their own.
// A null sprite is passed for layers that are filled later.
Image& Layer(engine::Transform& parent, std::string name, engine::SpritePtr sprite) {
  Vec2 size{GLASS_HEIGHT * RecipePictures::GLASS_FRAME.x / RecipePictures::GLASS_FRAME.y, GLASS_HEIGHT};
  RectTransform& rt = UiKit::Rect(parent, std::move(name), {.size = size, .position = GLASS_POSITION});
  auto& image = rt.gameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

ui::LevelThumbnailGenerator& ThumbnailBuilder::Build(engine::Transform& parent, std::string name, Vec2 position,
                                                     Vec2 anchor, const UiKit& kit) {
  const RecipePictures& pictures = kit.Pictures();
  RectTransform& root =
      UiKit::Rect(parent, std::move(name), {.size = CARD_SIZE, .position = position, .anchor = anchor});
  auto& thumbnail = root.gameObject().AddComponent<ui::LevelThumbnailGenerator>();

  RectTransform& shadow = UiKit::Stretch(root, "Shadow");
  // Moves the card-sized shadow down by 12 units, so it shows along the card's lower edge.
  shadow.SetAnchoredPosition({0, -12});
  thumbnail.m_Shadow = &UiKit::Rounded(shadow, engine::Color::FromHex(0x2F6E9E, 0.22f), 44);
  RectTransform& card = UiKit::Stretch(root, "Background");
  // Pale sky, so that even a milk-white drink stands out from its card.
  thumbnail.m_Background = &UiKit::Rounded(card, engine::Color::FromHex(0xE4F3FF), 44);
  for (engine::ui::Graphic* g : {thumbnail.m_Shadow, thumbnail.m_Background}) g->SetRaycastTarget(false);

  thumbnail.m_FluidImage = &Layer(root, "Fluid", pictures.GlassLiquid(GLASS_HEIGHT));
  thumbnail.m_Squares = pictures.Squares(GLASS_HEIGHT);
  for (int q = 0; q <= TOPPING_QUANTITIES; ++q) {
    thumbnail.m_CirclesSingle.push_back(pictures.CirclesSingle(GLASS_HEIGHT, q));
    // Stores two halves per quantity side by side, so an entry is found at q * 2 + half: quantity
    // 3, second half, is entry 7. Changing the loop order would break that indexing.
    for (int half = 0; half < 2; ++half) thumbnail.m_CirclesHalfHalf.push_back(pictures.CirclesHalfHalf(GLASS_HEIGHT, q, half));
  }
  for (int q = 0; q <= ICE_QUANTITIES; ++q) thumbnail.m_IceCubes.push_back(pictures.IceCubes(GLASS_HEIGHT, q));
  for (int i = 0; i < 2; ++i) {
    Image& topping = Layer(root, "Topping" + std::to_string(i), nullptr);
    // Disabled while there is no sprite, as an image without one could draw as a plain block.
    topping.SetEnabled(false);
    thumbnail.m_ToppingsImages.push_back(&topping);
  }
  thumbnail.m_IceCubesImage = &Layer(root, "IceCubes", nullptr);
  thumbnail.m_IceCubesImage->SetEnabled(false);
  // Comes after the fluid, toppings and ice so that the glass covers them.
  Layer(root, "Glass", kit.Sprite("skins/Cup1", GLASS_HEIGHT));

  // Thin gauges along the card's foot, one per recipe fluid.
  RectTransform& tips =
      UiKit::Rect(root, "Tips", {.size = {CARD_SIZE.x - 48, 14}, .position = {0, 20}, .anchor = {0.5f, 0}});
  thumbnail.m_TipsHolder = &tips;
  for (int k = 0; k < TIP_COUNT; ++k) {
    // Shares the holder's width equally and leaves 8 units between bars. If the holder were 400
    // wide, a share would be 100, a bar 92, and the centres 50, 150, 250 and 350 from the left
    // edge.
    float width = (CARD_SIZE.x - 48) / TIP_COUNT;
    RectTransform& tip = UiKit::Rect(
        tips, "Tip" + std::to_string(k),
        {.size = {width - 8, 14}, .position = {width * (static_cast<float>(k) + 0.5f), 0}, .anchor = {0, 0.5f}});
    auto& fill = tip.gameObject().AddComponent<Image>();
    fill.SetType(engine::ui::ImageType::Filled);
    fill.SetFillMethod(engine::ui::FillMethod::Horizontal);
    fill.SetFillOrigin(engine::ui::FillOrigin::Left);
    fill.SetRaycastTarget(false);
  }
  tips.gameObject().SetActive(false);

  auto& rocking = root.gameObject().AddComponent<nimbrel::tweening::TweenLoop>();
  // The loop is set up but does not run by itself. It sits on the root, so once started it tilts
  // the whole card, shadow and gauges included.
  rocking.m_AutoStart = false;
  rocking.m_AnimationType = nimbrel::tweening::TweenLoop::AnimationType::Rotate;
  rocking.m_Axis = {0, 0, 1};
  rocking.m_Amplitude = 5;
  rocking.m_Duration = 1.4f;
  rocking.m_LoopType = engine::LoopType::Yoyo;
  rocking.m_Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return thumbnail;
}

}  // namespace quorvin::mox::scene
