#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/recording/CallRecorder.h"
#include "sdk/recording/Fnv1a.h"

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

// Each line is the JSON object {"args":{...},"call":...} as a JSON library writes it: members in
// key order, a repeated key once with its last value, escapes, UTF-8 kept and invalid UTF-8 replaced.
TEST(CallRecorder, EachLineIsTheCallAsCompactJson) {
  using Args = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::pair<std::string, Args>> cases = {
      {"open_exit_dialog", {}},
      {"event", {{"id", "level_6"}}},
      {"may_open", {{"name", "interstitial"}, {"level", "6"}, {"answer", "yes"}}},
      {"event", {{"b", "1"}, {"a", "2"}, {"b", "3"}}},
      {"say \"hi\"", {{"path", "C:\\dir/file"}, {"ctl", std::string("\b\f\n\r\t\x01\x1f\x7f", 8)}}},
      {"design", {{"eventId", "caf\xc3\xa9 \xe6\x97\xa5"}, {"bad", "a\xff\xc3z"}}},
  };
  const fs::path dir = fs::path(::testing::TempDir()) / ("mox-recorder-json-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    engine::Engine engine{{dir.string()}};
    sdk::CallRecorder recorder("calls");
    for (const auto& [call, args] : cases) {
      const std::vector<sdk::CallRecorder::ArgView> views(args.begin(), args.end());
      recorder.Record(call, views);
    }
    std::ifstream in(dir / "calls.jsonl");
    for (const auto& [call, args] : cases) {
      nlohmann::json expected;
      expected["call"] = call;
      nlohmann::json a = nlohmann::json::object();
      for (const auto& [k, v] : args) a[k] = v;
      expected["args"] = std::move(a);
      std::string line;
      ASSERT_TRUE(std::getline(in, line)) << call;
      EXPECT_EQ(line, expected.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)) << call;
    }
  }
  fs::remove_all(dir);
}

}  // namespace

// Memory holds the latest calls, in order, in slots taken once; the count and the digest cover
// every call, the digest over the text a replay compares: name, then key and value, each ended by
// 0x1f, and a newline per call.
TEST(CallRecorder, KeepsTheLatestCallsAndCountsAndDigestsEveryOne) {
  sdk::CallRecorder recorder("bounded");
  constexpr std::size_t Extra = 10;
  std::string text;
  for (std::size_t i = 0; i < sdk::CallRecorder::KEPT_CALLS + Extra; ++i) {
    const std::string n = std::to_string(i);
    recorder.Record(i % 2 ? "event" : "open_exit_dialog", i % 2 ? std::initializer_list<sdk::CallRecorder::ArgView>{{"n", n}, {"id", "x"}}
                                                                : std::initializer_list<sdk::CallRecorder::ArgView>{});
    text += std::string(i % 2 ? "event" : "open_exit_dialog") + '\x1f';
    if (i % 2) text += "n\x1f" + n + "\x1fid\x1fx\x1f";
    text += '\n';
  }
  ASSERT_EQ(recorder.Calls().size(), sdk::CallRecorder::KEPT_CALLS);
  EXPECT_EQ(recorder.Calls().front(), (sdk::RecordedCall{"open_exit_dialog", {}}));
  EXPECT_EQ(recorder.Calls().back(),
            (sdk::RecordedCall{"event", {{"n", std::to_string(sdk::CallRecorder::KEPT_CALLS + Extra - 1)}, {"id", "x"}}}));
  EXPECT_EQ(recorder.Calls()[1].args.front().second, std::to_string(Extra + 1)) << "the oldest go first";
  EXPECT_EQ(recorder.Count(), sdk::CallRecorder::KEPT_CALLS + Extra);
  EXPECT_EQ(recorder.Digest(), sdk::Fnv1a(text));

  recorder.Clear();
  EXPECT_TRUE(recorder.Calls().empty());
  EXPECT_EQ(recorder.Count(), 0u);
  recorder.Record("event", {{"id", "x"}});
  EXPECT_EQ(recorder.Digest(), sdk::Fnv1a("event\x1fid\x1fx\x1f\n"));
}
