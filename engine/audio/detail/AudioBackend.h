#pragma once
// Where voices sound: the mixer's channels, or a simulation that only keeps time.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace engine::detail {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual bool IsSilent() const = 0;
  virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual float Volume(Voice voice) const = 0;
  virtual void StopAll() = 0;
};

}  // namespace engine::detail
