#pragma once
// Voices on SDL2_mixer channels. A channel is reused once its sound ends, so each voice carries the
// serial its channel had when it started: an old voice never reaches a newer sound. Streamed clips
// play on the mixer's one music stream, a slot after the channels; a new one replaces the last.
#include <cstdint>
#include <vector>

#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {

class MixerBackend final : public AudioBackend {
 public:
  explicit MixerBackend(int channels);
  ~MixerBackend() override;

  bool IsSilent() const override { return false; }
  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  float Volume(Voice voice) const override;
  void StopAll() override;

 private:
  bool Owns(Voice voice) const;
  bool IsMusic(Voice voice) const { return voice.slot == m_MusicSlot; }

  int m_MusicSlot;
  std::vector<std::uint32_t> m_Serials;  // per channel, then the music stream
  std::vector<float> m_Volumes;
};

}  // namespace engine::detail
