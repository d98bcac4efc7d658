/*
 * Turns one component's play, stop and volume requests into calls on the current audio system,
 * which is looked up each time and not stored. The source holds only voices: one for its own clip
 * and a list for one-shots, each with its scale so that its volume can be worked out again later.
 * Ended one-shots leave the list when another is played or the volume changes.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {

namespace {

AudioSystem* System(const Component& source) {
  AudioSystem* system = AudioSystem::Current();
  if (!system) Log::Error("[AudioSource] no audio system; '" + source.gameObject().name() + "' stays silent");
  return system;
}

}  // namespace

void AudioSource::SetVolume(float volume) {
  if (std::isnan(volume)) {
    Log::Error("[AudioSource] volume refused: NaN");
    return;
  }
  // Kept even when there is no audio system, so a later Play starts at this volume.
  m_Volume = Clamp01(volume);
  AudioSystem* system = AudioSystem::Current();
  if (!system) return;
  system->SetVolume(m_Main, m_Volume);
  ForgetEnded();
  // The stored scale is not clamped: at scale 3, volume 0.5 asks for 1.5, which the system clamps
  // to 1, and volume 0.2 then gives 0.6.
  for (const OneShot& shot : m_OneShots) system->SetVolume(shot.voice, m_Volume * shot.scale);
}

void AudioSource::Play() {
  if (!m_Clip) return;
  AudioSystem* system = System(*this);
  if (!system) return;
  system->Stop(m_Main);
  m_Main = system->Play(*m_Clip, m_Volume, m_Loop);
}

void AudioSource::Stop() {
  AudioSystem* system = AudioSystem::Current();
  if (!system) return;
  system->Stop(m_Main);
  for (const OneShot& shot : m_OneShots) system->Stop(shot.voice);
  m_OneShots.clear();
  m_Main = {};
}

bool AudioSource::isPlaying() const {
  AudioSystem* system = AudioSystem::Current();
  return system && system->IsPlaying(m_Main);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
  if (!clip) return;
  // Written as a negation so that NaN is refused along with negative scales.
  if (!(volumeScale >= 0)) {
    Log::Error("[AudioSource] one-shot volume scale must be >= 0");
    return;
  }
  AudioSystem* system = System(*this);
  if (!system) return;
  ForgetEnded();
  Voice voice = system->Play(*clip, m_Volume * volumeScale, false);
  if (voice.IsValid()) m_OneShots.push_back({voice, volumeScale});
}

int AudioSource::PlayingOneShots() const {
  AudioSystem* system = AudioSystem::Current();
  if (!system) return 0;
  // This method is const, so ended one-shots are left out of the count but stay in the list.
  return static_cast<int>(std::count_if(m_OneShots.begin(), m_OneShots.end(),
                                        [&](const OneShot& s) { return system->IsPlaying(s.voice); }));
}

void AudioSource::ForgetEnded() {
  AudioSystem* system = AudioSystem::Current();
  std::erase_if(m_OneShots, [&](const OneShot& s) { return !system || !system->IsPlaying(s.voice); });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
