/*
 * Checks what the analytics code sends by reading back the calls recorded by the SDK's recorder,
 * both in memory and in its file. The fixture gives each test its own data folder, a reset SDK and
 * a live engine. Tests either call AnalyticsManager directly or add an AnalyticsBootstrap object
 * and step the engine one frame, after which logged errors become design events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "analytics/AnalyticsBootstrap.h"
#include "analytics/AnalyticsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"

using namespace quorvin::mox::analytics;
using sdk::RecordedCall;
using sdk::analytics::AnalyticsSdk;

namespace {
struct AnalyticsTest : ::testing::Test {
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The recorder is reached through static calls, so earlier tests in the same process could
    // otherwise leave calls behind.
    AnalyticsSdk::Reset();
    // These tests log errors on purpose; the echo is silenced to keep them out of the output, and
    // TearDown turns it back on.
    engine::Log::SetEchoToStderr(false);
  }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }
  RecordedCall Progression(const char* status, const char* p1, const char* p2) {
    return {"progression", {{"status", status}, {"progression01", p1}, {"progression02", p2}}};
  }
  // One folder per test: ctest runs the tests of this file in parallel processes.
  std::string dir = ::testing::TempDir() + "/mox-analytics-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Declared after dir because members are built in declaration order and the engine takes the
  // folder's path.
  engine::Engine engine{{dir}};
};
}  // namespace

TEST_F(AnalyticsTest, LevelNumbersAreZeroPadded) {
  struct Case { int level; const char* text; };
  // Numbers are padded to four digits: 7 gains three zeros, 12345 is longer and stays uncut, and
  // the minus of -5 stands before the four digits instead of using one up.
  for (Case c : {Case{7, "level_0007"}, Case{123, "level_0123"}, Case{12345, "level_12345"}, Case{0, "level_0000"},
                 Case{-5, "level_-0005"}}) {
    EXPECT_EQ(AnalyticsManager::LevelToString(c.level), c.text);
  }
}

TEST_F(AnalyticsTest, ProgressionEventsCarryCategoryAndLevel) {
  AnalyticsManager::LogNormalLevelStart(7);
  AnalyticsManager::LogBossLevelStart(2);
  AnalyticsManager::LogBossLevelCompleted(11);
  AnalyticsManager::LogNormalLevelFailed(8);
  std::vector<RecordedCall> expected{Progression("start", "normal", "level_0007"), Progression("start", "boss", "level_0002"),
                                     Progression("complete", "boss", "level_0011"), Progression("fail", "normal", "level_0008")};
  // Compares order and parameters as well as the number of calls.
  EXPECT_EQ(AnalyticsSdk::Recorder().Calls(), expected);
  // The same calls land in the data folder, one JSON object a line.
  std::ifstream in(AnalyticsSdk::Recorder().FilePath());
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  EXPECT_EQ(lines, 4);
}

TEST_F(AnalyticsTest, ErrorsLoggedBeforeTheFirstFrameAreReportedOnceTheServiceStarts) {
  {
    engine::Scene::BuildScope build(engine.scene());
    engine.scene().CreateGameObject("analytics")->AddComponent<AnalyticsBootstrap>();
    engine::Log::Error("[DataManager] a damaged record, found while the scene is assembled");
  }
  engine::Log::Exception("boom before the first frame");
  engine::Log::Warning("not an error");
  EXPECT_TRUE(AnalyticsSdk::Recorder().Calls().empty()) << "nothing is sent before the service starts";
  // The first frame starts the service, which then sends what was logged earlier.
  engine.Step(1.0f / 60);
  std::vector<RecordedCall> calls = AnalyticsSdk::Recorder().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().call, "initialize");
  // After the initialize call come exactly two events, one for the error and one for the
  // exception; the warning adds none.
  EXPECT_EQ(std::vector<RecordedCall>(calls.begin() + 1, calls.end()),
            (std::vector<RecordedCall>{{"design", {{"eventId", "Exception"}}}, {"design", {{"eventId", "Exception"}}}}));
}

TEST_F(AnalyticsTest, BootstrapReportsErrorsAndExceptionsOnly) {
  engine.scene().CreateGameObject("analytics")->AddComponent<AnalyticsBootstrap>();
  engine.Step(1.0f / 60);
  EXPECT_TRUE(AnalyticsSdk::IsInitialized());
  AnalyticsManager::Initialize();  // the controller initializes again: harmless
  // Clears away the start-up calls, so the comparison below sees only what the four log lines
  // cause.
  AnalyticsSdk::Recorder().Clear();
  engine::Log::Warning("[Localization] Text with id X has no value for language FRA. Using ENG text instead.");
  engine::Log::Info("hello");
  engine::Log::Error("[Localization] Variables parameter for text X should be even (key/value)");
  engine::Log::Exception("boom");
  // The event carries a fixed id and no message text, so an error and an exception look the same.
  std::vector<RecordedCall> expected{{"design", {{"eventId", "Exception"}}}, {"design", {{"eventId", "Exception"}}}};
  EXPECT_EQ(AnalyticsSdk::Recorder().Calls(), expected);
}
