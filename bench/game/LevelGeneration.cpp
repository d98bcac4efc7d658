// Generating the levels past the authored lists, as GetLevel and GetBossLevel do on demand.
#include <benchmark/benchmark.h>

#include "data/ContentLoader.h"
#include "data/DataManager.h"
#include "data/LevelGenerator.h"
#include "engine/core/Scene.h"

namespace {

using namespace quorvin::mox::data;

// The shipped catalog in a scene of its own, as the game holds it.
struct Catalog {
  engine::Scene scene;
  LevelGenerator* generator = nullptr;
  Catalog() {
    engine::GameObject* go = scene.CreateGameObject("Catalog");
    generator = &go->AddComponent<LevelGenerator>();
    go->AddComponent<DataManager>(ContentLoader::Load(MOX_CONTENT_DIR), generator);
  }
};

void BM_GenerateNormalLevel(benchmark::State& state) {
  Catalog catalog;
  int level = 1000;
  for (auto _ : state) benchmark::DoNotOptimize(catalog.generator->GenerateNormalLevel(level++));
}
BENCHMARK(BM_GenerateNormalLevel);

void BM_GenerateBossLevel(benchmark::State& state) {
  Catalog catalog;
  int level = 1000;
  for (auto _ : state) benchmark::DoNotOptimize(catalog.generator->GenerateBossLevel(level++));
}
BENCHMARK(BM_GenerateBossLevel);

}  // namespace
