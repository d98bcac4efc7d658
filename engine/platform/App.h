#pragma once
// The program's shell on SDL2: a portrait window (resizable, high-DPI, vsync) or a headless run, the
// engine with the platform's own services (event pump, UI, audio, renderer, in that order so the UI
// lays out before the frame is drawn), and the frame loop. The game adds its services (physics,
// tweens) and builds its scene on engine().
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/fwd.h"

struct SDL_Window;

namespace engine {

class EventPump;

struct AppDef {
  std::string title = "Mox";
  int width = 540;            // window size in points, or the headless output in pixels
  int height = 960;
  bool headless = false;      // no window, software rendering, silent audio, web addresses only logged
  bool resizable = true;      // windowed: false keeps the window at its first size (a recorded run)
  bool pixelsEveryFrame = true;  // headless: false draws pixels only for frames that are saved
  std::string fontsFolder{};  // where the build copied the fonts; empty leaves the font files as they are
  std::string version = "0.0.0";
  std::string dataDir = ".";  // the player's preferences and logs
};

class App final {
 public:
  explicit App(AppDef def);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // False when the window or the renderer could not be made (logged); Run then returns at once.
  bool IsValid() const;
  bool IsHeadless() const { return m_Def.headless; }
  Engine& engine() { return *m_Engine; }
  Renderer& renderer() { return *m_Renderer; }

  // Runs frames until quit is requested: windowed with the measured frame time, never faster than
  // the display refreshes (60 fps when it does not say), and no frames at all while the window is
  // hidden, minimized or in the background (events are still handled); headless at 1/60 s per frame
  // as fast as it can. Returns the process exit code.
  int Run();

 private:
  // Windowed: shown on screen, not hidden, minimized or in the background.
  bool IsShowing() const;

  AppDef m_Def;
  SDL_Window* m_Window = nullptr;
  unsigned m_SdlSystems = 0;
  std::unique_ptr<Engine> m_Engine;
  Renderer* m_Renderer = nullptr;
  EventPump* m_Events = nullptr;
};

}  // namespace engine
