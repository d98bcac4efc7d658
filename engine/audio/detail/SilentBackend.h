#pragma once
// Voices that make no sound but keep time: a voice plays from its start for its clip's length in
// unscaled game time (forever when looping), so headless runs behave as if sound were heard.
#include <cstdint>
#include <vector>

#include "engine/audio/detail/AudioBackend.h"

namespace engine::detail {

class SilentBackend final : public AudioBackend {
 public:
  explicit SilentBackend(int channels) : m_Voices(static_cast<std::size_t>(channels)) {}

  bool IsSilent() const override { return true; }
  Voice Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(Voice voice) override;
  bool IsPlaying(Voice voice) const override;
  void SetVolume(Voice voice, float volume) override;
  float Volume(Voice voice) const override;
  void StopAll() override;

 private:
  struct Slot {
    std::uint32_t serial = 0;
    double end = 0;  // unscaled time it stops
    bool loop = false;
    bool stopped = true;
    float volume = 0;
  };
  const Slot* Find(Voice voice) const;
  bool Sounding(const Slot& slot) const;

  std::vector<Slot> m_Voices;
};

}  // namespace engine::detail
