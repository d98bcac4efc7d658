#pragma once
// A fresh engine with a log recorder, and the localization engine built as the scene builder builds it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace mox_test {

using Language = nimbrel::localization::LocalizationEngine::Language;

struct LocalizationFixture : ::testing::Test {
  void SetUp() override { engine::Log::SetEchoToStderr(false); }
  void TearDown() override { engine::Log::SetEchoToStderr(true); }

  // Settings first, then the creation handler reads them.
  nimbrel::localization::LocalizationEngine& CreateLocalization(const std::string& table,
                                                                std::optional<Language> debugLanguage = std::nullopt) {
    engine::Scene::BuildScope scope(engine.scene());
    auto& localization =
        engine.scene().CreateGameObject("Localization")->AddComponent<nimbrel::localization::LocalizationEngine>();
    localization.SetLocalizationCSV(table);
    if (debugLanguage) localization.SetDebugLanguage(true, *debugLanguage);
    return localization;
  }
  std::vector<std::string> Logged(engine::LogType type) const {
    std::vector<std::string> out;
    for (const auto& m : messages)
      if (m.type == type) out.push_back(m.text);
    return out;
  }

  // One folder per test: CTest runs tests side by side.
  std::string dir =
      ::testing::TempDir() + "/mox-localization-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
  engine::Engine engine{{dir}};
  std::vector<engine::LogMessage> messages;
  engine::Subscription logSubscription =
      engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) { messages.push_back(m); });
};

}  // namespace mox_test
