#pragma once
// Values in their XML Schema lexical forms, as the player record stores them. Parsers accept
// surrounding whitespace and return nothing for text that is not a value of the type.
#include <optional>
#include <string>
#include <string_view>

#include "data/DateTime.h"

namespace quorvin::mox::data {

class XmlSchemaValues final {
 public:
  // The shortest decimal that reads back to the same single-precision value ("0.3", "1.0000001").
  static std::string FormatFloat(float value);
  static std::optional<float> ParseFloat(std::string_view text);
  static std::optional<int> ParseInt(std::string_view text);
  static std::optional<bool> ParseBool(std::string_view text);
  // xs:dateTime in the local time of the instant with its UTC offset and fractional seconds
  // ("2024-05-01T14:03:07.25+02:00"); the never-set time is "0001-01-01T00:00:00".
  static std::string FormatDateTime(DateTime value);
  // A time without an offset is read as UTC.
  static std::optional<DateTime> ParseDateTime(std::string_view text);
};

}  // namespace quorvin::mox::data
