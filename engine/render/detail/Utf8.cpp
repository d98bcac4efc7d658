/*
 * Decodes UTF-8 one code point at a time and sorts code points into classes for line breaking.
 */
#include "engine/render/detail/Utf8.h"

namespace engine::detail {

// The index must be inside the text; it moves past what was read, by at least one byte, so a loop
// over malformed text still ends.
char32_t NextCodepoint(std::string_view text, std::size_t& index) {
  constexpr char32_t Replacement = 0xFFFD;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(index);
  if (lead < 0x80) {
    ++index;
    return lead;
  }
  int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || index + static_cast<std::size_t>(extra) >= text.size()) {
    ++index;
    return Replacement;
  }
  // Keeps the lead byte's payload bits. For E3 81 82, extra is 2 and the mask 0x0F, so c goes 0x3,
  // 0xC1, 0x3042.
  char32_t c = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = byte(index + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++index;
      return Replacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  index += static_cast<std::size_t>(extra) + 1;
  return c;
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
}

bool IsNoBreakBefore(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0x300D: case 0x300F: case 0x3011:
    case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
    case '!': case '?': case ',': case '.': case ':': case ';': case ')':
      return true;
    default:
      return false;
  }
}

}  // namespace engine::detail
