#pragma once
// The WAV container for the generated clips: RIFF, PCM, 16-bit, mono.
#include <cstdint>
#include <span>
#include <vector>

namespace soundgen {

// The bytes of a WAV file holding `pcm` as mono 16-bit samples at `sampleRate` Hz.
std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> pcm, int sampleRate);

}  // namespace soundgen
