// A minute of play at 60 frames a second, headless and without pixels, frame by frame: the built-in
// player from a fresh record plays its levels through the real screens (pours, validates, watches
// the win sequence with its coin burst, moves on), and before each level after the first it pours
// a little, tips the cup out with the trash button and lets it right itself. A frame's cost is the
// processor time of the main thread from one frame's start to the next one's, the player's few
// look-ups between frames included: on a shared machine the wall clock also counts other programs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/game/ThreadClock.h"
#include "core/AutoPlayer.h"
#include "data/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/App.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHeadlessDriver.h"
#include "scene/GameSceneBuilder.h"
#include "ui/IngredientDispenserButton.h"
#include "ui/TrashButton.h"

namespace {

namespace mox = quorvin::mox;

constexpr int Frames = 60 * 60;
constexpr float PourSeconds = 1.5f;
constexpr float TipSeconds = 1;
constexpr float RightingSeconds = 0.5f;
constexpr float ControlsSeconds = 2;  // from the result screen's button to the next level's controls

// Last in the frame's services, so its input hook marks a frame's start; it keeps the first frames'
// costs and the physics steps each ran.
class FrameClock final : public engine::Subsystem {
 public:
  explicit FrameClock(const engine::Physics2D& physics) : m_Physics(physics) {
    m_Costs.reserve(Frames);
    m_Steps.reserve(Frames);
  }
  void OnInput() override {
    const double now = bench::ThreadMilliseconds();
    if (m_Last && !Full()) {
      m_Costs.push_back(now - *m_Last);
      m_Steps.push_back(m_Physics.StepsLastFrame());
    }
    m_Last = now;
  }
  bool Full() const { return m_Costs.size() >= Frames; }
  const std::vector<double>& Costs() const { return m_Costs; }
  int MaxSteps() const { return m_Steps.empty() ? 0 : *std::max_element(m_Steps.begin(), m_Steps.end()); }

 private:
  const engine::Physics2D& m_Physics;
  std::optional<double> m_Last;
  std::vector<double> m_Costs;  // milliseconds
  std::vector<int> m_Steps;
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(values.size())));
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

void Hold(engine::ui::UiHeadlessDriver& driver, engine::GameObject& button, float seconds) {
  auto& rect = engine::ui::RectTransform::Ensure(button);
  driver.PressOn(rect);
  driver.StepSeconds(seconds);
  driver.ReleaseOn(rect);
}

// Pours from the first dispenser, tips the cup out and lets it right itself.
void PourAndTip(engine::ui::UiHeadlessDriver& driver) {
  driver.StepSeconds(ControlsSeconds);
  engine::Scene& scene = driver.engine().scene();
  auto* dispenser = scene.FindObjectOfType<mox::ui::IngredientDispenserButton>();
  auto* trash = scene.FindObjectOfType<mox::ui::TrashButton>();
  if (!dispenser || !trash) return;
  Hold(driver, dispenser->gameObject(), PourSeconds);
  Hold(driver, trash->gameObject(), TipSeconds);
  driver.StepSeconds(RightingSeconds);
}

void BM_MinuteOfPlay(benchmark::State& state) {
  engine::Log::SetEchoToStderr(false);
  const std::string dataDir = "/tmp/mox-bench-frame-stability";
  for (auto _ : state) {
    std::filesystem::remove_all(dataDir);
    engine::AppDef def;
    def.headless = true;
    def.pixelsEveryFrame = false;
    def.fontsFolder = std::string(MOX_ASSET_DIR) + "/fonts";
    def.dataDir = dataDir;
    engine::App app(def);
    mox::scene::GameSceneBuilder::Build(
        app.engine(), {mox::data::ContentLoader::Load(MOX_CONTENT_DIR), MOX_CONTENT_DIR, MOX_ASSET_DIR, std::nullopt});
    auto& clock = app.engine().AddSubsystem<FrameClock>(*app.engine().GetSubsystem<engine::Physics2D>());
    engine::ui::UiHeadlessDriver driver(app.engine());
    // The player alone would fill the minute; the pours and tips come on top.
    mox::core::AutoPlayer player(driver, Frames);
    for (int level = 0; !clock.Full(); ++level) {
      if (level > 0) PourAndTip(driver);
      const std::optional<mox::core::LevelReport> played = player.PlayLevel();
      if (!played || !player.MoveOn(*played)) break;
    }
    if (!clock.Full()) {
      state.SkipWithError(("the minute of play stopped early: " + player.StopReason()).c_str());
      break;
    }
    const std::vector<double>& costs = clock.Costs();
    state.counters["p50_ms"] = Percentile(costs, 0.5);
    state.counters["p99_ms"] = Percentile(costs, 0.99);
    state.counters["max_ms"] = *std::max_element(costs.begin(), costs.end());
    state.counters["max_steps_per_frame"] = clock.MaxSteps();
  }
  engine::Log::SetEchoToStderr(true);
}
BENCHMARK(BM_MinuteOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
