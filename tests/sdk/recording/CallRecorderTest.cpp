#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "sdk/recording/CallRecorder.h"

namespace fs = std::filesystem;

namespace {

int Lines(const fs::path& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

TEST(CallRecorder, TheFileRotatesAtItsLimitSoTheDataFolderStaysBounded) {
  const fs::path dir = fs::path(::testing::TempDir()) / ("mox-recorder-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    engine::Engine engine{{dir.string()}};
    sdk::CallRecorder recorder("calls", 1000);
    for (int i = 0; i < 500; ++i) recorder.Record("event", {{"n", std::to_string(i)}});
    EXPECT_EQ(recorder.Calls().size(), 500u);
    // Two files at most, each about the limit (the line that crosses it is the last one written).
    ASSERT_TRUE(fs::exists(dir / "calls.jsonl"));
    ASSERT_TRUE(fs::exists(dir / "calls.1.jsonl"));
    EXPECT_LT(fs::file_size(dir / "calls.jsonl"), 1100u);
    EXPECT_LT(fs::file_size(dir / "calls.1.jsonl"), 1100u);
    EXPECT_GE(fs::file_size(dir / "calls.1.jsonl"), 1000u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2 + fs::exists(dir / "prefs.dat"));
    // The newest calls are in the current file, the ones just before in the rotated one.
    std::ifstream current(dir / "calls.jsonl");
    std::string last, line;
    while (std::getline(current, line)) last = line;
    EXPECT_NE(last.find("\"499\""), std::string::npos) << last;
    EXPECT_GT(Lines(dir / "calls.1.jsonl"), 10);
  }
  fs::remove_all(dir);
}

}  // namespace
