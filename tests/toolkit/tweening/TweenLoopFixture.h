#pragma once
// An engine with the tween service, stepped at 1/8 s so that passes end on whole frames, and a
// helper that adds a loop whose settings are in place before the loop is created.
#include <gtest/gtest.h>

#include <string>

#include "data/support/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "toolkit/tweening/TweenLoop.h"

namespace mox_test {

using nimbrel::tweening::TweenLoop;

struct TweenLoopFixture : ::testing::Test {
  static constexpr float Frame = 0.125f;

  mox_test::LogCapture log;
  engine::Engine engine{{::testing::TempDir() + "/mox-tweenloop"}};
  engine::TweenManager& tweens = engine.AddSubsystem<engine::TweenManager>();
  engine::HeadlessDriver driver{engine, Frame};

  engine::GameObject& Object(std::string name = "Looper") { return *engine.scene().CreateGameObject(std::move(name)); }

  template <class Configure>
  TweenLoop& AddLoop(engine::GameObject& object, Configure configure) {
    engine::Scene::BuildScope scope(engine.scene());
    TweenLoop& loop = object.AddComponent<TweenLoop>();
    configure(loop);
    return loop;
  }

  // Whole frames covering `seconds`.
  void Play(float seconds) { driver.StepFrames(static_cast<int>(seconds / driver.FrameTime() + 0.5f)); }
};

}  // namespace mox_test
