#pragma once
// Names of enumeration values, spelled as content files and tools write them.
#include <optional>
#include <string>
#include <string_view>

namespace quorvin::mox::data {

// Specialised beside each enumeration: a static constexpr array `entries` of {value, name} pairs.
template <class E>
struct EnumNames;

// The value's name; a value without one reads as its number.
template <class E>
std::string NameOf(E value) {
  for (const auto& [v, name] : EnumNames<E>::entries)
    if (v == value) return std::string(name);
  return std::to_string(static_cast<long long>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumNames<E>::entries)
    if (n == name) return v;
  return std::nullopt;
}

}  // namespace quorvin::mox::data
