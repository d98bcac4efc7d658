#pragma once
// Typed reading of one object of a content file. A missing or malformed field throws FieldError
// naming the field; fields nobody asked for are reported by CheckNoOtherFields, so a misspelt field
// is never silently ignored.
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/EnumNames.h"
#include "engine/core/Math.h"

namespace quorvin::mox::data::detail {

inline std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

struct FieldError {
  std::string field;
  std::string problem;
};

class JsonEntry final {
 public:
  // prefix is put before every field name in errors ("Levels[2].").
  JsonEntry(const nlohmann::json& object, std::string prefix = {});

  bool Has(const std::string& key) const;
  const nlohmann::json& Required(const std::string& key);
  std::string String(const std::string& key, std::optional<std::string> fallback = std::nullopt);  // non-empty
  float Float(const std::string& key, std::optional<float> fallback = std::nullopt);
  int Int(const std::string& key, std::optional<int> fallback = std::nullopt);
  bool Bool(const std::string& key, std::optional<bool> fallback = std::nullopt);
  engine::Color Color(const std::string& key);  // "#RRGGBB" or "#RRGGBBAA"
  std::vector<std::string> Strings(const std::string& key);  // an absent list is empty
  std::vector<int> Ints(const std::string& key);
  std::vector<nlohmann::json> Objects(const std::string& key);  // required

  template <class E>
  E Enum(const std::string& key, std::optional<E> fallback = std::nullopt) {
    if (!Has(key) && fallback) return *fallback;
    std::string name = String(key);
    if (std::optional<E> value = EnumFromName<E>(name)) return *value;
    Fail(key, "unknown value \"" + name + "\"");
  }

  void CheckNoOtherFields() const;
  [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
  std::string FieldName(const std::string& field) const { return m_Prefix + field; }

 private:
  const nlohmann::json* Find(const std::string& key);

  const nlohmann::json& m_Object;
  std::string m_Prefix;
  std::set<std::string> m_Read;
};

}  // namespace quorvin::mox::data::detail
