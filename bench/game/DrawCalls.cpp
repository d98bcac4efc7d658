// Draw calls of whole-game frames as the software renderer draws them (pixels on, 1080 x 1920): the
// home screen, then the in-game screen of a level past the tutorials with 0, 100 and a full cup of
// 251 pieces poured by its own dispensers. A phone wants a few dozen per frame, whatever the cup holds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/GameController.h"
#include "data/ContentLoader.h"
#include "data/Level.h"
#include "data/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/platform/App.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "gameplay/Cup.h"
#include "gameplay/FluidDispenser.h"
#include "gameplay/FluidHolder.h"
#include "gameplay/InGameIngredient.h"
#include "scene/GameSceneBuilder.h"
#include "ui/Canvas_InGame.h"
#include "ui/Canvas_Main.h"
#include "ui/UIController.h"

namespace {

namespace mox = quorvin::mox;

constexpr int LEVEL = 5;  // a plain level: no tutorial, every widget of the screen shown

class Game {
 public:
  Game() {
    engine::Log::SetEchoToStderr(false);
    std::filesystem::remove_all(DATA_DIR);
    engine::AppDef def;
    def.headless = true;
    def.width = 1080;
    def.height = 1920;
    def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
    def.dataDir = DATA_DIR;
    m_App = std::make_unique<engine::App>(def);
    mox::data::Content content = mox::data::ContentLoader::Load(MOX_CONTENT_DIR);
    mox::data::PlayerData record = content.InitialPlayerData;
    record.Level = LEVEL;
    record.Save();
    m_Scene = mox::scene::GameSceneBuilder::Build(m_App->engine(), {std::move(content), MOX_CONTENT_DIR, MOX_ASSET_DIR, std::nullopt});
    m_Driver = std::make_unique<engine::ui::UiHeadlessDriver>(m_App->engine());
    m_Driver->StepSeconds(2);
  }
  ~Game() { engine::Log::SetEchoToStderr(true); }

  void Frame() { m_Driver->Step(); }
  int DrawCalls() const { return m_App->renderer().DrawCalls(); }
  int InCup() const { return static_cast<int>(m_Scene.cup->FluidHolder().IngredientsInCup().size()); }
  // In the cup or on their way down.
  int Poured() { return static_cast<int>(m_App->engine().scene().FindObjectsOfType<mox::InGameIngredient>().size()); }

  void LeaveHome() {
    if (m_Left) return;
    m_Left = true;
    m_Driver->TapOn(*engine::ui::RectTransform::Of(m_Scene.home->m_Start->gameObject()));
    if (!m_Driver->StepUntil([] { return !mox::ui::UIController::IsLocked(); }, 600))
      throw std::runtime_error("the in-game screen never took touches");
    m_Driver->StepSeconds(3);  // the shop button and the banner have settled
  }

  // Pours the level's ingredients in turn until the cup holds `pieces`, then lets them settle.
  void PourTo(int pieces) {
    LeaveHome();
    const auto& ingredients = *m_Scene.gameController->ActiveLevel()->GetUIIngredients();
    for (int frame = 0; Poured() < pieces && frame < 60 * 60; ++frame) {
      const auto* next = ingredients[static_cast<std::size_t>(InCup() / 20) % ingredients.size()];
      if (frame % 20 == 0) m_Scene.dispenser->StartDispensing(*next);
      Frame();
    }
    m_Scene.dispenser->StopDispensing();
    m_Driver->StepSeconds(3);
    if (InCup() < pieces * 9 / 10) throw std::runtime_error("the cup took only " + std::to_string(InCup()) + " pieces");
  }

 private:
  static constexpr const char* DATA_DIR = "/tmp/mox-bench-drawcalls";
  std::unique_ptr<engine::App> m_App;
  mox::scene::GameScene m_Scene;
  std::unique_ptr<engine::ui::UiHeadlessDriver> m_Driver;
  bool m_Left = false;
};

// One game goes through the stages in order: home, then the cup filling up.
Game& TheGame() {
  static Game game;
  return game;
}

void Measure(benchmark::State& state, Game& game) {
  int most = 0;
  for (auto _ : state) {
    game.Frame();
    most = std::max(most, game.DrawCalls());
  }
  state.counters["draw_calls"] = most;
  state.counters["pieces_in_cup"] = game.InCup();
}

void BM_DrawCallsHome(benchmark::State& state) { Measure(state, TheGame()); }
BENCHMARK(BM_DrawCallsHome)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_DrawCallsInGame(benchmark::State& state) {
  Game& game = TheGame();
  const int pieces = static_cast<int>(state.range(0));
  if (pieces == 0) game.LeaveHome();
  else game.PourTo(pieces);
  Measure(state, game);
}
// In this order: each stage pours onto the last.
BENCHMARK(BM_DrawCallsInGame)->Arg(0)->Arg(100)->Arg(251)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
