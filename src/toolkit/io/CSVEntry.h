#pragma once
#include <string>

namespace nimbrel::io {

// One cell of a semicolon table: its text exactly as it stood between separators.
struct CSVEntry {
  std::string StringValue;
  const std::string& ToString() const { return StringValue; }
  bool operator==(const CSVEntry&) const = default;
};

}  // namespace nimbrel::io
