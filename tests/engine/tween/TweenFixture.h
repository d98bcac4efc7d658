#pragma once
// An engine with a tween manager, stepped at 1/8 s so that times add up exactly, and a float
// to tween. Logged errors are collected instead of printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

namespace engine::testing {

struct TweenFixture : ::testing::Test {
  TweenFixture() { Log::SetEchoToStderr(false); }
  ~TweenFixture() override { Log::SetEchoToStderr(true); }

  static constexpr float Frame = 0.125f;

  Engine engine{{::testing::TempDir() + "/mox-tween"}};
  TweenManager& manager = engine.AddSubsystem<TweenManager>();
  HeadlessDriver driver{engine, Frame};
  std::vector<std::string> errors;
  Subscription logSubscription = Log::MessageReceived().Subscribe([this](const LogMessage& m) {
    if (m.type == LogType::Error || m.type == LogType::Exception) errors.push_back(m.text);
  });

  float value = 0;
  Tween ValueTo(float end, float duration) {
    return Tweens::To<float>(nullptr, [this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  // Steps whole frames covering `seconds`.
  void Play(float seconds) { driver.StepFrames(static_cast<int>(seconds / Frame + 0.5f)); }
};

}  // namespace engine::testing
