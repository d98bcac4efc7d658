#pragma once
// The belt on the counter. In boss levels it carries the cup (and its holder) to the left while its
// texture scrolls at the same speed; each kind of level shows its own set dressing.
#include "engine/core/Behaviour.h"
#include "engine/core/fwd.h"
#include "engine/render/fwd.h"

namespace quorvin::mox {

// What the scene wires into the conveyor. Speeds in world units per second.
struct ConveyorDef {
  engine::GameObject* normal = nullptr;         // set dressing of normal levels
  engine::GameObject* boss = nullptr;           // set dressing of boss levels
  engine::GameObject* cup = nullptr;            // what the belt carries
  engine::GameObject* fluidHolder = nullptr;    // carried too, unless it rides inside the cup
  engine::Transform* movingConveyor = nullptr;  // the belt, with a ScrollingTextureRenderer
  float objectSpeed = 0.2f;                     // at a speed factor of 1
};

class Conveyor final : public engine::Behaviour {
 public:
  explicit Conveyor(ConveyorDef def);

  void Setup(bool isBossLevel);
  // The level's SpeedFactor.
  void SetSpeedFactor(float factor);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* m_Normal;
  engine::GameObject* m_Boss;
  engine::GameObject* m_Cup;
  engine::GameObject* m_FluidHolder;
  engine::Transform* m_MovingConveyor;
  float m_ObjectSpeed;
  float m_MaterialOffsetScalingFactor = 0;  // texture repeats per world unit of the belt
  bool m_CupIsAttached = false;
  engine::ScrollingTextureRenderer* m_MovingConveyorMaterial = nullptr;
  float m_CurrentSpeed;
};

}  // namespace quorvin::mox
