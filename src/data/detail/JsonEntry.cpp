/*
 * Reads one JSON object field by field, turning each value into a checked C++ type or throwing a
 * FieldError that carries the prefixed field name. The typed readers reach their value through
 * Find, directly or by way of Required, and Find records the key in m_Read. CheckNoOtherFields
 * compares the object's keys with that record, so it belongs after the last read. The object is
 * held by reference and must outlive the entry.
 */
#include "data/detail/JsonEntry.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvin::mox::data::detail {

JsonEntry::JsonEntry(const nlohmann::json& object, std::string prefix) : m_Object(object), m_Prefix(std::move(prefix)) {
  // The prefix ends in the separator that precedes a field name, so its last character is cut when
  // the object itself is at fault: "Levels[2]." is reported as "Levels[2]".
  if (!m_Object.is_object()) throw FieldError{m_Prefix.empty() ? "" : m_Prefix.substr(0, m_Prefix.size() - 1), "must be an object"};
}

void JsonEntry::Fail(const std::string& field, const std::string& problem) const {
  throw FieldError{FieldName(field), problem};
}

bool JsonEntry::Has(const std::string& key) const { return m_Object.contains(key); }

// Has leaves no mark in m_Read, so a field that is only tested with it still counts as unknown.
const nlohmann::json* JsonEntry::Find(const std::string& key) {
  auto it = m_Object.find(key);
  if (it == m_Object.end()) return nullptr;
  m_Read.insert(key);
  return &*it;
}

const nlohmann::json& JsonEntry::Required(const std::string& key) {
  if (const nlohmann::json* value = Find(key)) return *value;
  Fail(key, "missing");
}

// The fallback covers an absent key only: a present null, empty or wrongly typed value still
// fails.
std::string JsonEntry::String(const std::string& key, std::optional<std::string> fallback) {
  if (!Has(key) && fallback) return *fallback;
  const nlohmann::json& value = Required(key);
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) Fail(key, "must be a non-empty text");
  return value.get<std::string>();
}

namespace {

// A whole number that an int holds; a larger one, signed or not, must not wrap into range.
bool IsInt(const nlohmann::json& value) {
  // Unsigned values are tested first, because 18446744073709551615 read as a signed 64-bit number
  // would turn into -1 and pass.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  if (!value.is_number_integer()) return false;
  const std::int64_t n = value.get<std::int64_t>();
  return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

}  // namespace

float JsonEntry::Float(const std::string& key, std::optional<float> fallback) {
  if (!Has(key) && fallback) return *fallback;
  const nlohmann::json& value = Required(key);
  // The range is tested as a double before narrowing, so 1e39 is refused; the negated comparison
  // refuses NaN as well.
  if (!value.is_number() || !(std::fabs(value.get<double>()) <= std::numeric_limits<float>::max())) Fail(key, "must be a number");
  return value.get<float>();
}

int JsonEntry::Int(const std::string& key, std::optional<int> fallback) {
  if (!Has(key) && fallback) return *fallback;
  const nlohmann::json& value = Required(key);
  if (!IsInt(value)) Fail(key, "must be a whole number");
  return value.get<int>();
}

bool JsonEntry::Bool(const std::string& key, std::optional<bool> fallback) {
  if (!Has(key) && fallback) return *fallback;
  const nlohmann::json& value = Required(key);
  if (!value.is_boolean()) Fail(key, "must be true or false");
  return value.get<bool>();
}

engine::Color JsonEntry::Color(const std::string& key) {
  std::string text = String(key);
  unsigned rgba = 0;
  // Parsing must reach the end of the text: "#12345G" stops at the G and fails.
  bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
             std::from_chars(text.data() + 1, text.data() + text.size(), rgba, 16).ptr == text.data() + text.size();
  if (!hex) Fail(key, "\"" + text + "\" is not a colour (#RRGGBB or #RRGGBBAA)");
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFF8000FF, which splits into 255, 128, 0
  // and 255.
  if (text.size() == 7) rgba = (rgba << 8) | 0xffu;
  return engine::Color::FromRgba8(rgba >> 24, (rgba >> 16) & 0xffu, (rgba >> 8) & 0xffu, rgba & 0xffu);
}

std::vector<std::string> JsonEntry::Strings(const std::string& key) {
  const nlohmann::json* value = Find(key);
  if (!value) return {};
  if (!value->is_array()) Fail(key, "must be a list of names");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    if (!item.is_string() || item.get_ref<const std::string&>().empty())
      Fail(key + "[" + std::to_string(i) + "]", "must be a non-empty text");
    out.push_back(item.get<std::string>());
  }
  return out;
}

std::vector<int> JsonEntry::Ints(const std::string& key) {
  const nlohmann::json& value = Required(key);
  if (!value.is_array()) Fail(key, "must be a list of whole numbers");
  std::vector<int> out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& item = value[i];
    if (!IsInt(item))
      Fail(key + "[" + std::to_string(i) + "]", "must be a whole number");
    out.push_back(item.get<int>());
  }
  return out;
}

// The elements are copies and may be of any JSON type; a JsonEntry built on one refuses a
// non-object and must not outlive the returned vector.
std::vector<nlohmann::json> JsonEntry::Objects(const std::string& key) {
  const nlohmann::json& value = Required(key);
  if (!value.is_array()) Fail(key, "must be a list");
  return value.get<std::vector<nlohmann::json>>();
}

void JsonEntry::CheckNoOtherFields() const {
  for (const auto& [key, value] : m_Object.items())
    if (!m_Read.count(key)) Fail(key, "unknown field");
}

}  // namespace quorvin::mox::data::detail
