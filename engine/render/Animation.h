#pragma once
// Plays named keyframe clips on its object, advancing with game time in Update. Playing a clip
// restarts it; stopping leaves the object as it is at that moment.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimationClip.h"

namespace engine {

class Animation final : public Component {
 public:
  // Adds a clip, replacing one of the same name; an invalid clip (see AnimationClip::IsValid) is refused (logged).
  void AddClip(AnimationClip clip);
  bool HasClip(std::string_view name) const;
  // Starts the clip from its beginning and applies its first pose now; false (logged) when there is no such clip.
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return m_Playing >= 0; }
  bool IsPlaying(std::string_view name) const;

 protected:
  void Update() override;

 private:
  void Apply(const AnimationClip& clip, float time);

  std::vector<AnimationClip> m_Clips;
  int m_Playing = -1;
  float m_Time = 0;
};

}  // namespace engine
