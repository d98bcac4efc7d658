#pragma once
// UTF-8 decoding for text layout; a malformed byte reads as U+FFFD and moves on by one byte.
#include <cstddef>
#include <string_view>

namespace engine::detail {

char32_t NextCodepoint(std::string_view text, std::size_t& index);

// Ideographs, kana, hangul and full-width forms: a line may break before or after any of them.
bool IsCjk(char32_t c);
// Closing punctuation that must not begin a line.
bool IsNoBreakBefore(char32_t c);

}  // namespace engine::detail
