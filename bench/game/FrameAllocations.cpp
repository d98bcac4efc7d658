// Heap allocations per frame of the whole game, headless with pixels drawn by the software renderer:
// a level past the tutorials, 600 frames of pouring into the cup, then a tap on validate and 300
// frames of the validation (scan, shake, verdict). Counted apart: our code (operator new), SDL
// (its own allocator, hooked with SDL_SetMemoryFunctions) and Box2D (the blocks the physics layer's
// Box2D heap fetched from the system). Two rounds of the level, poured and validated the same
// way, warm everything up; the same level played again is the one measured.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "core/GameController.h"
#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/App.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "gameplay/FluidDispenser.h"
#include "scene/GameSceneBuilder.h"
#include "ui/Canvas_Main.h"
#include "ui/UIController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace {

std::atomic<long> g_Sdl{0};

namespace mox = quorvin::mox;

void* SdlMalloc(size_t size) {
  g_Sdl.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* SdlCalloc(size_t n, size_t size) {
  g_Sdl.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(n, size);
}
void* SdlRealloc(void* p, size_t size) {
  g_Sdl.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void SdlFree(void* p) { std::free(p); }

constexpr int PourFrames = 600;
constexpr int ValidationFrames = 300;
constexpr int PlayedLevel = 6;  // past the tutorials and before the first star level

struct Counts {
  long ours = 0;
  long sdl = 0;
  long box2d = 0;
  Counts operator-(const Counts& o) const { return {ours - o.ours, sdl - o.sdl, box2d - o.box2d}; }
};

Counts Now() { return {bench::Allocations(), g_Sdl.load(), engine::Physics2D::Box2DHeapAllocations()}; }

class Game {
 public:
  Game() {
    std::filesystem::remove_all(DataDir);
    engine::AppDef def;
    def.headless = true;
    def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
    def.dataDir = DataDir;
    m_App = std::make_unique<engine::App>(def);
    mox::data::Content content = mox::data::ContentLoader::Load(MOX_CONTENT_DIR);
    mox::data::PlayerData record = content.InitialPlayerData;
    record.Level = PlayedLevel;
    record.Save();
    m_Game = mox::scene::GameSceneBuilder::Build(m_App->engine(), {std::move(content), MOX_CONTENT_DIR, MOX_ASSET_DIR, std::nullopt});
    m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_App->engine());
    m_Driver->Step();
  }
  ~Game() {
    m_Driver.reset();
    m_App.reset();  // the store's last save lands first
    std::filesystem::remove_all(DataDir);
  }

  // From the home screen to a level that takes touches.
  void EnterLevel() {
    m_Driver->TapOn(engine::ui::RectTransform::Ensure(m_Game.home->m_Start->gameObject()));
    Until([] { return !mox::ui::UIController::IsLocked(); });
  }
  void Pour(int frames) {
    const auto ingredients = mox::data::DataManager::GetPlayerCurrentLevel()->GetUIIngredients();
    m_Game.dispenser->StartDispensing(*ingredients->front());
    m_Driver->StepFrames(frames);
    m_Game.dispenser->StopDispensing();
  }
  void Validate(int frames) {
    m_Game.gameController->StartValidation();
    if (!m_Game.gameController->IsValidating()) throw std::runtime_error("the validation did not start");
    m_Driver->StepFrames(frames);
  }
  // Through the rest of the verdict and the same level again, taking touches.
  void Retry() {
    Until([this] { return !m_Game.gameController->IsValidating(); });
    m_Game.gameController->RetryFlow();
    Until([] { return !mox::ui::UIController::IsLocked(); });
  }

 private:
  static constexpr const char* DataDir = "/tmp/mox-bench-allocations";
  void Until(const std::function<bool()>& done) {
    if (!m_Driver->StepUntil(done, 60 * 30)) throw std::runtime_error("the game got stuck");
  }

  std::unique_ptr<engine::App> m_App;
  mox::scene::GameScene m_Game;
  std::unique_ptr<engine::ui::UiHeadlessDriver> m_Driver;
};

void BM_FrameAllocations(benchmark::State& state) {
  SDL_SetMemoryFunctions(SdlMalloc, SdlCalloc, SdlRealloc, SdlFree);
  engine::Log::SetEchoToStderr(false);
  Counts pour, validation;
  for (auto _ : state) {
    Game game;
    game.EnterLevel();
    // Two: the powerup bubble first shows in the second, and its art is rasterized then, once.
    for (int round = 0; round < 2; ++round) {
      game.Pour(PourFrames);
      game.Validate(ValidationFrames);
      game.Retry();
    }
    Counts start = Now();
    game.Pour(PourFrames);
    Counts poured = Now();
    game.Validate(ValidationFrames);
    Counts validated = Now();
    pour = poured - start;
    validation = validated - poured;
  }
  engine::Log::SetEchoToStderr(true);
  auto perFrame = [](long n, int frames) { return static_cast<double>(n) / frames; };
  state.counters["pour_ours"] = perFrame(pour.ours, PourFrames);
  state.counters["pour_sdl"] = perFrame(pour.sdl, PourFrames);
  state.counters["validation_ours"] = perFrame(validation.ours, ValidationFrames);
  state.counters["validation_sdl"] = perFrame(validation.sdl, ValidationFrames);
  state.counters["ours"] = perFrame(pour.ours + validation.ours, PourFrames + ValidationFrames);
  state.counters["sdl"] = perFrame(pour.sdl + validation.sdl, PourFrames + ValidationFrames);
  state.counters["pour_box2d"] = perFrame(pour.box2d, PourFrames);
  state.counters["validation_box2d"] = perFrame(validation.box2d, ValidationFrames);
}
BENCHMARK(BM_FrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
