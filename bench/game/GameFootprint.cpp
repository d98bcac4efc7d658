// What the whole game costs the machine, each in a process of its own (peak resident memory is a
// process's high-water mark): the home screen in a window (SDL's dummy video driver; sounds as the
// audio device allows), ten levels of the built-in player headless as `mox --headless --autoplay 10`
// plays them, and the share of one core that an idle in-game screen takes in a window, where vsync
// is not in effect and the frame limiter alone holds the pace.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/AutoPlayer.h"
#include "data/ContentLoader.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/App.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameSceneBuilder.h"
#include "ui/Canvas_Main.h"
#include "ui/UIController.h"

namespace {

namespace mox = quorvin::mox;

struct ChildResult {
  double value = 0;       // what the child measured
  double peakMegabytes = 0;
};

// Runs f in a child process; its result and its peak resident memory.
ChildResult InChild(const std::function<double()>& f) {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe");
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    close(fds[0]);
    double value = -1;
    try {
      value = f();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "footprint: %s\n", e.what());
    }
    _exit(write(fds[1], &value, sizeof value) == sizeof value && value >= 0 ? 0 : 1);
  }
  close(fds[1]);
  ChildResult result;
  if (read(fds[0], &result.value, sizeof result.value) != sizeof result.value) result.value = -1;
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the measured game failed");
  result.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return result;
}

struct Game {
  std::unique_ptr<engine::App> app;
  mox::scene::GameScene scene;
  std::unique_ptr<engine::ui::UiHeadlessDriver> driver;

  const std::string dataDir = "/tmp/mox-bench-footprint-" + std::to_string(getpid());

  explicit Game(bool headless) {
    std::filesystem::remove_all(dataDir);
    if (!headless) setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::Log::SetEchoToStderr(false);
    engine::AppDef def;
    def.headless = headless;
    def.pixelsEveryFrame = false;  // as mox runs: headless, only saved frames are drawn
    def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
    def.dataDir = dataDir;
    app = std::make_unique<engine::App>(def);
    if (!app->IsValid()) throw std::runtime_error("no window");
    scene = mox::scene::GameSceneBuilder::Build(
        app->engine(), {mox::data::ContentLoader::Load(MOX_CONTENT_DIR), MOX_CONTENT_DIR, MOX_ASSET_DIR, std::nullopt});
    driver = std::make_unique<engine::ui::UiHeadlessDriver>(app->engine());
    if (headless) driver->SetFrameTime(app->engine().GetSubsystem<engine::Physics2D>()->FixedDeltaTime());
    driver->Step();
  }
  ~Game() {
    driver.reset();
    app.reset();  // the store's last save lands first
    std::filesystem::remove_all(dataDir);
  }
};

void BM_PeakMemoryHomeScreen(benchmark::State& state) {
  ChildResult r;
  for (auto _ : state) r = InChild([] {
      Game game(false);
      game.driver->StepFrames(300);
      return 0.0;
    });
  state.counters["peak_MB"] = r.peakMegabytes;
}
BENCHMARK(BM_PeakMemoryHomeScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PeakMemoryAutoplayTenLevels(benchmark::State& state) {
  ChildResult r;
  for (auto _ : state) r = InChild([] {
      Game game(true);
      mox::core::AutoPlayer player(*game.driver);
      for (int level = 0; level < 10; ++level) {
        auto played = player.PlayLevel();
        if (!played || (level < 9 && !player.MoveOn(*played))) throw std::runtime_error(player.StopReason());
      }
      return 0.0;
    });
  state.counters["peak_MB"] = r.peakMegabytes;
}
BENCHMARK(BM_PeakMemoryAutoplayTenLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

Uint32 PushQuit(Uint32, void*) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  return 0;
}

void BM_IdleInGameCpuShare(benchmark::State& state) {
  constexpr Uint32 IdleMs = 5000;
  ChildResult r;
  for (auto _ : state) r = InChild([] {
      Game game(false);
      game.driver->TapOn(engine::ui::RectTransform::Ensure(game.scene.home->m_Start->gameObject()));
      if (!game.driver->StepUntil([] { return !mox::ui::UIController::IsLocked(); }, 60 * 20))
        throw std::runtime_error("the level never took touches");
      game.driver->StepFrames(120);  // the level's intro is over
      SDL_AddTimer(IdleMs, PushQuit, nullptr);
      const double cpuBefore = CpuSeconds();
      const auto wallBefore = std::chrono::steady_clock::now();
      game.app->Run();
      const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;
      return 100.0 * (CpuSeconds() - cpuBefore) / wall.count();
    });
  state.counters["cpu_percent"] = r.value;
}
BENCHMARK(BM_IdleInGameCpuShare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
