/*
 * Simulates voices by comparing the clock with a stored end time. Nothing has to be ticked:
 * whether a slot still sounds is worked out whenever it is asked, and a slot that has ended is
 * free for the next play.
 */
#include "engine/audio/detail/SilentBackend.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::detail {

bool SilentBackend::Sounding(const Slot& slot) const {
  return !slot.stopped && (slot.loop || Time::UnscaledTime() < slot.end);
}

const SilentBackend::Slot* SilentBackend::Find(Voice voice) const {
  if (voice.slot < 0 || voice.slot >= static_cast<int>(m_Voices.size())) return nullptr;
  const Slot& s = m_Voices[static_cast<std::size_t>(voice.slot)];
  return s.serial == voice.serial ? &s : nullptr;
}

Voice SilentBackend::Play(const AudioClip& clip, float volume, bool loop) {
  // A clip without length takes no slot, and the refusal is not logged.
  if (clip.IsSilent()) return {};
  for (std::size_t i = 0; i < m_Voices.size(); ++i) {
    Slot& s = m_Voices[i];
    if (Sounding(s)) continue;
    // A 1.5 s clip started at 10 ends at 11.5, when the slot counts as free again. The raised
    // serial makes older voices of this slot read as ended.
    s = {s.serial + 1, Time::UnscaledTime() + clip.length(), loop, false, volume};
    return {static_cast<int>(i), s.serial};
  }
  Log::Warning("[Audio] every channel is busy; '" + clip.name() + "' dropped");
  return {};
}

void SilentBackend::Stop(Voice voice) {
  // Find gives a const slot, so the change goes through the vector.
  if (Find(voice)) m_Voices[static_cast<std::size_t>(voice.slot)].stopped = true;
}

bool SilentBackend::IsPlaying(Voice voice) const {
  const Slot* s = Find(voice);
  return s && Sounding(*s);
}

void SilentBackend::SetVolume(Voice voice, float volume) {
  if (IsPlaying(voice)) m_Voices[static_cast<std::size_t>(voice.slot)].volume = volume;
}

float SilentBackend::Volume(Voice voice) const { return IsPlaying(voice) ? Find(voice)->volume : 0; }

void SilentBackend::StopAll() {
  for (Slot& s : m_Voices) s.stopped = true;
}

}  // namespace engine::detail
