#include "app/demo/DemoScene.h"

#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollingTextureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace demo {

using namespace engine;

namespace {

constexpr float OrthographicSize = 9.6f;  // 19.2 world units from the bottom of the screen to the top

// Advances a belt's texture at a steady speed, as the game's conveyor does.
class BeltScroller final : public Behaviour {
 public:
  explicit BeltScroller(float repeatsPerSecond) : m_Speed(repeatsPerSecond) {}

 protected:
  void Update() override {
    auto* belt = GetComponent<ScrollingTextureRenderer>();
    belt->SetTextureOffset(belt->textureOffset() + Vec2{m_Speed * Time::DeltaTime(), 0});
  }

 private:
  float m_Speed;
};

float PixelsPerUnit() { return static_cast<float>(Screen::height()) / (2 * OrthographicSize); }

// A picture `height` world units tall, rasterized at the pixels that height takes on screen.
SpriteRenderer& AddPicture(Scene& scene, const std::string& file, Vec3 position, float height, const char* layer) {
  int pixels = static_cast<int>(std::lround(height * PixelsPerUnit()));
  GameObject* go = scene.CreateGameObject(file);
  go->transform().SetPosition(position);
  auto& sr = go->AddComponent<SpriteRenderer>(Sprite::FromSvg({file, 0, pixels, {0.5f, 0.5f}, PixelsPerUnit()}));
  sr.SetSortingLayerName(layer);
  return sr;
}

AnimationClip Bounce() {
  AnimationClip clip;
  clip.name = "Bounce";
  clip.wrap = AnimationWrap::Loop;
  clip.localScale = {{0, {1, 1, 1}}, {0.4f, {1.12f, 0.9f, 1}}, {0.8f, {1, 1, 1}}, {1.6f, {1, 1, 1}}};
  return clip;
}

}  // namespace

void BuildDemoScene(Scene& scene, const std::string& sprites) {
  SortingLayer::SetLayers({"Background", "Default", "Cup", "Foreground"});
  Scene::BuildScope build(scene);

  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject->AddComponent<Camera>();
  camera.SetOrthographicSize(OrthographicSize);
  camera.SetBackgroundColor(Color::FromHex(0xFFF3E0));

  AddPicture(scene, sprites + "/scene/Counter.svg", {0, -8.1f, 0}, 3, "Background");
  AddPicture(scene, sprites + "/scene/Dispenser.svg", {0, 8.1f, 0}, 3, "Default");
  AddPicture(scene, sprites + "/skins/Cup1.svg", {0, -4.5f, 0}, 3.6f, "Cup");

  GameObject* beltObject = scene.CreateGameObject("Belt");
  beltObject->transform().SetPosition({0, -6.6f, 0});
  auto& belt = beltObject->AddComponent<ScrollingTextureRenderer>();
  float beltHeight = 0.64f;
  belt.SetTexture(TextureCache::Svg(sprites + "/scene/ConveyorBelt.svg", 0, static_cast<int>(std::lround(beltHeight * PixelsPerUnit()))));
  belt.SetSize({10.8f, beltHeight});
  belt.SetTextureScale({10.8f / (4 * beltHeight), 1});  // the tile is four times as wide as it is tall
  belt.SetSortingLayerName("Default");
  beltObject->AddComponent<BeltScroller>(0.5f);

  const char* faces[] = {"EmojiSad", "EmojiHappy", "EmojiStarEyes"};
  for (int i = 0; i < 3; ++i) {
    auto& face = AddPicture(scene, sprites + "/emoji/" + faces[i] + ".svg", {-3.2f + 3.2f * static_cast<float>(i), 0.4f, 0}, 1.8f, "Foreground");
    if (i == 1) {
      auto& animation = face.gameObject().AddComponent<Animation>();
      animation.AddClip(Bounce());
      animation.Play("Bounce");
    }
    // Turned about its vertical axis, a face looks narrower, as an orthographic camera shows it.
    if (i == 2) face.transform().SetLocalEulerAngles({0, 50, 0});
  }
}

}  // namespace demo
