/*
 * Checks how cameras map the world to pixels and how a camera that films into a texture fits into
 * the frame. The tests draw with the fixture's 100 x 100 screen, then read pixels or count draw
 * calls. Layer masks keep what the offstage camera films out of the main camera's picture.
 */
#include "tests/engine/render/RenderTestSupport.h"

using namespace rendertest;

TEST_F(RenderTest, ViewportClearsAndDrawsOnlyItsPartOfTheScreen) {
  camera.SetRect({0.5f, 0, 0.5f, 1});  // right half: 50 x 100 pixels, aspect 0.5
  AddSprite({0, 0, 0}, Red);
  Frame();
  // The viewport spans x 50 to 100, so its centre is 75. At 10 pixels per unit the sprite covers
  // 70 to 80, which leaves 69 as background.
  EXPECT_TRUE(Near(Pixel(75, 50), Red)) << "the world origin is the viewport's centre";
  EXPECT_TRUE(Near(Pixel(69, 50), Background));
  EXPECT_TRUE(Near(Pixel(25, 50), Color::Black())) << "outside every viewport stays black";
  EXPECT_EQ(camera.aspect(), 0.5f);
}

TEST_F(RenderTest, ScreenAndWorldPointsRoundTrip) {
  cameraObject->transform().SetPosition({3, -2, -10});
  struct Case {
    Vec3 world;
    Vec2 pixel;
  };
  // Pixels count from the top-left with y down. World (8, 3) is 5 right of and 5 above the camera
  // at (3, -2), so it lands at x 50 + 50 = 100 and y 50 - 50 = 0.
  const Case cases[] = {{{3, -2, 0}, {50, 50}}, {{8, 3, 0}, {100, 0}}, {{-2, -7, 0}, {0, 100}}, {{4, -2, 0}, {60, 50}}};
  for (const Case& c : cases) {
    Vec3 screen = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(screen.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.pixel.y, 1e-3f);
    EXPECT_NEAR(screen.z, 10, 1e-3f) << "depth in front of the camera";
    Vec3 back = camera.ScreenToWorldPoint({c.pixel.x, c.pixel.y, 10});
    EXPECT_NEAR(back.x, c.world.x, 1e-3f);
    EXPECT_NEAR(back.y, c.world.y, 1e-3f);
    EXPECT_NEAR(back.z, 0, 1e-3f);
  }
}

TEST_F(RenderTest, CameraWithTargetTextureDrawsFirstAndTheScreenCanShowItsPicture) {
  // The offstage camera looks at a red sprite far to the side, into a 20 x 20 texture.
  OffstageFilm film = FilmOffstage(scene, renderer, camera, "cup view");
  film.camera.SetDepth(50);  // a higher depth than the main camera: the target still draws first
  film.camera.SetBackgroundColor(Green);
  Frame();
  // The film camera's size of 1 shows 2 units across 20 pixels, so the sprite covers pixels 5 to
  // 15 of the picture.
  EXPECT_TRUE(Near(Pixel(10, 10), Red)) << "the sprite fills the middle of the picture";
  EXPECT_TRUE(Near(Pixel(1, 1), Green)) << "the picture's background around it";
  EXPECT_TRUE(Near(Pixel(50, 50), Background)) << "the main camera does not see offstage";
  // Neither the higher depth nor being created later makes the film camera the main one.
  EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(RenderTest, RefusesATargetThatIsNotARenderTarget) {
  ErrorLog errors;
  camera.SetTargetTexture(Texture::Placeholder());
  EXPECT_EQ(camera.targetTexture(), nullptr);
  EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(RenderTest, CameraPictureIsDrawnOnlyWhileTheScreenShowsItAndFreshWhenItShows) {
  LayerMask::SetLayerName(9, "Offstage");
  GameObject* offstage = scene.CreateGameObject("offstage camera");
  offstage->transform().SetPosition({100, 0, -10});
  auto& targetCamera = offstage->AddComponent<Camera>();
  auto picture = Texture::CreateRenderTarget(20, 20, "cup view");
  targetCamera.SetTargetTexture(picture);
  targetCamera.SetOrthographicSize(1);
  targetCamera.SetCullingMask(1u << 9);
  SpriteRenderer& seen = AddSprite({100, 0, 0}, Red);
  seen.gameObject().SetLayer(9);
  // Layer 9 is bit 9: the target camera draws that layer alone and the main camera everything
  // else, so the sprite adds no draw call to the screen's own pass.
  camera.SetCullingMask(~(1u << 9));
  bool shown = false;
  auto sub = renderer.OverlayDraw().Subscribe([&](const Camera* cam, DrawList& list) {
    // A null camera marks the overlay pass for the screen itself. `shown` is captured by
    // reference, so the test can switch the picture on between frames.
    if (cam != nullptr || !shown) return;
    Mat4 yUp;
    // These two entries turn y into 100 - y, so the rectangle at y 80 to 100 lands on the top 20
    // rows.
    yUp.m[5] = -1;
    yUp.m[13] = 100;
    list.SetTransform(yUp);
    list.AddTexture(*picture, {0, 80, 20, 20});
  });
  Frame();
  EXPECT_EQ(renderer.DrawCalls(), 2) << "nothing on screen shows the picture: the clear and the background only";
  // Recoloured while the picture is still hidden, so a picture left over from earlier would show
  // red, not blue.
  seen.SetColor(Blue);
  shown = true;
  Frame();
  EXPECT_EQ(renderer.DrawCalls(), 5) << "the picture's background and sprite, then the screen's clear, background and picture";
  EXPECT_TRUE(Near(Pixel(10, 10), Blue)) << "the first frame that shows the picture shows it as it is now";
}
