// demo [--headless] [--screenshot FILE] [--frames N]
// Opens the demo in a window, or draws it headless; with --screenshot the last frame is saved as a PNG.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/demo/DemoOverlay.h"
#include "app/demo/DemoScene.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/platform/App.h"
#include "engine/platform/FrameCapture.h"

int main(int argc, char** argv) {
  engine::AppDef def;
  def.title = "Mox demo";
  def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
  std::string screenshot;
  int frames = 30;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--headless") {
      def.headless = true;
    } else if (arg == "--screenshot" && i + 1 < argc) {
      screenshot = argv[++i];
    } else if (arg == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: demo [--headless] [--screenshot FILE] [--frames N]\n");
      return 2;
    }
  }

  engine::App app(def);
  if (!app.IsValid()) return 1;
  demo::BuildDemoScene(app.engine().scene(), std::string(MOX_CONTENT_DIR) + "/sprites");
  demo::DemoOverlay overlay(app.renderer());

  if (!def.headless && screenshot.empty()) return app.Run();
  engine::HeadlessDriver driver(app.engine());
  driver.StepFrames(frames);
  if (screenshot.empty()) return 0;
  if (!engine::SaveFrame(app.engine(), screenshot)) return 1;
  driver.Step();  // a window writes the picture at the end of its next frame
  return 0;
}
