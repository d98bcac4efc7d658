/*
 * Checks what HapticsSdk answers, does and records when the machine has no vibrator, and when a
 * test simulates one. The class keeps its state in statics, so the fixture resets it on both sides
 * of each test. Calls are compared in the recorder's memory and, in the first test, in the file it
 * writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "sdk/haptics/HapticsSdk.h"

using sdk::RecordedCall;
using sdk::haptics::HapticsSdk;

namespace {
struct HapticsSdkTest : ::testing::Test {
  void SetUp() override {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    HapticsSdk::Reset();
  }
  void TearDown() override { HapticsSdk::Reset(); }
  // One folder per test: CTest runs tests side by side.
  std::string dir =
      ::testing::TempDir() + "/mox-haptics-sdk-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  // Must stay below dir: members are initialised in order and the engine takes that path.
  engine::Engine engine{{dir}};
};
}  // namespace

TEST_F(HapticsSdkTest, WithoutAVibratorNothingVibratesAndEveryCallIsRecorded) {
  // Headless, the platform opened no haptic device.
  EXPECT_FALSE(HapticsSdk::IsSupported());
  HapticsSdk::LightImpact();
  std::vector<RecordedCall> expected{{"isSupported", {{"supported", "false"}}},
                                     {"lightImpact", {{"vibrated", "false"}}}};
  EXPECT_EQ(HapticsSdk::Recorder().Calls(), expected);

  std::ifstream in(HapticsSdk::Recorder().FilePath());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Compared as raw text, so the key order and spacing of each one-line JSON object count too.
  EXPECT_EQ(lines, (std::vector<std::string>{R"({"args":{"supported":"false"},"call":"isSupported"})",
                                             R"({"args":{"vibrated":"false"},"call":"lightImpact"})"}));
}

TEST_F(HapticsSdkTest, ASimulatedVibratorAnswersForTheDevice) {
  HapticsSdk::SimulateSupport(true);
  EXPECT_TRUE(HapticsSdk::IsSupported());
  HapticsSdk::LightImpact();
  // An empty optional ends the simulation, so the next query gets the platform's own answer, which
  // is false when headless.
  HapticsSdk::SimulateSupport(std::nullopt);
  EXPECT_FALSE(HapticsSdk::IsSupported());
  std::vector<RecordedCall> expected{{"isSupported", {{"supported", "true"}}},
                                     {"lightImpact", {{"vibrated", "true"}}},
                                     {"isSupported", {{"supported", "false"}}}};
  EXPECT_EQ(HapticsSdk::Recorder().Calls(), expected);
}
