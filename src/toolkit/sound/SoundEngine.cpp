/*
 * Plays events from a sound table after checking the sound switch, the mute locks and the event's
 * value. Short effects share the source made in Awake, while dedicated sounds get their own,
 * watched by a routine that destroys it. Locks also set the shared source's volume, so a one-shot
 * already playing falls silent.
 */
#include "toolkit/sound/SoundEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nimbrel::sound {

SoundEngine::SoundEngine(std::shared_ptr<const SoundEventEnumerator> eventEnumerator) {
  SetEventEnumerator(std::move(eventEnumerator));
}

// A null table becomes an empty one, so m_EventEnumerator is never null when an event is played.
void SoundEngine::SetEventEnumerator(std::shared_ptr<const SoundEventEnumerator> eventEnumerator) {
  // Without a table every event is out of bounds, which GetSound reports.
  m_EventEnumerator = eventEnumerator ? std::move(eventEnumerator) : std::make_shared<const SoundEventEnumerator>();
}

void SoundEngine::Awake() {
  m_MainSource = &gameObject().AddComponent<engine::AudioSource>();
  ApplyLockVolume();  // a lock may have been taken before the scene finished building
}

bool SoundEngine::SoundEnabled() { return Instance().m_SoundEnabled; }
void SoundEngine::EnableSound(bool enabled) { Instance().m_SoundEnabled = enabled; }
bool SoundEngine::HasActiveLock() { return !Instance().m_MuteLocks.empty(); }
bool SoundEngine::CanPlaySound() { return SoundEnabled() && !HasActiveLock(); }

void SoundEngine::AddMuteLock(const std::string& lockName) {
  SoundEngine& self = Instance();
  // Locks are not counted: adding "ad" twice and removing it once releases it.
  self.m_MuteLocks.insert(lockName);
  self.ApplyLockVolume();
}

void SoundEngine::RemoveMuteLock(const std::string& lockName) {
  SoundEngine& self = Instance();
  self.m_MuteLocks.erase(lockName);
  self.ApplyLockVolume();
}

void SoundEngine::ApplyLockVolume() {
  // The source is null until Awake, which applies the locks itself. Dedicated sources are not
  // touched here.
  if (m_MainSource) m_MainSource->SetVolume(m_MuteLocks.empty() ? 1.0f : 0.0f);
}

// Value 0 means no sound here, even though the table has an entry 0.
bool SoundEngine::CanPlay(SoundEvent event) const { return m_SoundEnabled && m_MuteLocks.empty() && event.value != 0; }

void SoundEngine::PlayEvent(SoundEvent event, std::optional<float> overrideVolumeScale) {
  SoundEngine& self = Instance();
  // These checks come before the table is read, so an event beyond it is not reported while sound
  // is off or locked.
  if (!self.CanPlay(event) || !self.m_MainSource) return;
  const GameSound& sound = self.m_EventEnumerator->GetSound(event);
  self.m_MainSource->PlayOneShot(sound.Clip, overrideVolumeScale.value_or(sound.DefaultVolumeScale));
}

engine::Ref<engine::AudioSource> SoundEngine::PlayDedicatedEvent(SoundEvent event,
                                                                 std::optional<float> overrideVolumeScale) {
  SoundEngine& self = Instance();
  if (!self.CanPlay(event)) return {};
  const GameSound& sound = self.m_EventEnumerator->GetSound(event);
  auto& source = self.gameObject().AddComponent<engine::AudioSource>();
  source.SetClip(sound.Clip);
  source.SetVolume(overrideVolumeScale.value_or(sound.DefaultVolumeScale));
  source.Play();
  // Started after Play, because the routine destroys a source it finds not playing.
  self.StartRoutine(self.Co_DestroyWhenStopped(&source));
  return &source;
}

engine::Routine SoundEngine::Co_DestroyWhenStopped(engine::Ref<engine::AudioSource> source) {
  while (source && source->isPlaying()) co_await engine::NextFrame{};
  // The reference is tested again, as the loop also ends when the source was destroyed elsewhere.
  if (source) engine::Destroy(source.Get());
}

}  // namespace nimbrel::sound
