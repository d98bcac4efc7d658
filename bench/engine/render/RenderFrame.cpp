// One frame drawn by the software renderer at 1080 x 1920: 400 sprites of four textures rasterized at
// the size they are drawn (one in ten turned in 3D) under 300 UI-like pieces: 100 soft shadows,
// 100 rounded buttons and 100 outlined text lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Each call gives a texture of its own, so the four discs below share no pixels. The colour is the
// same in every pixel and the alpha is either 255 or 0, which leaves a hard edge with no
// smoothing.
std::shared_ptr<Texture> Disc(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  constexpr int Size = 100;  // one world unit on this screen
  std::vector<std::uint8_t> px;
  px.reserve(Size * Size * 4);
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      // The half added to each offset measures from pixel centres: x = 0 gives -49.5 and x = 99
      // gives 49.5, so the disc is symmetric.
      float dx = static_cast<float>(x) - Size / 2.0f + 0.5f, dy = static_cast<float>(y) - Size / 2.0f + 0.5f;
      bool inside = dx * dx + dy * dy < (Size / 2.0f) * (Size / 2.0f);
      px.insert(px.end(), {r, g, b, std::uint8_t(inside ? 255 : 0)});
    }
  return Texture::FromPixels(Size, Size, px);
}

void DrawUi(DrawList& list) {
  // Turns y over for a 1920-high screen: y = 20 becomes 1920 - 20 = 1900, so the positions below
  // count up from the bottom edge.
  Mat4 yUp;
  yUp.m[5] = -1;
  yUp.m[13] = 1920;
  list.SetTransform(yUp);
  static const std::string labels[] = {"Niveau 12", "Continuer", "完成关卡", "1 250", "Rejouer"};
  for (int i = 0; i < 100; ++i) {
    // Five columns by twenty rows. The last button starts at x = 4 * 210 + 15 = 855, y = 19 * 95 +
    // 20 = 1825 and ends at 1045, 1905, still inside 1080 x 1920.
    float x = static_cast<float>((i % 5) * 210 + 15), y = static_cast<float>((i / 5) * 95 + 20);
    list.AddRoundedRectShadow({x, y - 6, 190, 80}, 24, 12, Color(0, 0, 0, 0.2f));
    list.AddRoundedRect({x, y, 190, 80}, 32, Color::FromHex(0x3DCB6C));
    list.AddText({x + 14, y + 70}, labels[i % 5], {FontRole::Bold, 40, Color::White(), 3, Color::FromHex(0x27A154)});
  }
}

void BM_SoftwareFrame(benchmark::State& state) {
  FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
  Engine engine({"/tmp/mox-bench-render"});
  auto& renderer = engine.AddSubsystem<Renderer>(RendererDef{nullptr, 1080, 1920});
  Scene& scene = engine.scene();
  GameObject* cam = scene.CreateGameObject("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  // 9.6 units each way from the centre is 19.2 units over 1920 pixels: the 100 pixels per unit
  // that the disc size and the sprites rely on.
  cam->AddComponent<Camera>().SetOrthographicSize(9.6f);

  std::shared_ptr<Texture> textures[] = {Disc(255, 111, 97), Disc(61, 203, 108), Disc(255, 201, 60), Disc(142, 108, 255)};
  for (int i = 0; i < 400; ++i) {
    GameObject* go = scene.CreateGameObject("piece");
    // A 20 x 20 grid from (-4.75, -8.5) to (4.75, 8.6), all in view. Columns are half a unit apart
    // while a sprite is one unit wide, so neighbours overlap and blend.
    go->transform().SetPosition({static_cast<float>(i % 20) * 0.5f - 4.75f, static_cast<float>(i / 20) * 0.9f - 8.5f, 0});
    if (i % 10 == 0) go->transform().SetLocalEulerAngles({0, 40, 15});
    // Texture goes by i % 4 and sorting order by i % 3, so consecutive sprites differ in both and
    // each order holds all four textures.
    auto& sr = go->AddComponent<SpriteRenderer>(Sprite::Create({textures[i % 4], {}, {0.5f, 0.5f}, 100}));
    sr.SetSortingOrder(i % 3);
  }
  auto ui = renderer.OverlayDraw().Subscribe([](const Camera* camera, DrawList& list) {
    // The UI goes in just for the call with no camera; a call made for a camera adds none of the
    // 300 pieces.
    if (!camera) DrawUi(list);
  });
  engine.Step(1.0f / 60);  // first frame rasterizes text and uploads textures
  for (auto _ : state) engine.Step(1.0f / 60);
  state.counters["draw_calls"] = renderer.DrawCalls();
  state.counters["triangles"] = renderer.Triangles();
  // A rate counter divides by the elapsed time: 60 frames in half a second report 120.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SoftwareFrame)->Unit(benchmark::kMillisecond);
