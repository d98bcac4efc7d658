/*
 * Update advances the playing clip's time, and Apply samples each track that has keys, writing to
 * the transform and to the object's Tintable. m_Playing is an index into m_Clips, -1 for none, and
 * stays valid because clips are added or replaced in place but not removed. AddClip refuses
 * invalid clips, so Sample can rely on keys in time order.
 */
#include "engine/render/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Tintable.h"

namespace engine {

namespace {

Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

template <class T>
T Sample(const std::vector<ClipKey<T>>& keys, float time) {
  // The list must not be empty, which Apply checks. Before the first key its value is held.
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    // Stops at the first key not earlier than time, so a and b enclose it: between keys at 1 s and
    // 3 s, time 1.5 gives a fraction of 0.25. Two keys sharing a time make a jump there.
    if (time > keys[i].time) continue;
    const auto& a = keys[i - 1];
    const auto& b = keys[i];
    float span = b.time - a.time;
    return span > 0 ? Mix(a.value, b.value, (time - a.time) / span) : b.value;
  }
  return keys.back().value;
}

Tintable* FindTintable(const GameObject& go) {
  for (const auto& c : go.components())
    if (auto* t = dynamic_cast<Tintable*>(c.get())) return t;
  return nullptr;
}

}  // namespace

void Animation::AddClip(AnimationClip clip) {
  if (!clip.IsValid()) {
    Log::Error("[Animation] clip '" + clip.name + "' refused: it needs keys, in time order, none negative");
    return;
  }
  for (std::size_t i = 0; i < m_Clips.size(); ++i)
    if (m_Clips[i].name == clip.name) {
      m_Clips[i] = std::move(clip);
      // The index now refers to the new clip, so playback goes on with it from the start.
      if (m_Playing == static_cast<int>(i)) m_Time = 0;
      return;
    }
  m_Clips.push_back(std::move(clip));
}

bool Animation::HasClip(std::string_view name) const {
  for (const auto& c : m_Clips)
    if (c.name == name) return true;
  return false;
}

bool Animation::Play(std::string_view name) {
  for (std::size_t i = 0; i < m_Clips.size(); ++i)
    if (m_Clips[i].name == name) {
      m_Playing = static_cast<int>(i);
      m_Time = 0;
      Apply(m_Clips[i], 0);
      return true;
    }
  Log::Error("[Animation] no clip named '" + std::string(name) + "' on " + gameObject().name());
  return false;
}

void Animation::Stop() {
  m_Playing = -1;
  m_Time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
  return m_Playing >= 0 && m_Clips[static_cast<std::size_t>(m_Playing)].name == name;
}

void Animation::Update() {
  if (m_Playing < 0) return;
  const AnimationClip& clip = m_Clips[static_cast<std::size_t>(m_Playing)];
  float length = clip.Length();
  m_Time += Time::DeltaTime();
  if (m_Time < length) {
    Apply(clip, m_Time);
    return;
  }
  // A zero-length loop is kept out because fmod by zero gives NaN; it applies its pose and stops,
  // as Once does.
  if (clip.wrap == AnimationWrap::Loop && length > 0) {
    // Keeping the overshoot holds the loop's rhythm: a 2 s clip at 2.25 s goes on at 0.25 s.
    m_Time = std::fmod(m_Time, length);
    Apply(clip, m_Time);
    return;
  }
  // Samples the exact end, so a long frame still leaves the object on the last keys.
  Apply(clip, length);
  Stop();
}

// Tracks may differ in length; one that ends early holds its last value until the clip ends.
void Animation::Apply(const AnimationClip& clip, float time) {
  Transform& t = transform();
  if (!clip.localPosition.empty()) t.SetLocalPosition(Sample(clip.localPosition, time));
  if (!clip.localEulerAngles.empty()) t.SetLocalEulerAngles(Sample(clip.localEulerAngles, time));
  if (!clip.localScale.empty()) t.SetLocalScale(Sample(clip.localScale, time));
  if (!clip.color.empty())
    if (Tintable* tint = FindTintable(gameObject())) tint->SetColor(Sample(clip.color, time));
}

}  // namespace engine
