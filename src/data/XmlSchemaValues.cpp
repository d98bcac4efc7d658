/*
 * Converts floats, ints, booleans and times to and from their XML Schema text, independent of the
 * C locale's decimal point. The parsers trim surrounding blanks, demand that all the remaining
 * text be used, and return nothing on bad input instead of throwing, which leaves the error
 * message to the caller. Times are written as local time with an offset and brought back to UTC
 * when read.
 */
#include "data/XmlSchemaValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace quorvin::mox::data {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  std::size_t first = text.find_first_not_of(space);
  // Blank text becomes empty, which the number, boolean and time parsers all reject.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The whole text as a number of type T, or nothing.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
  // from_chars does not take a leading plus, though the schema allows one: "+5" is read as 5. In
  // "+-5" the plus stays, so the text is refused.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The error code catches numbers too large for T, and the end check catches leftovers such as
  // the "a" in "12a".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Digits at text[pos, pos + count) as a number, or -1.
int Digits(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos + count > text.size()) return -1;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string XmlSchemaValues::FormatFloat(float value) {
  // Handled apart because to_chars would write "nan" and "inf", not the schema's spellings.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same float, so
  // 0.1f becomes "0.1".
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

std::optional<float> XmlSchemaValues::ParseFloat(std::string_view text) {
  text = Trim(text);
  if (text == "INF" || text == "+INF") return HUGE_VALF;
  if (text == "-INF") return -HUGE_VALF;
  if (text == "NaN") return std::nanf("");
  // from_chars itself accepts words such as "infinity", so text with these letters must be stopped
  // before it gets there.
  if (text.find_first_of("iInN") != std::string_view::npos) return std::nullopt;  // only the spellings above
  return WholeNumber<float>(text);
}

std::optional<int> XmlSchemaValues::ParseInt(std::string_view text) { return WholeNumber<int>(Trim(text)); }

std::optional<bool> XmlSchemaValues::ParseBool(std::string_view text) {
  text = Trim(text);
  // Case matters: "True" is not accepted.
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

std::string XmlSchemaValues::FormatDateTime(DateTime value) {
  using namespace std::chrono;
  // Written without an offset, so no time zone conversion shifts it, and ParseDateTime takes the
  // digits as they stand.
  if (value == MIN_DATE_TIME) return "0001-01-01T00:00:00";
  // floor rounds towards the past, which keeps the fraction from going negative before 1970: -0.25
  // s splits into -1 s and 750000 microseconds.
  sys_seconds whole = floor<seconds>(value);
  auto micros = static_cast<int>((value - whole).count());
  std::time_t t = static_cast<std::time_t>(whole.time_since_epoch().count());
  std::tm local{};
  localtime_r(&t, &local);
  char text[64];
  int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::string out(text, static_cast<std::size_t>(n));
  if (micros != 0) {
    std::snprintf(text, sizeof text, ".%06d", micros);
    std::string fraction = text;
    // Drops trailing zeros, so ".250000" becomes ".25"; a digit is sure to remain because micros
    // is not 0.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    out += fraction;
  }
  long offset = local.tm_gmtoff / 60;
  // The sign is written separately from the hours, or it would vanish for offsets under an hour:
  // -30 minutes gives "-00:30".
  std::snprintf(text, sizeof text, "%c%02ld:%02ld", offset < 0 ? '-' : '+', std::labs(offset) / 60, std::labs(offset) % 60);
  return out + text;
}

std::optional<DateTime> XmlSchemaValues::ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  text = Trim(text);
  // YYYY-MM-DDThh:mm:ss
  if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  int h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // Digits marks a bad field with -1, and date.ok() refuses days that do not exist, such as 30
  // February.
  if (y < 1 || mo < 0 || d < 0 || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  DateTime result = sys_days{date} + hours{h} + minutes{mi} + seconds{s};
  std::size_t pos = 19;
  if (pos < text.size() && text[pos] == '.') {
    std::size_t digits = 0;
    long micros = 0;
    // Counts every digit but adds up only the first six: ".25" gives 25 with two digits, which the
    // padding below turns into 250000.
    for (++pos; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits)
      if (digits < 6) micros = micros * 10 + (text[pos] - '0');
    if (digits == 0) return std::nullopt;
    for (std::size_t i = digits; i < 6; ++i) micros *= 10;  // finer digits than microseconds are dropped
    result += microseconds{micros};
  }
  std::string_view zone = text.substr(pos);
  // A time without a zone is read as UTC, just like one ending in "Z".
  if (zone.empty() || zone == "Z") return result;
  // Digits returns -1 when the zone is too short, so these calls may come before the size check.
  int zh = Digits(zone, 1, 2), zm = Digits(zone, 4, 2);
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || zh < 0 || zh > 14 || zm < 0 || zm > 59)
    return std::nullopt;
  minutes offset{zh * 60 + zm};
  // The text holds local time, so a positive offset is taken away: 12:00 at +02:00 is 10:00 UTC.
  return zone[0] == '+' ? result - offset : result + offset;
}

}  // namespace quorvin::mox::data
