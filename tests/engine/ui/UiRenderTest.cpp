// Whole frames drawn headless: the canvas over the camera's picture, read back pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "support/ColorNear.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/detail/TextCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedRect.h"
#include "engine/ui/UiSystem.h"

namespace uitest {
namespace {

using namespace engine;
using namespace engine::ui;

constexpr Color Background = Color::FromHex(0x202020);
constexpr Color Red = Color::FromHex(0xFF0000);
constexpr Color Green = Color::FromHex(0x00FF00);
constexpr Color Blue = Color::FromHex(0x0000FF);

// The default tolerance is three steps of an 8-bit channel, which leaves room for rounding in
// drawing and read-back.
bool Near(Color a, Color b, float tolerance = 3.0f / 255) { return mox_test::ColorNear(a, b, tolerance); }

// 108 x 192 pixels: a tenth of the reference, so 10 UI units per pixel; the camera shows 19.2 world
// units top to bottom, so one world unit is 100 UI units (10 pixels). Centre pixel (54, 96).
struct UiRenderTest : ::testing::Test {
  // Members are initialised in the order they are declared, so the engine comes first: the
  // subsystems and the camera object are made from it, and the camera from its object.
  Engine engine{{::testing::TempDir() + "/mox-ui-render"}};
  Renderer& renderer = engine.AddSubsystem<Renderer>(RendererDef{nullptr, 108, 192});
  UiSystem& ui = engine.AddSubsystem<UiSystem>();
  GameObject* cameraObject = engine.scene().CreateGameObject("Main Camera");
  Camera& camera = cameraObject->AddComponent<Camera>();
  Canvas* canvas = nullptr;

  UiRenderTest() {
    FontLibrary::SetFiles(FontFiles::InFolder(std::string(MOX_ASSET_DIR) + "/fonts"));
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera.SetOrthographicSize(9.6f);
    camera.SetBackgroundColor(Background);
    RectTransform& root = RectTransform::Create("Canvas");
    canvas = &root.gameObject().AddComponent<Canvas>();
  }
  // Places an element by its centre, with y pointing up from the parent's centre while pixel rows
  // count down. At 10 units per pixel, position (300, 500) under the root lands on pixel (54 + 30,
  // 96 - 50) = (84, 46).
  template <class G = Image>
  G& Add(Transform& parent, Vec2 position, Vec2 size, Color color) {
    RectTransform& rt = RectTransform::Create("Element", &parent);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    G& g = rt.gameObject().AddComponent<G>();
    g.SetColor(color);
    return g;
  }
  Transform& Root() { return canvas->transform(); }
  // Pixel reads the picture of the last step, so a change to the scene shows only after another
  // Frame.
  void Frame() { engine.Step(1.0f / 60); }
  Color Pixel(int x, int y) const { return renderer.ReadPixel(x, y); }
};

TEST_F(UiRenderTest, ImageShowsItsColourWhereItIsPlaced) {
  Add(Root(), {300, 500}, {200, 200}, Red);  // pixels 74..94 across, 26..66 down... centre (84, 46)
  Frame();
  EXPECT_TRUE(Near(Pixel(84, 46), Red));
  // Two pixels inside the left edge at 74 and the top edge at 36; the next probe, at 72, is two
  // pixels outside the left edge.
  EXPECT_TRUE(Near(Pixel(76, 38), Red));
  EXPECT_TRUE(Near(Pixel(72, 46), Background));
  EXPECT_TRUE(Near(Pixel(54, 96), Background));
  std::string path = ::testing::TempDir() + "/mox-ui-frame.png";
  EXPECT_TRUE(renderer.SaveFrame(path));
  EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(UiRenderTest, CanvasDrawsOverTheScenesSprites) {
  std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  GameObject* sprite = engine.scene().CreateGameObject("Sprite");
  sprite->transform().SetLocalScale({2, 2, 1});  // 2 world units: 20 pixels around the centre
  sprite->AddComponent<SpriteRenderer>(Sprite::Create({Texture::FromPixels(4, 4, white, "white"), {}, {0.5f, 0.5f}, 4}))
      .SetColor(Green);
  Add(Root(), {0, 0}, {100, 100}, Blue);  // 10 pixels, over the sprite's middle
  // The sprite covers pixels 44 to 64 and the blue image 49 to 59, so the probes at 54, 62 and 70
  // hit the image, the sprite alone and neither.
  Frame();
  EXPECT_TRUE(Near(Pixel(54, 96), Blue));
  EXPECT_TRUE(Near(Pixel(62, 96), Green));
  EXPECT_TRUE(Near(Pixel(70, 96), Background));
}

TEST_F(UiRenderTest, MaskClipsItsChildren) {
  RectTransform& viewport = RectTransform::Create("Viewport", &Root());
  viewport.SetSizeDelta({400, 400});
  viewport.gameObject().AddComponent<Mask>();
  // The image is 100 pixels wide, from 4 to 104, but the viewport only spans 34 to 74. The probes
  // at 79 and 29 would be red without the mask, while 71 is still inside it.
  Add(viewport, {0, 0}, {1000, 200}, Red);
  Frame();
  EXPECT_TRUE(Near(Pixel(54, 96), Red));
  EXPECT_TRUE(Near(Pixel(54 + 17, 96), Red));
  EXPECT_TRUE(Near(Pixel(54 + 25, 96), Background));
  EXPECT_TRUE(Near(Pixel(54 - 25, 96), Background));
}

TEST_F(UiRenderTest, CanvasGroupFadesAndHidingTheCanvasRemovesIt) {
  RectTransform& panel = RectTransform::Create("Panel", &Root());
  auto& group = panel.gameObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0.5f);
  // The alpha sits on the parent, which has no graphic of its own, so a half-faded white here
  // shows that the group's alpha reaches its children.
  Add(panel, {0, 0}, {300, 300}, Color::White());
  Frame();
  Color half = Color::Lerp(Background, Color::White(), 0.5f);
  EXPECT_TRUE(Near(Pixel(54, 96), half, 4.0f / 255));
  canvas->SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(54, 96), Background));
}

TEST_F(UiRenderTest, RoundedButtonShowsItsSlabBelowTheFace) {
  auto& face = Add<RoundedRect>(Root(), {0, 0}, {400, 200}, Color::FromHex(0x3DCB6C));
  face.SetCornerRadius(80);
  face.SetSlab(Color::FromHex(0x27A154), 60);
  // The face covers pixels 34 to 74 across and 86 to 106 down, and the slab shows 6 pixels below
  // it, to 112. Row 109 is therefore slab and row 114 background. The corner radius is 8 pixels,
  // which leaves (35, 87) outside the curve though inside the square corner.
  Frame();
  EXPECT_TRUE(Near(Pixel(54, 96), Color::FromHex(0x3DCB6C)));
  EXPECT_TRUE(Near(Pixel(54, 96 + 13), Color::FromHex(0x27A154)));  // under the face's bottom edge
  EXPECT_TRUE(Near(Pixel(54, 96 + 18), Background));
  EXPECT_TRUE(Near(Pixel(54 - 19, 96 - 9), Background));  // the rounded corner is cut off
}

TEST_F(UiRenderTest, RawImageShowsWhatACameraRendersIntoItsTexture) {
  auto target = Texture::CreateRenderTarget(32, 32, "cup view");
  GameObject* cupCameraObject = engine.scene().CreateGameObject("Cup Camera");
  Camera& cupCamera = cupCameraObject->AddComponent<Camera>();
  cupCamera.SetBackgroundColor(Red);
  cupCamera.SetTargetTexture(target);
  auto& raw = Add<RawImage>(Root(), {0, -400}, {300, 300}, Color::White());
  raw.SetTexture(target);
  // One frame is enough only if the cup camera fills the texture before the canvas draws it. The
  // image is centred on row 96 + 40 = 136; the background at the screen's centre shows that the
  // cup camera's red stays out of the main picture.
  Frame();
  EXPECT_TRUE(Near(Pixel(54, 136), Red));
  EXPECT_TRUE(Near(Pixel(54, 96), Background));
}

TEST_F(UiRenderTest, LabelDrawsItsTextInsideItsRectangle) {
  auto& label = Add<Label>(Root(), {0, 0}, {1000, 300}, Color::White());
  label.SetFontRole(FontRole::Bold);
  label.SetFontSize(200);
  label.SetText("MOX");
  Frame();
  int lit = 0, outside = 0;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 108; ++x) {
      // The label's 1000 x 300 units in pixels: 100 x 30 around (54, 96), with the right and
      // bottom bounds exclusive.
      bool inRect = x >= 4 && x < 104 && y >= 81 && y < 111;
      // The wide tolerance keeps faint, smoothed glyph edges from counting as lit.
      bool on = !Near(Pixel(x, y), Background, 40.0f / 255);
      (inRect ? lit : outside) += on;
    }
  EXPECT_GT(lit, 60);
  EXPECT_EQ(outside, 0);
}

// A pop is a scale tween: its label's pixel size changes every frame, and rasterizing each size
// would cost milliseconds a frame. It is drawn from one raster of its size at rest meanwhile, and
// settled, it is the same picture as a label that never moved.
TEST_F(UiRenderTest, APoppingLabelRasterizesItsRestSizeOnceAndSettlesOnTheUnmovedPicture) {
  auto countLit = [&] {
    int lit = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 108; ++x) lit += !Near(Pixel(x, y), Background, 40.0f / 255);
    return lit;
  };
  auto addLabel = [&](Transform& parent) -> Label& {
    auto& label = Add<Label>(parent, {0, 0}, {1000, 300}, Color::White());
    label.SetFontRole(FontRole::Bold);
    label.SetFontSize(200);
    label.SetOutline(Color::Black(), 10);
    label.SetText("POP");
    return label;
  };
  addLabel(Root());
  Frame();
  std::vector<Color> unmoved;
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 108; ++x) unmoved.push_back(Pixel(x, y));
  // The first label must be gone before the second is drawn in the same place, or it would show
  // through the comparison. Clearing the cache also drops its raster, so the popping label cannot
  // reuse it and has to make its own.
  engine.scene().DestroyImmediate(&Root().children().front()->gameObject());
  engine::detail::TextCache::Clear();

  RectTransform& pop = RectTransform::Create("Pop", &Root());
  pop.SetLocalScale({0.1f, 0.1f, 1});
  addLabel(pop);
  Frame();
  // Counted after the first small frame, so whatever that frame rasterized is already included and
  // the limit below covers only what the tween adds.
  const std::size_t before = engine::detail::TextCache::Size();
  constexpr int PopFrames = 20;
  for (int i = 1; i <= PopFrames; ++i) {
    // Grows from 0.145 in the first step through 0.55 at the halfway check to 1 in the last.
    const float s = 0.1f + 0.9f * static_cast<float>(i) / PopFrames;
    pop.SetLocalScale({s, s, 1});
    Frame();
    if (i == PopFrames / 2) {
      EXPECT_GT(countLit(), 20) << "the label shows while it pops";
    }
  }
  EXPECT_LE(engine::detail::TextCache::Size(), before + 1) << "one raster at rest, not one a frame";
  // A further frame at an unchanged scale, so the label is at rest when it is compared.
  Frame();
  int differing = 0;
  // The index follows the row-by-row order in which the unmoved picture was stored. Half an 8-bit
  // step of tolerance means that a pixel even one step off counts as different.
  for (int y = 0; y < 192; ++y)
    for (int x = 0; x < 108; ++x) differing += !Near(Pixel(x, y), unmoved[static_cast<std::size_t>(y * 108 + x)], 0.5f / 255);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace uitest
