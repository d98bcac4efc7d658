/*
 * Checks what a rendered frame costs and when its pixels exist: the saved PNG, the draw call and
 * triangle counts, and headless renderers that leave pixels undrawn until a save asks for them.
 * The first three tests use the RenderTest fixture and its Frame(); the last two build their own
 * Engine around a Renderer that does not draw every frame, and drive it with Step. In those two
 * the order matters: SaveFrame queues a request, and the following Step draws the frame and writes
 * it.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>


using namespace rendertest;

TEST_F(RenderTest, SavedFrameIsAPngOfTheFrameSize) {
  AddSprite({-2, 2, 0}, Red);
  Frame();
  const std::string path = ::testing::TempDir() + "/mox-render-frame.png";
  ASSERT_TRUE(renderer.SaveFrame(path));
  std::ifstream in(path, std::ios::binary);
  // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type, then
  // the width at 16 and the height at 20.
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  ASSERT_TRUE(in);
  const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature, signature + 8, head.begin()));
  // PNG stores integers with the highest byte first, so 100 is 0, 0, 0, 100.
  auto be32 = [&](std::size_t at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(be32(16), 100);  // IHDR width
  EXPECT_EQ(be32(20), 100);  // IHDR height
}

// A frame's submissions: the screen's clear, the camera's background, then the geometry.
constexpr int FRAME_FILLS = 2;

TEST_F(RenderTest, SpritesOfOneTextureShareDrawCalls) {
  auto sprite = WhiteSprite();
  // Five columns and four rows one unit apart; 20 quads of two triangles give the 40 counted
  // below, in one call since they share a sprite.
  for (int i = 0; i < 20; ++i) AddSprite({float(i % 5) - 2, float(i / 5) - 2, 0}, Red, sprite);
  Frame();
  EXPECT_EQ(renderer.DrawCalls(), FRAME_FILLS + 1);
  EXPECT_EQ(renderer.Triangles(), 40);
}

TEST_F(RenderTest, UnwritablePathIsRefused) {
  ErrorLog errors;
  Frame();
  EXPECT_FALSE(renderer.SaveFrame("/nonexistent-folder/frame.png"));
  EXPECT_EQ(errors.messages.size(), 1u);
}

TEST(RendererPixels, HeadlessWithoutPixelsEveryFrameDrawsOnlyTheFramesSaved) {
  using namespace engine;
  Engine engine{{::testing::TempDir() + "/mox-render-on-demand"}};
  Renderer& renderer = engine.AddSubsystem<Renderer>(RendererDef{nullptr, 100, 100, true, false});
  GameObject* cameraObject = engine.scene().CreateGameObject("Main Camera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>().SetBackgroundColor(Background);
  GameObject* sprite = engine.scene().CreateGameObject("sprite");
  sprite->AddComponent<SpriteRenderer>(WhiteSprite()).SetColor(Red);
  const std::string path = ::testing::TempDir() + "/mox-render-on-demand.png";
  // A picture left by an earlier run would make the check that nothing is written yet fail.
  std::filesystem::remove(path);

  engine.Step(1.0f / 60);
  EXPECT_EQ(renderer.DrawCalls(), FRAME_FILLS + 1) << "the draw list is built and checked every frame";
  EXPECT_EQ(renderer.ReadPixel(50, 50), Color::Clear()) << "but no pixel is drawn";
  // True means the request was taken; the pixels and the file come with the next Step.
  ASSERT_TRUE(renderer.SaveFrame(path));
  EXPECT_FALSE(std::filesystem::exists(path)) << "the next frame is the one saved";
  engine.Step(1.0f / 60);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_TRUE(Near(renderer.ReadPixel(50, 50), Red));
  EXPECT_TRUE(Near(renderer.ReadPixel(5, 5), Background));
  EXPECT_FALSE(renderer.SavePending());
}

// A picture a camera films keeps its last frame once the camera stops; drawn headless with pixels
// for saved frames only, it has pixels only if they were turned on while it was filmed.
TEST(RendererPixels, APictureFilmedWhilePixelsAreOnKeepsItsLastFrame) {
  using namespace engine;
  // The two runs differ in one flag and each starts from a new Engine, so no picture from the
  // first can show in the second.
  for (const bool onWhileFilmed : {true, false}) {
    Engine engine{{::testing::TempDir() + "/mox-render-film"}};
    Renderer& renderer = engine.AddSubsystem<Renderer>(RendererDef{nullptr, 100, 100, true, false});
    GameObject* main = engine.scene().CreateGameObject("Main Camera");
    main->transform().SetPosition({0, 0, -10});
    auto& mainCamera = main->AddComponent<Camera>();
    mainCamera.SetBackgroundColor(Background);
    OffstageFilm film = FilmOffstage(engine.scene(), renderer, mainCamera, "film");

    renderer.SetPixelsEveryFrame(onWhileFilmed);
    engine.Step(1.0f / 60);
    film.camera.SetEnabled(false);
    renderer.SetPixelsEveryFrame(false);
    engine.Step(1.0f / 60);
    EXPECT_EQ(renderer.ReadPixel(50, 50), Color::Clear()) << "off again: the frame after is left undrawn";
    const std::string path = ::testing::TempDir() + "/mox-render-film.png";
    ASSERT_TRUE(renderer.SaveFrame(path));
    engine.Step(1.0f / 60);
    EXPECT_EQ(Near(renderer.ReadPixel(10, 10), Red), onWhileFilmed)
        << (onWhileFilmed ? "the saved frame shows the last picture filmed" : "nothing was filmed into the picture");
    EXPECT_TRUE(Near(renderer.ReadPixel(50, 50), Background));
  }
}
