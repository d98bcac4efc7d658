#include "app/soundgen/Wav.h"

#include <cstddef>
#include <string_view>

namespace soundgen {
namespace {

// Fills a buffer of known size front to back. WAV is little-endian whatever the host is, so
// numbers are written one byte at a time.
class ByteWriter final {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : m_Out(out) {}
  void Number(std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      m_Out[m_Pos++] = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
    }
  }
  void Tag(std::string_view tag) {
    for (const char c : tag) {
      m_Out[m_Pos++] = static_cast<std::uint8_t>(c);
    }
  }

 private:
  std::vector<std::uint8_t>& m_Out;
  std::size_t m_Pos = 0;
};

}  // namespace

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> pcm, int sampleRate) {
  constexpr std::uint32_t kHeaderBytes = 44;
  constexpr std::uint32_t kChannels = 1;
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * kBytesPerSample);
  const auto rate = static_cast<std::uint32_t>(sampleRate);

  std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
  ByteWriter w(out);
  w.Tag("RIFF");
  w.Number(kHeaderBytes - 8 + dataBytes, 4);
  w.Tag("WAVE");
  w.Tag("fmt ");
  w.Number(16, 4);  // size of the PCM format chunk
  w.Number(1, 2);   // PCM
  w.Number(kChannels, 2);
  w.Number(rate, 4);
  w.Number(rate * kChannels * kBytesPerSample, 4);
  w.Number(kChannels * kBytesPerSample, 2);
  w.Number(8 * kBytesPerSample, 2);
  w.Tag("data");
  w.Number(dataBytes, 4);
  for (const std::int16_t sample : pcm) {
    w.Number(static_cast<std::uint16_t>(sample), 2);
  }
  return out;
}

}  // namespace soundgen
