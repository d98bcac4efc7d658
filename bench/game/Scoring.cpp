// Scoring a full cup (251 pieces spread over the level's line-up) against a level, as validation does.
#include <benchmark/benchmark.h>

#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/core/Scene.h"
#include "gameplay/ScoreComputation.h"

namespace {

using namespace quorvin::mox;

void BM_ScoreFullCup(benchmark::State& state) {
  engine::Scene scene;
  engine::GameObject* go = scene.CreateGameObject("Catalog");
  auto& generator = go->AddComponent<data::LevelGenerator>();
  // The generator is added first because the data manager takes its address; GetLevel below is a
  // static call, so the manager is set up before it.
  go->AddComponent<data::DataManager>(data::ContentLoader::Load(MOX_CONTENT_DIR), &generator);
  const auto level = data::DataManager::GetLevel(20);
  const auto lineUp = level->GetUIIngredients();
  ScoreComputation::PieceCounts pieces;
  constexpr int Pieces = 251;
  // Deals the pieces out in turn, so counts differ by at most one: a line-up of four gets 63, 63,
  // 63 and 62. An empty line-up would divide by zero.
  for (int i = 0; i < Pieces; ++i) ++pieces[(*lineUp)[static_cast<std::size_t>(i) % lineUp->size()]];
  // The counts are built before the loop, so only the scoring is timed.
  for (auto _ : state) benchmark::DoNotOptimize(ScoreComputation::Compute(pieces, *level));
  state.counters["pieces"] = Pieces;
}
BENCHMARK(BM_ScoreFullCup);

}  // namespace
