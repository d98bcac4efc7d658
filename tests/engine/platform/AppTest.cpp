/*
 * Builds a whole App and checks frame capture, the back key, tilt, the device clock and frame
 * pacing. The headless tests take their settings from Headless(), add components to the app's
 * scene and step frames by hand with HeadlessDriver. The window test instead lets App::Run loop
 * until a timer pushes SDL_QUIT. Input, Time, Tilt and Device are reached through static calls, so
 * a test that changes them must leave them as the next one expects.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Behaviour.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Time.h"
#include "engine/platform/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/FrameCapture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Tilt.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class BackWatcher final : public Behaviour {
 public:
  std::vector<long> framesDown;

 protected:
  void Update() override {
    if (Input::GetBackKeyDown()) framesDown.push_back(Time::FrameCount());
  }
};

AppDef Headless() {
  AppDef def;
  def.headless = true;
  def.width = 270;
  def.height = 480;
  def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
  def.dataDir = ::testing::TempDir() + "/mox-app";
  return def;
}

}  // namespace

TEST(AppTest, HeadlessAppDrawsFramesThatCanBeSaved) {
  App app(Headless());
  ASSERT_TRUE(app.IsValid());
  EXPECT_TRUE(app.renderer().IsHeadless());
  EXPECT_EQ(Screen::width(), 270);
  auto& camera = app.engine().scene().CreateGameObject("Main Camera")->AddComponent<Camera>();
  camera.SetBackgroundColor(Color::FromHex(0xFFF3E0));
  HeadlessDriver driver(app.engine());
  driver.StepFrames(2);
  const std::string path = ::testing::TempDir() + "/mox-app-frame.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(SaveFrame(app.engine(), path));
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  // (135, 240) is the middle of the 270 x 480 frame; no sprite is drawn, so it shows the
  // background, whose green is 243 / 255, about 0.953.
  Color c = app.renderer().ReadPixel(135, 240);
  EXPECT_NEAR(c.g, 0xF3 / 255.0f, 0.01f);
}

TEST(AppTest, BackKeyIsDownForExactlyTheNextFrame) {
  App app(Headless());
  auto& watcher = app.engine().scene().CreateGameObject("watcher")->AddComponent<BackWatcher>();
  int raised = 0;
  auto sub = Input::BackPressed().Subscribe([&] { ++raised; });
  HeadlessDriver driver(app.engine());
  driver.StepFrames(2);
  Input::PressBack();
  driver.StepFrames(3);
  // Frames 1 and 2 run before the press, frame 3 sees the key down, and frames 4 and 5 prove that
  // it does not stay down.
  EXPECT_EQ(watcher.framesDown, std::vector<long>{3});
  EXPECT_EQ(raised, 1);
}

TEST(TiltTest, GravityLeansWithTheKeysOnlyWhileEnabled) {
  Tilt::SetKeyboardAvailable(true);
  Tilt::SetKeys(true, false);
  EXPECT_EQ(Tilt::Gravity(), Vec3(0, -1, 0)) << "disabled: straight down";
  Tilt::SetEnabled(true);
  struct Case {
    bool left, right;
    float x;
  };
  for (Case c : {Case{true, false, -Tilt::KeyLean}, Case{false, true, Tilt::KeyLean}, Case{true, true, 0}, Case{false, false, 0}}) {
    Tilt::SetKeys(c.left, c.right);
    EXPECT_FLOAT_EQ(Tilt::Gravity().x, c.x);
    EXPECT_NEAR(Tilt::Gravity().Length(), 1, 1e-5f);
  }
  // The last case left both keys up, so no lean from them mixes into this reading. The reading
  // points up and gravity comes out down, scaled from 9.81 to length 1.
  Tilt::SetAcceleration({0, 9.81f, 0});  // an upright phone at rest
  EXPECT_NEAR(Tilt::Gravity().y, -1, 1e-5f);
  Tilt::Inject({3, -4, 0});  // a headless run leans it by hand, over any device reading
  // (3, -4, 0) has length 5, so x becomes 3 / 5 = 0.6.
  EXPECT_NEAR(Tilt::Gravity().x, 0.6f, 1e-5f);
  Tilt::Inject({});
  Tilt::SetEnabled(false);
  Tilt::SetKeyboardAvailable(false);
  EXPECT_FALSE(Tilt::IsSupported());
}

TEST(AppTest, HeadlessClockCountsGameTimeFromAFixedDateAndTheWallClockComesBack) {
  using namespace std::chrono;
  {
    // The inner block destroys the driver and the app before the last check, which needs the wall
    // clock back.
    App app(Headless());
    HeadlessDriver driver(app.engine(), 0.25f);
    const system_clock::time_point start = Device::Now();
    EXPECT_EQ(start, system_clock::time_point{sys_days{year{2000} / 1 / 1}});
    driver.StepFrames(3);
    // Three frames of 0.25 s make exactly 750 ms, because 0.25 has no rounding error as a float.
    EXPECT_EQ(duration_cast<milliseconds>(Device::Now() - start), milliseconds(750));
  }
  EXPECT_LT(abs(Device::Now() - system_clock::now()), minutes(1));
}

namespace {

// SDL calls this from its timer thread, so it only pushes an event, which SDL allows from any
// thread. Returning 0 stops the timer from firing again.
Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

// A window on SDL's dummy video driver, where no vsync holds the pace: the frames Run makes in `ms`.
long FramesInAWindow(Uint32 ms, bool hidden) {
  // Must be set before the App is built, since SDL reads it when its video starts.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  AppDef def = Headless();
  def.headless = false;
  App app(def);
  if (!app.IsValid()) return -1;
  if (hidden) {
    SDL_Window* window = SDL_GetWindowFromID(1);  // the app's, the only one
    if (!window) return -1;
    SDL_HideWindow(window);
  }
  const long before = Time::FrameCount();
  SDL_AddTimer(ms, PushQuit, nullptr);
  app.Run();
  return Time::FrameCount() - before;
}

}  // namespace

TEST(AppWindowTest, FramesKeepTheDisplaysPaceAndAHiddenWindowRunsNone) {
  const long shown = FramesInAWindow(500, false);
  if (shown < 0) GTEST_SKIP() << "no window on SDL's dummy video driver";
  EXPECT_GT(shown, 0);
  // 500 ms at 60 frames a second is 30 frames; the other three are slack for timing.
  EXPECT_LE(shown, 33) << "more than 60 frames a second";
  EXPECT_EQ(FramesInAWindow(300, true), 0);
}
