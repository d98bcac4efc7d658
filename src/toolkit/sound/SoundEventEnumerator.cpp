/*
 * Looks up an event's sound by using its value as the index.
 */
#include "toolkit/sound/SoundEventEnumerator.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace nimbrel::sound {

const GameSound& SoundEventEnumerator::GetSound(SoundEvent event) const {
  // With three entries, values 0 to 2 pass, while -1 and 3 are logged and throw.
  if (event.value < 0 || event.value >= Count()) {
    std::string message = "[Sound Engine] Trying to access out of bounds event with name " + std::string(event.name);
    engine::Log::Error(message);
    throw std::out_of_range(message);
  }
  return m_GameSounds[static_cast<std::size_t>(event.value)];
}

}  // namespace nimbrel::sound
