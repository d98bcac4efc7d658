/*
 * Chooses the mixer or the simulation once, at construction, and forwards the voice calls to it,
 * clamping volumes on the way in. The system built last becomes the current one, which is how
 * audio sources and the clip loaders find it.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/MixerBackend.h"
#include "engine/audio/detail/MixerSession.h"
#include "engine/audio/detail/SilentBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

AudioSystem* g_Current = nullptr;

float ClampVolume(float v) { return std::isnan(v) ? 0 : Clamp01(v); }

}  // namespace

AudioSystem::AudioSystem(AudioSystemDef def) {
  m_History.reserve(HistoryLimit);  // a play never grows it
  if (def.channels < 1) {
    Log::Error("[Audio] at least one channel is needed; using 32");
    def.channels = 32;
  }
  // Open(true) also succeeds on the dummy driver, so IsAudible has the last word. With def.silent
  // set, the mixer is not opened here at all.
  bool audible = !def.silent && detail::MixerSession::Open(true) && detail::MixerSession::IsAudible();
  if (audible)
    m_Backend = std::make_unique<detail::MixerBackend>(def.channels);
  else
    m_Backend = std::make_unique<detail::SilentBackend>(def.channels);
  if (g_Current) Log::Warning("[Audio] a second audio system replaces the first as the current one");
  g_Current = this;
}

AudioSystem::~AudioSystem() {
  m_Backend->StopAll();
  // A newer system may have taken over as the current one and must stay so.
  if (g_Current == this) g_Current = nullptr;
}

AudioSystem* AudioSystem::Current() { return g_Current; }

bool AudioSystem::IsSilent() const { return m_Backend->IsSilent(); }

Voice AudioSystem::Play(const AudioClip& clip, float volume, bool loop) {
  volume = ClampVolume(volume);
  // At 1000 records the oldest 100 go in one step, so the cost of shifting the rest comes once per
  // 100 plays and not on each.
  if (m_History.size() >= HistoryLimit) m_History.erase(m_History.begin(), m_History.begin() + HistoryLimit / 10);
  Voice voice = m_Backend->Play(clip, volume, loop);
  m_History.push_back({clip.name(), volume, loop, Time::UnscaledTime(), voice});
  return voice;
}

void AudioSystem::Stop(Voice voice) { m_Backend->Stop(voice); }
bool AudioSystem::IsPlaying(Voice voice) const { return m_Backend->IsPlaying(voice); }
void AudioSystem::SetVolume(Voice voice, float volume) { m_Backend->SetVolume(voice, ClampVolume(volume)); }
float AudioSystem::Volume(Voice voice) const { return m_Backend->Volume(voice); }

}  // namespace engine
