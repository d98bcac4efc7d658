// Time to advance a frame of running tweens, and heap allocations per frame (should be none).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

using namespace engine;

// The engine is declared first because the manager reference is initialized from it, and members
// are initialized in that order. The objects belong to the scene, so these pointers hold only
// while the engine lives.
struct World {
  Engine engine{{(std::filesystem::temp_directory_path() / "mox-bench-tween").string()}};
  TweenManager& manager = engine.AddSubsystem<TweenManager>(TweenCapacity{2500, 50});
  std::vector<GameObject*> objects;

  explicit World(int count) {
    for (int i = 0; i < count; ++i) objects.push_back(engine.scene().CreateGameObject("piece"));
  }
};

// Drives the manager directly, without an engine step, so no rendering or scene work enters the
// time. The tweens must exist before the call; `count` is just reported, not checked.
void Measure(benchmark::State& state, TweenManager& manager, int count) {
  for (int frame = 0; frame < 10; ++frame) manager.Update(1.0f / 60, 1.0f / 60);  // past the first frames
  // Read after the warm-up, so what the first ten updates allocate is left out. The total is
  // divided by the timed frames: 5 allocations over 1000 frames show as 0.005.
  long before = bench::Allocations();
  for (auto _ : state) manager.Update(1.0f / 60, 1.0f / 60);
  state.counters["allocs/frame"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
  state.counters["tweens"] = count;
}

// Endless idle loops of transforms: the common case on screen.
void BM_TransformTweensPerFrame(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  World world(count);
  for (std::size_t i = 0; i < world.objects.size(); ++i) {
    Transform& t = world.objects[i]->transform();
    // With 2000 objects each kind gets 500 tweens. All of them loop without end, so the load stays
    // the same however many iterations the benchmark picks.
    switch (i % 4) {
      // Durations run from 1.0 to 1.6 s in seven steps, so the moves do not all reach their
      // turning point in the same frame.
      case 0: TransformTweens::MoveLocal(t, {0, 3, 0}, 1 + static_cast<float>(i % 7) * 0.1f).SetLoops(-1, LoopType::Yoyo); break;
      case 1: TransformTweens::Scale(t, {1.2f, 1.2f, 1}, 0.8f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
      case 2: TransformTweens::RotateBy(t, {0, 0, 15}, 1.3f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
      case 3: TransformTweens::RotateLocal(t, Quat::Euler(0, 0, 30), 0.9f).SetLoops(-1, LoopType::Restart); break;
    }
  }
  Measure(state, world.manager, count);
}
BENCHMARK(BM_TransformTweensPerFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The same number of tweens, grouped two by two in endless sequences with an interval.
void BM_SequencedTweensPerFrame(benchmark::State& state) {
  int count = static_cast<int>(state.range(0));
  World world(count);
  // Each pass takes two objects, so 2000 make 1000 sequences; with an odd count the last object
  // would get no tween.
  for (std::size_t i = 0; i + 1 < world.objects.size(); i += 2) {
    Sequence s = Sequence::Create();
    // The move and the scale run together for 0.5 s and the interval follows, so one pass lasts
    // 0.7 s and part of it only waits.
    s.Append(TransformTweens::MoveLocal(world.objects[i]->transform(), {0, 3, 0}, 0.5f))
        .Join(TransformTweens::Scale(world.objects[i + 1]->transform(), {2, 2, 1}, 0.5f))
        .AppendInterval(0.2f);
    s.SetLoops(-1, LoopType::Yoyo);
  }
  Measure(state, world.manager, count);
}
BENCHMARK(BM_SequencedTweensPerFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
