#pragma once
// Plays clips. On SDL2_mixer through the sound device, or silently: headless, or when no device
// opens, sounds are only simulated (they "play" for their clip's length in unscaled time) so code
// that waits for a sound to end behaves the same. Either way every play is recorded.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Subsystem.h"

namespace engine {

namespace detail {
class AudioBackend;
}

struct AudioSystemDef {
  bool silent = false;  // simulate instead of opening the sound device
  int channels = 32;    // sounds at once; a play beyond that is dropped (logged)
};

// One play, as recorded.
struct PlayRecord {
  std::string clip;
  float volume = 1;
  bool loop = false;
  double time = 0;  // unscaled seconds since the engine started
  Voice voice;      // invalid when it could not play
};

class AudioSystem final : public Subsystem {
 public:
  static constexpr std::size_t HistoryLimit = 1000;  // oldest records go first

  explicit AudioSystem(AudioSystemDef def = {});
  ~AudioSystem() override;

  // The live audio system, or null.
  static AudioSystem* Current();
  bool IsSilent() const;

  // Starts a clip at a volume (0..1, clamped); an invalid voice when it cannot play.
  Voice Play(const AudioClip& clip, float volume, bool loop);
  void Stop(Voice voice);
  bool IsPlaying(Voice voice) const;
  void SetVolume(Voice voice, float volume);
  float Volume(Voice voice) const;  // 0 once the voice has ended

  // Every play so far, oldest first (at most HistoryLimit).
  const std::vector<PlayRecord>& History() const { return m_History; }

 private:
  std::unique_ptr<detail::AudioBackend> m_Backend;
  std::vector<PlayRecord> m_History;
};

}  // namespace engine
