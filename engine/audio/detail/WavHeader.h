#pragma once
// The length of a WAV file read from its header alone, for runs that never decode a sound.
#include <optional>
#include <string>

namespace engine::detail {

// Seconds of sound in a RIFF/WAVE file's data chunk; nothing when the file cannot be read as one.
std::optional<float> WavLength(const std::string& path);

}  // namespace engine::detail
