/*
 * Moves the cup and scrolls the belt's texture from one shared travel distance per frame, so the
 * two stay in step. Awake must run before Setup or Update, since it fetches the renderer both use.
 */
#include "gameplay/Conveyor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ScrollingTextureRenderer.h"

namespace quorvin::mox {

Conveyor::Conveyor(ConveyorDef def)
    : m_Normal(def.normal),
      m_Boss(def.boss),
      m_Cup(def.cup),
      m_FluidHolder(def.fluidHolder),
      m_MovingConveyor(def.movingConveyor),
      m_ObjectSpeed(def.objectSpeed),
      m_CurrentSpeed(def.objectSpeed) {}

void Conveyor::Awake() {
  m_MovingConveyorMaterial = m_MovingConveyor->gameObject().GetComponent<engine::ScrollingTextureRenderer>();
  // Turns world units into texture offset: 4 repeats over a size of 2 scaled by 5 give 0.4 repeats
  // per unit.
  m_MaterialOffsetScalingFactor = m_MovingConveyorMaterial->textureScale().x /
                                  (m_MovingConveyorMaterial->size().x * m_MovingConveyor->localScale().x);
}

void Conveyor::Setup(bool isBossLevel) {
  m_Normal->SetActive(!isBossLevel);
  m_Boss->SetActive(isBossLevel);
  m_MovingConveyorMaterial->SetTextureOffset({0, 0});
  m_CupIsAttached = isBossLevel;
}

// Starts from the base speed, so factors don't compound: at 0.2, a factor of 1.5 gives 0.3, and a
// later 1 restores 0.2.
void Conveyor::SetSpeedFactor(float factor) { m_CurrentSpeed = m_ObjectSpeed * factor; }

void Conveyor::Update() {
  if (!m_CupIsAttached) return;
  const float travel = m_CurrentSpeed * engine::Time::DeltaTime();
  engine::Vec2 offset = m_MovingConveyorMaterial->textureOffset();
  offset.x += travel * m_MaterialOffsetScalingFactor;
  m_MovingConveyorMaterial->SetTextureOffset(offset);
  m_Cup->transform().Translate({-travel, 0, 0});
  // A holder inside the cup already moves with it; moving it again would pull it out of the glass.
  if (!m_FluidHolder->transform().IsChildOf(m_Cup->transform())) m_FluidHolder->transform().Translate({-travel, 0, 0});
}

}  // namespace quorvin::mox
