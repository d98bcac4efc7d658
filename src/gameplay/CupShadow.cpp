/*
 * Copies the cup's x after the frame's updates and keeps the shadow's own y and z.
 */
#include "gameplay/CupShadow.h"

#include "engine/core/Transform.h"

namespace quorvin::mox {

void CupShadow::LateUpdate() {
  const engine::Vec3 p = transform().position();
  transform().SetPosition({m_Cup->position().x, p.y, p.z});
}

}  // namespace quorvin::mox
