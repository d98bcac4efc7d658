/*
 * Switches a camera on and off and copies the followed cup's x to it each frame, leaving its own
 * height and depth as they were.
 */
#include "gameplay/UICupCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace quorvin::mox {

void UICupCamera::Awake() { m_Camera = GetComponent<engine::Camera>(); }

void UICupCamera::Setup() { m_Camera->SetEnabled(true); }

void UICupCamera::Stop() { m_Camera->SetEnabled(false); }

void UICupCamera::LateUpdate() {
  if (!m_CupToFollow) return;
  engine::Vec3 p = transform().position();
  transform().SetPosition({m_CupToFollow->position().x, p.y, p.z});
}

}  // namespace quorvin::mox
