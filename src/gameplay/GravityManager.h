#pragma once
// Leans the physics gravity a little with the device's tilt, so the drink sloshes with the phone,
// while the player's tilt setting is on and the device can read its tilt. The strength stays the
// scene's own; switching tilt off leaves the gravity where it last pointed.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/physics/fwd.h"

namespace quorvin::mox {

class GravityManager final : public engine::Behaviour {
 public:
  // maxDrift: the largest sideways part of the device's gravity used before normalising (0.2 leans
  // the gravity at most about 11.3 degrees).
  explicit GravityManager(float maxDrift = 0.2f) : m_MaxDrift(maxDrift) {}

  // Tilt runs only when asked for and the device supports it; the device's reading follows.
  void EnableTilt(bool enable);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  float m_MaxDrift;
  engine::Physics2D* m_Physics = nullptr;
  float m_InitialGravity = 0;
  engine::Subscription m_TiltSettingsChanged;
};

}  // namespace quorvin::mox
