#pragma once
// Writes short test clips, so sound tests need no generated assets.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace mox_test {

// A mono 16-bit PCM WAV of `seconds` of a quiet square wave at `path`.
inline void WriteWav(const std::string& path, float seconds) {
  const std::uint32_t rate = 22050;
  const auto samples = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::vector<std::int16_t> pcm(samples);
  for (std::uint32_t i = 0; i < samples; ++i) pcm[i] = (i / 50) % 2 ? 2000 : -2000;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + samples * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(samples * 2);
  out.write(reinterpret_cast<const char*>(pcm.data()), static_cast<std::streamsize>(samples * 2));
}

}  // namespace mox_test
