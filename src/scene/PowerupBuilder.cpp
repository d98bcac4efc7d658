/*
 * Sets up the canvas on which power-up bubbles appear, with the manager that owns their template.
 * Build makes the canvas, a stretched parent for the bubbles and the manager, which receives both
 * the parent and the prefab from BubbleTemplate. The prefab's pictures are loaded once, when the
 * template is made; its function then assembles the child rectangles and images for each bubble
 * and hands them to PowerupBubble.
 */
#include "scene/PowerupBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/PowerupManager.h"
#include "scene/CameraBuilder.h"
#include "scene/ScenePictures.h"

namespace quorvin::mox::scene {

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;

constexpr float BUBBLE_SIZE = 160;
constexpr float CONTENTS_SIZE = 96;
constexpr float ARROW_SIZE = 72;
constexpr float ARROW_GAP = 12;  // between the arrow's tip and the bubble

// The camera shows twice its orthographic size in height, and the reference screen is 1920 units
// high. An orthographic size of 5, for instance, would give 192 UI units per world unit.
constexpr float UI_UNITS_PER_WORLD_UNIT = 1920 / (2 * CameraBuilder::ORTHOGRAPHIC_SIZE);

// A picture rasterized for its size on screen.
engine::SpritePtr UiPicture(const ScenePictures& pictures, const char* file, float size) {
  // Load is given a size in world units, so the UI size is converted first.
  return pictures.Load(file, size / UI_UNITS_PER_WORLD_UNIT);
}

// The sprite may be null, for a picture that is chosen later. Only an image marked touchable takes
// part in raycasts; the others let the touch through to what lies behind.
Image& AddPicture(RectTransform& rect, engine::SpritePtr sprite, bool touchable) {
  auto& image = rect.gameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(touchable);
  return image;
}

}  // namespace

engine::Prefab PowerupBuilder::BubbleTemplate(const ScenePictures& pictures) {
  auto bubble = UiPicture(pictures, "sprites/scene/Bubble.svg", BUBBLE_SIZE);
  auto arrow = UiPicture(pictures, "sprites/ui/Arrow.svg", ARROW_SIZE);
  auto coin = UiPicture(pictures, "sprites/ui/Coin.svg", CONTENTS_SIZE);
  auto key = UiPicture(pictures, "sprites/ui/Key.svg", CONTENTS_SIZE);
  // Captures the four sprite pointers by value, so the bubbles share the loaded pictures and the
  // template does not depend on `pictures` staying alive.
  return {"PowerupBubble", [=](engine::GameObject& go) {
            auto& rect = RectTransform::Ensure(go);
            rect.SetSizeDelta({BUBBLE_SIZE, BUBBLE_SIZE});
            // The contents sit inside the film, drawn after it: the bubble's sheen stays over the coin.
            auto& contents = RectTransform::Create("Contents", &rect);
            contents.SetSizeDelta({CONTENTS_SIZE, CONTENTS_SIZE});
            auto& film = RectTransform::Create("Film", &rect);
            // Anchored to the parent's corners with no extra size, the film keeps to the bubble's
            // size if that changes.
            film.SetAnchors({0, 0}, {1, 1});
            film.SetSizeDelta({0, 0});
            auto& pointer = RectTransform::Create("Arrow", &rect);
            pointer.SetSizeDelta({ARROW_SIZE, ARROW_SIZE});
            // Measured between centres: (160 + 72) / 2 + 12 = 128. The arrow's lower edge is then
            // at 92, 12 above the bubble's top at 80.
            pointer.SetAnchoredPosition({0, (BUBBLE_SIZE + ARROW_SIZE) / 2 + ARROW_GAP});
            // Starts without a sprite, as the template serves both kinds; the bubble gets the coin
            // and the key below.
            Image& contentsImage = AddPicture(contents, nullptr, false);
            AddPicture(film, bubble, true);  // the touch goes up to the bubble's behaviour
            AddPicture(pointer, arrow, false);
            // Added last, because its definition points at the contents image and the arrow, which
            // must exist by then.
            go.AddComponent<PowerupBubble>(PowerupBubbleDef{.initialY = 350,
                                                            .speedX = 150,
                                                            .amplitudeY = 40,
                                                            .periodY = 2.4f,
                                                            .contentsRenderer = &contentsImage,
                                                            .arrow = &pointer.gameObject(),
                                                            .coinSprite = coin,
                                                            .keySprite = key});
          }};
}

PowerupManager& PowerupBuilder::Build(engine::Scene& scene, const ScenePictures& pictures) {
  auto& canvasRect = RectTransform::Ensure(*scene.CreateGameObject("Canvas_Powerups"));
  auto& canvas = canvasRect.gameObject().AddComponent<engine::ui::Canvas>();
  canvas.SetSortingOrder(CANVAS_SORTING_ORDER);
  // Without a raycaster on this canvas, touches would not reach the film.
  canvasRect.gameObject().AddComponent<engine::ui::GraphicRaycaster>();
  // Stretched over the canvas, so its origin is the middle of the view, where the bubbles' path is measured from.
  auto& parent = RectTransform::Ensure(*scene.CreateGameObject("Powerups", &canvasRect));
  parent.SetAnchors({0, 0}, {1, 1});
  parent.SetSizeDelta({0, 0});
  // The manager lives on the canvas object itself, beside the parent it is given rather than on
  // it.
  return canvasRect.gameObject().AddComponent<PowerupManager>(
      PowerupManagerDef{.powerupParent = &parent, .powerupTemplate = BubbleTemplate(pictures)});
}

}  // namespace quorvin::mox::scene
