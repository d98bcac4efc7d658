// What one save of the player record costs the main thread: the record written as XML and handed to
// the preferences store, as every change of the record does. The durable write itself (temporary
// file, fsync, rename, fsync of the folder) is timed apart, as the store's writer does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/ContentLoader.h"
#include "data/PlayerData.h"
#include "engine/core/Engine.h"

namespace {

using quorvin::mox::data::PlayerData;

// A real disk folder: on a memory file system fsync would cost nothing.
std::string DataDir() { return (std::filesystem::current_path() / "mox-bench-save").string(); }

PlayerData Record() { return quorvin::mox::data::ContentLoader::Load(MOX_CONTENT_DIR).InitialPlayerData; }

void BM_PlayerRecordSave(benchmark::State& state) {
  std::filesystem::remove_all(DataDir());
  {
    engine::Engine engine{{DataDir()}};
    PlayerData record = Record();
    for (auto _ : state) {
      ++record.Currency;
      record.Save();
    }
  }
  std::filesystem::remove_all(DataDir());
}
BENCHMARK(BM_PlayerRecordSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PreferencesDurableWrite(benchmark::State& state) {
  std::filesystem::remove_all(DataDir());
  {
    engine::Engine engine{{DataDir()}};
    PlayerData record = Record();
    record.Save();
    for (auto _ : state) engine.prefs().Flush();
  }
  std::filesystem::remove_all(DataDir());
}
BENCHMARK(BM_PreferencesDurableWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
