// Tilt leans the physics gravity with the device's roll, never more than about 11.3 degrees and at
// the scene's own strength; it follows the player's setting and, switched off, leaves the gravity
// where it was.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Math.h"
#include "engine/platform/Tilt.h"
#include "gameplay/GravityManager.h"
#include "tests/gameplay/support/PlayEngine.h"

namespace {

using engine::Tilt;
using engine::Vec2;
using engine::Vec3;
using quorvin::mox::GravityManager;

const float MaxLean = std::atan(0.2f) * engine::Rad2Deg;  // 11.31 degrees

class GravityManagerTest : public mox_test::PlayEngine {
 protected:
  GravityManagerTest() {
    physics.SetGravity({0, -5});  // not the default, so the strength is seen to be the scene's
    Tilt::Inject({0, -1, 0});     // a device that reads its tilt, held upright
  }
  ~GravityManagerTest() override {
    Tilt::Inject({});
    Tilt::SetEnabled(false);
  }

  // Created in the running scene; its first update follows the record's setting.
  GravityManager& AddManager() {
    auto& manager = scene.CreateGameObject("Gravity Manager")->AddComponent<GravityManager>();
    Frame();
    return manager;
  }
  void Roll(Vec3 deviceGravity) {
    Tilt::Inject(deviceGravity);
    Frame();
  }
  // Degrees from straight down, positive towards +x.
  float Lean() const { return std::atan2(physics.Gravity().x, -physics.Gravity().y) * engine::Rad2Deg; }
};

TEST_F(GravityManagerTest, LeansWithTheRollUpToAboutElevenDegreesAtTheScenesStrength) {
  AddManager();
  struct Case {
    Vec3 device;
    float lean;
  };
  const Case cases[] = {
      {{0, -1, 0}, 0},                                          // upright
      {{0.1f, -0.995f, 0}, std::atan(0.1f) * engine::Rad2Deg},  // a little to the right
      {{0.6f, -0.8f, 0}, MaxLean},                              // far right: capped
      {{1, 0, 0}, MaxLean},                                     // on its side
      {{-1, 0, 0}, -MaxLean},                                   // on its other side
      {{0, 0, -1}, 0},                                          // flat on a table
  };
  for (const Case& c : cases) {
    Roll(c.device);
    EXPECT_NEAR(Lean(), c.lean, 0.05f) << c.device.x << ", " << c.device.y << ", " << c.device.z;
    EXPECT_NEAR(physics.Gravity().Length(), 5, 1e-4f);
  }
}

TEST_F(GravityManagerTest, SwitchedOffTheGravityStaysWhereItLeaned) {
  AddManager();
  Roll({1, 0, 0});
  Record().ToggleTilt();
  EXPECT_FALSE(Tilt::IsEnabled()) << "the device stops reading its tilt";
  Roll({-1, 0, 0});
  EXPECT_NEAR(Lean(), MaxLean, 0.05f) << "not set back to straight down, and no longer following";

  Record().ToggleTilt();
  Roll({-1, 0, 0});
  EXPECT_NEAR(Lean(), -MaxLean, 0.05f) << "switched on again, it follows";
}

TEST_F(GravityManagerTest, TheRecordsSettingDecidesAtStart) {
  Record().TiltEnabled = false;
  AddManager();
  Roll({1, 0, 0});
  EXPECT_NEAR(Lean(), 0, 1e-4f);
  EXPECT_FALSE(Tilt::IsEnabled());
}

TEST_F(GravityManagerTest, ADeviceThatCannotReadItsTiltNeverTilts) {
  Tilt::Inject({});  // no sensor, no keys, nothing injected
  physics.SetGravity({1, -5});
  AddManager();
  Record().ToggleTilt();
  Record().ToggleTilt();
  Frame();
  EXPECT_EQ(physics.Gravity(), Vec2(1, -5)) << "never touched, whatever the setting";
  EXPECT_FALSE(Tilt::IsEnabled());
}

}  // namespace
