#pragma once
// A headless engine with a renderer and one camera, for tests that draw a frame and read its pixels.
// 100 x 100 pixels, orthographic size 5: 10 pixels per world unit, world (0, 0) at pixel (50, 50).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/ColorNear.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/Report.h"

namespace rendertest {

using namespace engine;

inline constexpr Color Background = Color::FromHex(0x202020);
inline constexpr Color Red = Color::FromHex(0xFF0000);
inline constexpr Color Green = Color::FromHex(0x00FF00);
inline constexpr Color Blue = Color::FromHex(0x0000FF);

inline bool Near(Color a, Color b, float tolerance = 2.5f / 255) { return mox_test::ColorNear(a, b, tolerance); }

// A 1 x 1 unit white sprite (4 pixels at 4 pixels per unit), tinted by its renderer.
inline SpritePtr WhiteSprite(Vec2 pivot = {0.5f, 0.5f}) {
  std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  return Sprite::Create({Texture::FromPixels(4, 4, white, "white"), {}, pivot, 4});
}

// Counts the log's errors while alive.
class ErrorLog final {
 public:
  ErrorLog()
      : m_Sub(Log::MessageReceived().Subscribe([this](const LogMessage& m) {
          if (m.type == LogType::Error) messages.push_back(m.text);
        })) {
    Log::SetEchoToStderr(false);
  }
  ~ErrorLog() { Log::SetEchoToStderr(true); }
  std::vector<std::string> messages;

 private:
  Subscription m_Sub;
};

// A camera far to the side (x = 100) filming a red sprite on layer 9 into a 20 x 20 picture, which
// the screen shows in its top-left 20 x 20 pixels; `main` leaves layer 9 out.
struct OffstageFilm {
  Camera& camera;
  std::shared_ptr<Texture> picture;
  Subscription overlay;
};
inline OffstageFilm FilmOffstage(Scene& scene, Renderer& renderer, Camera& main, const std::string& name) {
  LayerMask::SetLayerName(9, "Offstage");
  GameObject* offstage = scene.CreateGameObject("offstage camera");
  offstage->transform().SetPosition({100, 0, -10});
  auto& film = offstage->AddComponent<Camera>();
  auto picture = Texture::CreateRenderTarget(20, 20, name);
  film.SetTargetTexture(picture);
  film.SetOrthographicSize(1);
  film.SetCullingMask(1u << 9);
  GameObject* sprite = scene.CreateGameObject("sprite");
  sprite->transform().SetPosition({100, 0, 0});
  sprite->AddComponent<SpriteRenderer>(WhiteSprite()).SetColor(Red);
  sprite->SetLayer(9);
  main.SetCullingMask(~(1u << 9));
  auto overlay = renderer.OverlayDraw().Subscribe([picture = picture.get()](const Camera* cam, DrawList& list) {
    if (cam != nullptr) return;
    Mat4 yUp;
    yUp.m[5] = -1;
    yUp.m[13] = 100;
    list.SetTransform(yUp);
    list.AddTexture(*picture, {0, 80, 20, 20});
  });
  return {film, std::move(picture), std::move(overlay)};
}

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() {
    detail::ForgetReports();
    TextureCache::Clear();
    FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
    cameraObject->transform().SetPosition({0, 0, -10});
    camera.SetBackgroundColor(Background);
  }

  SpriteRenderer& AddSprite(Vec3 position, Color color, SpritePtr sprite = WhiteSprite()) {
    GameObject* go = scene.CreateGameObject("sprite");
    go->transform().SetPosition(position);
    auto& sr = go->AddComponent<SpriteRenderer>(std::move(sprite));
    sr.SetColor(color);
    return sr;
  }

  void Frame() { engine.Step(1.0f / 60); }
  Color Pixel(int x, int y) const { return renderer.ReadPixel(x, y); }
  // Pixels of row y that are not the background.
  int CoveredInRow(int y) const {
    int n = 0;
    for (int x = 0; x < renderer.width(); ++x) n += !Near(Pixel(x, y), Background);
    return n;
  }
  int CountPixels(const std::function<bool(Color)>& match) const {
    int n = 0;
    for (int y = 0; y < renderer.height(); ++y)
      for (int x = 0; x < renderer.width(); ++x) n += match(Pixel(x, y));
    return n;
  }

  Engine engine{{::testing::TempDir() + "/mox-render"}};
  Renderer& renderer = engine.AddSubsystem<Renderer>(RendererDef{nullptr, 100, 100});
  Scene& scene = engine.scene();
  GameObject* cameraObject = scene.CreateGameObject("Main Camera");
  Camera& camera = cameraObject->AddComponent<Camera>();
};

}  // namespace rendertest
