/*
 * Each frame turns the device's sideways reading into a gravity direction and scales it to the
 * length measured in Awake. EnableTilt is the one gate: it switches the sensor and this behaviour
 * together, at Start and on each settings change.
 */
#include "gameplay/GravityManager.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/Tilt.h"

namespace quorvin::mox {

void GravityManager::Awake() {
  m_TiltSettingsChanged = data::PlayerData::OnTiltSettingsChanged.Subscribe([this](bool enabled) { EnableTilt(enabled); });
  m_Physics = engine::Physics2D::Current();
  if (!m_Physics) engine::Log::Error("[GravityManager] The scene has no physics: tilt stays off");
  m_InitialGravity = m_Physics ? m_Physics->Gravity().Length() : 0;
}

void GravityManager::Start() { EnableTilt(data::DataManager::PlayerData().TiltEnabled); }

void GravityManager::EnableTilt(bool enable) {
  // False without physics, which keeps Update, where m_Physics is used unchecked, switched off.
  bool active = enable && m_Physics && engine::Tilt::IsSupported();
  engine::Tilt::SetEnabled(active);
  SetEnabled(active);
}

void GravityManager::Update() {
  float x = engine::Clamp(engine::Tilt::Gravity().x, -m_MaxDrift, m_MaxDrift);
  m_Physics->SetGravity(engine::Vec2{x, -1}.Normalized() * m_InitialGravity);
}

}  // namespace quorvin::mox
