#pragma once
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "toolkit/tweening/ITweenLoopable.h"

namespace nimbrel::tweening {

// Moves the object through points given as offsets from where it stands (× amplitude), and back
// to where it started, so every pass ends where it began.
class TweenLoopPath final : public ITweenLoopable {
 public:
  enum class Path { Custom = 0, Infinite8Loop = 1 };

  // The built-in paths, as offsets around the origin.
  static const std::map<Path, std::vector<engine::Vec3>> PREFINED_PATHS;

  TweenLoopPath(engine::Space spaceType, std::vector<engine::Vec3> points, engine::PathType pathType, bool reverse,
                float amplitude, float duration)
      : m_OriginalPath(std::move(points)), m_Amplitude(amplitude), m_Duration(duration), m_SpaceType(spaceType),
        m_Reverse(reverse), m_PathType(pathType) {}

  engine::Tween Build(engine::Transform& transform) override;
  void Reset(engine::Transform& transform) override;

 private:
  engine::Vec3 m_InitialPosition;
  std::vector<engine::Vec3> m_OriginalPath;
  float m_Amplitude;
  float m_Duration;
  engine::Space m_SpaceType;
  bool m_Reverse;
  engine::PathType m_PathType;
  std::vector<engine::Vec3> m_Pathing;  // the waypoints of the last build
};

}  // namespace nimbrel::tweening
