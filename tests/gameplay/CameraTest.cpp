// The main camera's background follows the kind of level, and the cup leaves its picture when the
// result sequence starts; the cup camera films the cup, wherever it goes, into the texture a screen
// shows, until it is stopped.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CupPictureTarget.h"
#include "gameplay/MainCamera.h"
#include "gameplay/UICupCamera.h"
#include "scene/CameraBuilder.h"
#include "scene/GameLayers.h"
#include "scene/ResultScreenParts.h"
#include "scene/WinLayout.h"
#include "support/ColorNear.h"
#include "tests/gameplay/support/PlayEngine.h"
#include "ui/UIController.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using quorvin::mox::scene::CameraBuilder;
using quorvin::mox::scene::GameLayers;

constexpr Color Cream = Color::FromHex(0xFFF3E0);
constexpr Color NightBlue = Color::FromHex(0x2B2D5C);
constexpr Color Red = Color::FromHex(0xFF0000);
constexpr Color Blue = Color::FromHex(0x0000FF);
constexpr Color Green = Color::FromHex(0x00FF00);

bool Near(Color a, Color b, float tolerance = 3.0f / 255) { return mox_test::ColorNear(a, b, tolerance); }

// A square of solid colour, `size` world units wide.
engine::SpritePtr Square(float size) {
  std::vector<std::uint8_t> white(4 * 4 * 4, 255);
  return engine::Sprite::Create({engine::Texture::FromPixels(4, 4, white, "white"), {}, {0.5f, 0.5f}, 4 / size});
}

// The cameras built for the play scene, around a cup that is a red square on the cup's layer.
// 80 pixels per world unit; the world's origin is the screen's centre.
class CameraTest : public mox_test::PlayEngine {
 protected:
  CameraTest() {
    GameLayers::Apply(physics);
    cup = scene.CreateGameObject("Cup");
    cup->SetLayer(GameLayers::CUP);
    cupPicture = &cup->AddComponent<engine::SpriteRenderer>(Square(1));
    cupPicture->SetColor(Red);
    rig = CameraBuilder::Build(scene, cup->transform());
  }

  GameObject& Add(Vec3 position, int layer, Color color) {
    GameObject* go = scene.CreateGameObject("Thing");
    go->SetLayer(layer);
    go->transform().SetPosition(position);
    go->AddComponent<engine::SpriteRenderer>(Square(0.5f)).SetColor(color);
    return *go;
  }
  // A screen's picture of the cup camera, 200 x 200 UI units in the top-left of the screen, clear of the cup.
  void ShowCupPicture() {
    auto& canvas = engine::ui::RectTransform::Ensure(*scene.CreateGameObject("Canvas_Screen"));
    canvas.gameObject().AddComponent<engine::ui::Canvas>();
    auto& picture = engine::ui::RectTransform::Ensure(*scene.CreateGameObject("CupPicture", &canvas));
    picture.SetAnchors({0, 1}, {0, 1});
    picture.SetSizeDelta({200, 200});
    picture.SetAnchoredPosition({150, -150});
    shownPicture = &picture.gameObject().AddComponent<engine::ui::RawImage>();
    rig.cupPicture->Show(*shownPicture);
  }
  // The picture's centre: UI (150, 150) from the top-left at half the reference's pixels.
  Color CupPictureCentre() const { return renderer.ReadPixel(75, 75); }
  Color Pixel(Vec3 world) const {
    return renderer.ReadPixel(WIDTH / 2 + static_cast<int>(world.x * 80), HEIGHT / 2 - static_cast<int>(world.y * 80));
  }

  GameObject* cup = nullptr;
  engine::SpriteRenderer* cupPicture = nullptr;
  engine::ui::RawImage* shownPicture = nullptr;
  quorvin::mox::scene::CameraRig rig;
};

TEST_F(CameraTest, TheBackgroundFollowsTheKindOfLevel) {
  for (bool boss : {true, false, true}) {
    rig.mainCamera->Setup(boss);
    Frame();
    EXPECT_TRUE(Near(renderer.ReadPixel(5, HEIGHT - 5), boss ? NightBlue : Cream)) << (boss ? "boss" : "normal");
  }
}

TEST_F(CameraTest, TheCupAndItsContentsLeaveThePictureWhenTheResultSequenceStarts) {
  const Vec3 piece{2, 2, 0}, counter{-2, 2, 0};
  Add(piece, GameLayers::INGREDIENTS, Blue);
  Add(counter, 0, Green);
  rig.mainCamera->Setup(false);
  Frame();
  ASSERT_TRUE(Near(Pixel({}), Red));

  quorvin::mox::ui::UIController::OnEndSequenceStarted.Raise();
  Frame();
  EXPECT_TRUE(Near(Pixel({}), Cream)) << "the glass is gone";
  EXPECT_TRUE(Near(Pixel(piece), Cream)) << "and what it holds";
  EXPECT_TRUE(Near(Pixel(counter), Green)) << "the rest of the scene stays";

  rig.mainCamera->Setup(false);
  Frame();
  EXPECT_TRUE(Near(Pixel({}), Red)) << "the next level brings the cup back";
  EXPECT_TRUE(Near(Pixel(piece), Blue));
}

TEST_F(CameraTest, TheCupCameraFilmsTheCupWhereverItGoesUntilStopped) {
  ShowCupPicture();
  Frame();
  EXPECT_TRUE(Near(CupPictureCentre(), Cream)) << "off until a level is set up: the picture is empty";

  rig.uiCupCamera->Setup();
  cup->transform().SetPosition({3, 0, 0});  // far out of the camera's first view, as on the conveyor
  Frame();
  EXPECT_TRUE(Near(CupPictureCentre(), Red)) << "the cup in the middle of the picture";
  EXPECT_TRUE(Near(renderer.ReadPixel(30, 75), Cream)) << "the clear background around it";

  rig.uiCupCamera->Stop();
  cupPicture->SetColor(Blue);
  Frame();
  EXPECT_TRUE(Near(CupPictureCentre(), Red)) << "stopped: the picture is no longer drawn";
}

// The texture is as many pixels across as the win screen shows the picture at, on this screen and
// on a larger one: a 1440 x 3200 phone has 4/3 pixels per UI unit, this test's screen 1/2.
TEST_F(CameraTest, TheCupPictureIsMadeAtThePixelsItIsShownAtWhenTheScreenChanges) {
  ShowCupPicture();
  rig.uiCupCamera->Setup();
  const float shown =
      quorvin::mox::scene::ResultScreenParts::CUP_PICTURE_SIZE * quorvin::mox::scene::WinLayout::CUP_TARGET_SCALE;
  struct Case {
    int width, height;
    float pixelsPerUnit;
  };
  for (Case c : {Case{1440, 3200, 4.0f / 3}, Case{WIDTH, HEIGHT, 0.5f}}) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetSize(c.width, c.height);  // the renderer puts its own size back when it draws
    Frame();
    const auto& texture = shownPicture->texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture, rig.uiCupCamera->GetComponent<engine::Camera>()->targetTexture())
        << "the camera draws what shows";
    EXPECT_NEAR(texture->width(), shown * c.pixelsPerUnit, 1);
    EXPECT_EQ(texture->height(), texture->width());
  }
  Frame();
  EXPECT_TRUE(Near(CupPictureCentre(), Red)) << "the camera films into the texture made again";
}

}  // namespace
