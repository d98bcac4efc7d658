#pragma once
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "toolkit/patterns/ProtectedSingletonBehaviour.h"
#include "toolkit/sound/SoundEvent.h"
#include "toolkit/sound/SoundEventEnumerator.h"

namespace engine {
class AudioSource;
}

namespace nimbrel::sound {

// Plays the game's sound events: short effects as overlapping one-shots on one shared source, and
// sounds the caller must be able to stop on a source of their own that goes away once silent.
// A global switch (the player's setting) and named mute locks (an ad on screen) keep it quiet.
// The static operations act on the scene's engine; without one they throw std::logic_error.
class SoundEngine final : public patterns::ProtectedSingletonBehaviour<SoundEngine> {
 public:
  explicit SoundEngine(std::shared_ptr<const SoundEventEnumerator> eventEnumerator = nullptr);

  // The event table; replaces the one given at creation.
  void SetEventEnumerator(std::shared_ptr<const SoundEventEnumerator> eventEnumerator);

  static bool SoundEnabled();
  // Sounds already playing go on.
  static void EnableSound(bool enabled);
  static bool HasActiveLock();
  static bool CanPlaySound();
  // The shared source is silent while at least one lock is held. Locks are a set of names.
  static void AddMuteLock(const std::string& lockName);
  static void RemoveMuteLock(const std::string& lockName);

  // One-shot on the shared source at the override or the event's default volume scale. Nothing
  // plays while sound is off or locked, nor for the event of value 0. An event beyond the table
  // throws std::out_of_range (logged).
  static void PlayEvent(SoundEvent event, std::optional<float> overrideVolumeScale = std::nullopt);
  // The same on a new source of the engine's object, returned so the caller can stop it; it is
  // destroyed the frame it is found silent. Null when nothing plays.
  static engine::Ref<engine::AudioSource> PlayDedicatedEvent(SoundEvent event,
                                                             std::optional<float> overrideVolumeScale = std::nullopt);

 protected:
  void Awake() override;

 private:
  bool CanPlay(SoundEvent event) const;
  void ApplyLockVolume();
  engine::Routine Co_DestroyWhenStopped(engine::Ref<engine::AudioSource> source);

  std::shared_ptr<const SoundEventEnumerator> m_EventEnumerator;
  bool m_SoundEnabled = true;
  engine::AudioSource* m_MainSource = nullptr;  // on this object, added at creation
  std::set<std::string> m_MuteLocks;
};

}  // namespace nimbrel::sound
