/*
 * Turns offset points into waypoints around the object's current position and tweens along them,
 * reading and writing through TweenLoopPosition.
 */
#include "toolkit/tweening/TweenLoopPath.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "toolkit/tweening/TweenLoopPosition.h"

namespace nimbrel::tweening {

using engine::Vec3;

// The closing return to the origin is left out because Build appends it. The points span 4 by 2
// units before the amplitude is applied.
const std::map<TweenLoopPath::Path, std::vector<Vec3>> TweenLoopPath::PREFINED_PATHS = {
    {Path::Infinite8Loop,
     {{-0.5f, -0.6f}, {-1, -1}, {-1.75f, -0.75f}, {-2, 0}, {-1.75f, 0.75f}, {-1, 1}, {-0.5f, 0.6f}, {0, 0},
      {0.5f, -0.6f}, {1, -1}, {1.75f, -0.75f}, {2, 0}, {1.75f, 0.75f}, {1, 1}, {0.5f, 0.6f}}},
};

engine::Tween TweenLoopPath::Build(engine::Transform& transform) {
  TweenLoopPosition position(transform, m_SpaceType);
  m_InitialPosition = position.Get();
  m_Pathing.clear();
  for (Vec3 point : m_OriginalPath) m_Pathing.push_back(m_InitialPosition + point * m_Amplitude);
  // Reversed before the start is appended, so the start stays last. From x = 5 with offsets 1 and
  // 2 and amplitude 2, the waypoints are 7, 9, 5, or reversed 9, 7, 5.
  if (m_Reverse) std::reverse(m_Pathing.begin(), m_Pathing.end());
  m_Pathing.push_back(m_InitialPosition);
  return engine::Tweens::Path(
      &transform.gameObject(), [position] { return position.Get(); }, [position](Vec3 p) { position.Set(p); },
      m_Pathing, m_Duration, engine::PathDef{m_PathType, 10});
}

void TweenLoopPath::Reset(engine::Transform& transform) { TweenLoopPosition(transform, m_SpaceType).Set(m_InitialPosition); }

}  // namespace nimbrel::tweening
