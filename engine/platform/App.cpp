/*
 * Starts SDL, opens the window, installs the device hooks and builds the engine with its
 * subsystems; Run then steps that engine until it asks to quit. Failing to start SDL or open the
 * window is logged and construction goes on, so IsValid has to be asked afterwards. Windowed and
 * headless runs share the engine but differ in clock, address opening and frame pacing.
 */
#include "engine/platform/App.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Haptics.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

App::App(AppDef def) : m_Def(std::move(def)) {
  m_SdlSystems = m_Def.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
  if (SDL_InitSubSystem(m_SdlSystems) != 0) {
    Log::Error(std::string("[Platform] cannot start SDL: ") + SDL_GetError());
    // Zero keeps the window from being tried below and the destructor from quitting systems that
    // never started.
    m_SdlSystems = 0;
  }
  if (!m_Def.headless && m_SdlSystems) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    m_Window = SDL_CreateWindow(m_Def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_Def.width, m_Def.height,
                                (m_Def.resizable ? SDL_WINDOW_RESIZABLE : 0) | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) Log::Error(std::string("[Platform] cannot open the window: ") + SDL_GetError());
    Haptics::Open();
  }
  if (m_Def.headless) {
    // A headless run must never start a browser; the address goes to the log instead.
    Device::SetUrlOpener([](const std::string& url) {
      Log::Info("[Device] headless: not opening " + url);
      return true;
    });
    // 2000-01-01 00:00:00 UTC, then the game's own unscaled time.
    Device::SetClock([] {
      // After 90 seconds of unscaled game time the clock reads 00:01:30 on that day.
      constexpr std::chrono::seconds Start{946684800};
      return std::chrono::system_clock::time_point{Start} +
             std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(Time::UnscaledTime()));
    });
  }
  if (!m_Def.fontsFolder.empty()) FontLibrary::SetFiles(FontFiles::InFolder(m_Def.fontsFolder));
  Device::SetApplicationVersion(m_Def.version);

  m_Engine = std::make_unique<Engine>(EngineDef{m_Def.dataDir});
  m_Events = &m_Engine->AddSubsystem<EventPump>(*m_Engine, m_Window);
  m_Engine->AddSubsystem<ui::UiSystem>();
  m_Engine->AddSubsystem<AudioSystem>(AudioSystemDef{m_Def.headless});
  m_Renderer = &m_Engine->AddSubsystem<Renderer>(RendererDef{m_Window, m_Def.width, m_Def.height, true, m_Def.pixelsEveryFrame});
}

App::~App() {
  // The engine goes first, since its subsystems were given the window and may use the hooks and
  // fonts released below. m_Renderer and m_Events dangle from here on.
  m_Engine.reset();
  Haptics::Close();
  // The hooks are process-wide and would otherwise outlive this App.
  Device::SetUrlOpener(nullptr);
  Device::SetClock(nullptr);
  FontLibrary::ReleaseAll();
  if (m_Window) SDL_DestroyWindow(m_Window);
  if (m_SdlSystems) SDL_QuitSubSystem(m_SdlSystems);
}

bool App::IsValid() const { return (m_Def.headless || m_Window) && m_Renderer && m_Renderer->IsValid(); }

namespace {

constexpr double DefaultRefreshRate = 60;

double RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  // SDL gives a rate of 0 when it is unspecified, which falls back to the default like a failed
  // query.
  if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return DefaultRefreshRate;
}

}  // namespace

bool App::IsShowing() const {
  if (m_Events->InBackground()) return false;
  return (SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

int App::Run() {
  if (!IsValid()) return 1;
  if (m_Def.headless) {
    // A fixed step makes game time depend on the number of frames, not on the speed of the
    // machine.
    constexpr float HeadlessFrameTime = 1.0f / 60;
    while (!m_Engine->QuitRequested()) m_Engine->Step(HeadlessFrameTime);
    return 0;
  }
  // Idle while unseen: only the events that may bring the window back (or quit) are handled.
  constexpr int UnseenWaitMs = 250;
  FrameLimiter limiter(RefreshRate(m_Window));
  Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 last = SDL_GetPerformanceCounter();
  while (!m_Engine->QuitRequested()) {
    if (!IsShowing()) {
      // With a null event SDL leaves what arrived in the queue, so OnInput still gets it.
      SDL_WaitEventTimeout(nullptr, UnseenWaitMs);
      m_Events->OnInput();
      // The game stood still meanwhile: no long frame when it shows again.
      last = SDL_GetPerformanceCounter();
      limiter.Restart();
      continue;
    }
    Uint64 now = SDL_GetPerformanceCounter();
    // Ticks over ticks per second: 160,000 ticks at 10 MHz make a step of 0.016 s.
    m_Engine->Step(static_cast<float>(now - last) / static_cast<float>(frequency));
    // The time from before the step, so the step and the wait both count towards the next frame.
    last = now;
    limiter.Wait();
  }
  return 0;
}

}  // namespace engine
