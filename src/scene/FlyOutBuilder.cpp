/*
 * Sets up an overlay canvas with an ImageSpawner and gives it two templates, a coin and a key.
 * Each template is a recipe that builds a square picture on whatever object it is given.
 */
#include "scene/FlyOutBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/UiKit.h"
#include "ui/ImageSpawner.h"

namespace quorvin::mox::scene {

namespace {

engine::Prefab Picture(const char* name, engine::SpritePtr sprite, float size) {
  // The lambda owns the sprite pointer and copies it into each image, so one template can be run
  // many times.
  return {name, [sprite = std::move(sprite), size](engine::GameObject& go) {
            engine::ui::RectTransform& rt = engine::ui::RectTransform::Ensure(go);
            rt.SetSizeDelta({size, size});
            auto& image = go.AddComponent<engine::ui::Image>();
            image.SetSprite(sprite);
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
          }};
}

}  // namespace

ui::ImageSpawner& FlyOutBuilder::Build(engine::Transform& uiRoot, const UiKit& kit) {
  engine::ui::Canvas& canvas = UiKit::ScreenCanvas(uiRoot, "FlyOuts", SORTING_ORDER);
  // The pictures never take a touch meant for the screens below.
  canvas.gameObject().GetComponent<engine::ui::GraphicRaycaster>()->SetEnabled(false);
  auto& spawner = canvas.gameObject().AddComponent<ui::ImageSpawner>();
  // The sprite is requested at 96, one and a half times the 64 units at which the coin is laid
  // out.
  spawner.m_CoinTemplate = Picture("Coin", kit.Sprite("ui/Coin", COIN_SIZE * 1.5f), COIN_SIZE);
  spawner.m_KeyTemplate = Picture("Key", kit.Sprite("ui/Key", KEY_SIZE), KEY_SIZE);
  return spawner;
}

}  // namespace quorvin::mox::scene
