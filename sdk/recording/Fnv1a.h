#pragma once
// 64-bit FNV-1a: the digest that runs and replays compare, fed piece by piece.
#include <cstdint>
#include <string_view>

namespace sdk {

constexpr std::uint64_t FNV1A_START = 14695981039346656037ull;

inline std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t h = FNV1A_START) {
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace sdk
