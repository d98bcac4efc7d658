#pragma once
#include <vector>

#include "toolkit/sound/GameSound.h"
#include "toolkit/sound/SoundEvent.h"

namespace nimbrel::sound {

// A game's sound table: entry n is the sound of the event whose value is n, entry 0 included.
class SoundEventEnumerator {
 public:
  explicit SoundEventEnumerator(std::vector<GameSound> gameSounds = {}) : m_GameSounds(std::move(gameSounds)) {}
  virtual ~SoundEventEnumerator() = default;

  // The event's entry; an event beyond the table is logged and throws std::out_of_range.
  const GameSound& GetSound(SoundEvent event) const;
  int Count() const { return static_cast<int>(m_GameSounds.size()); }

 protected:
  std::vector<GameSound> m_GameSounds;
};

}  // namespace nimbrel::sound
