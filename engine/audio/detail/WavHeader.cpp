/*
 * Walks a RIFF file chunk by chunk and divides the data chunk's size by the byte rate from the
 * format chunk, without reading any samples. The format chunk has to come before the data;
 * otherwise there is no rate and no result.
 */
#include "engine/audio/detail/WavHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine::detail {

namespace {

// Put together byte by byte, so the host's byte order does not matter: hex 44 AC 00 00 gives
// 44100.
std::uint32_t Le32(const unsigned char* b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 | static_cast<std::uint32_t>(b[2]) << 16 |
         static_cast<std::uint32_t>(b[3]) << 24;
}

}  // namespace

std::optional<float> WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::uint32_t byteRate = 0;
  unsigned char chunk[8];
  while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
    const std::uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
      byteRate = Le32(fmt + 8);
      // Skips the rest of the chunk and its pad byte, if any: size 18 leaves 2 bytes.
      in.seekg(static_cast<std::streamoff>(size - sizeof fmt + (size & 1)), std::ios::cur);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // For example, 352800 bytes at 176400 a second give 2 s.
      return static_cast<float>(static_cast<double>(size) / byteRate);
    } else {
      in.seekg(size + (size & 1), std::ios::cur);  // chunks are padded to an even size
    }
  }
  return std::nullopt;
}

}  // namespace engine::detail
