/*
 * Checks conversions between values and their XML text: floats and date-times both ways, integers
 * and booleans by parsing alone. Each expectation names an exact spelling, and text outside the
 * accepted forms must give no value. The date-time cases switch the process's TZ variable through
 * a scoped helper, which puts the old setting back before the next case runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "data/XmlSchemaValues.h"

using namespace quorvin::mox::data;
using namespace std::chrono;

namespace {

TEST(XmlSchemaValues, FloatsInTheShortestFormThatReadsBackTheSameValue) {
  float tenth = 0;
  // Ten additions of 0.1f round to the next float above 1. Six significant digits would print it
  // as 1, so the expected 1.0000001 shows that enough digits are kept to tell the two apart.
  for (int i = 0; i < 10; ++i) tenth += 0.1f;
  struct Case {
    float value;
    const char* text;
  };
  for (Case c : {Case{0.3f, "0.3"}, Case{0.5f, "0.5"}, Case{0, "0"}, Case{1, "1"}, Case{tenth, "1.0000001"}, Case{-2.25f, "-2.25"},
                 Case{1e-7f, "1e-07"}, Case{HUGE_VALF, "INF"}, Case{-HUGE_VALF, "-INF"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(XmlSchemaValues::FormatFloat(c.value), c.text);
    EXPECT_EQ(XmlSchemaValues::ParseFloat(c.text), c.value);
  }
  // NaN compares unequal to itself, so it can't go through the loop's equality check.
  EXPECT_EQ(XmlSchemaValues::FormatFloat(std::nanf("")), "NaN");
  EXPECT_TRUE(std::isnan(*XmlSchemaValues::ParseFloat("NaN")));
  for (const char* bad : {"", "0.3x", "inf", "nan", "1,5"}) EXPECT_FALSE(XmlSchemaValues::ParseFloat(bad)) << bad;
}

TEST(XmlSchemaValues, IntegersAndBooleans) {
  EXPECT_EQ(XmlSchemaValues::ParseInt(" +42 "), 42);
  EXPECT_EQ(XmlSchemaValues::ParseInt("-7"), -7);
  for (const char* bad : {"", "4.0", "12a", "99999999999", "+-1"}) EXPECT_FALSE(XmlSchemaValues::ParseInt(bad)) << bad;
  EXPECT_EQ(XmlSchemaValues::ParseBool("true"), true);
  EXPECT_EQ(XmlSchemaValues::ParseBool("1"), true);
  EXPECT_EQ(XmlSchemaValues::ParseBool("false"), false);
  EXPECT_EQ(XmlSchemaValues::ParseBool("0"), false);
  EXPECT_FALSE(XmlSchemaValues::ParseBool("True"));
}

// Runs with the process's local time zone set to a POSIX zone string.
class InTimeZone {
 public:
  explicit InTimeZone(const char* zone) {
    // The old value is copied before setenv runs, since that call may overwrite the storage getenv
    // points into.
    if (const char* tz = std::getenv("TZ")) m_Old = tz;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~InTimeZone() {
    if (m_Old) setenv("TZ", m_Old->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_Old;
};

const DateTime MAY_FIRST = sys_days{year{2024} / 5 / 1} + hours{12} + minutes{3} + seconds{7} + microseconds{250000};

TEST(XmlSchemaValues, DateTimesAreLocalWithTheirOffsetAndFraction) {
  struct Case {
    const char* zone;
    const char* text;
  };
  // POSIX zone strings count hours west of UTC, so the signs look reversed: XST-2 is two hours
  // ahead and turns 12:03:07 into 14:03:07+02:00, while XST+5:30 is behind and gives
  // 06:33:07-05:30.
  for (Case c : {Case{"XST-2", "2024-05-01T14:03:07.25+02:00"}, Case{"XST+5:30", "2024-05-01T06:33:07.25-05:30"},
                 Case{"UTC0", "2024-05-01T12:03:07.25+00:00"}}) {
    SCOPED_TRACE(c.zone);
    InTimeZone zone(c.zone);
    EXPECT_EQ(XmlSchemaValues::FormatDateTime(MAY_FIRST), c.text);
    EXPECT_EQ(XmlSchemaValues::ParseDateTime(c.text), MAY_FIRST);
  }
  EXPECT_EQ(XmlSchemaValues::FormatDateTime(MAY_FIRST - microseconds{250000}).find('.'), std::string::npos);
}

TEST(XmlSchemaValues, TheNeverSetTimeAndOtherSpellings) {
  EXPECT_EQ(XmlSchemaValues::FormatDateTime(MIN_DATE_TIME), "0001-01-01T00:00:00");
  EXPECT_EQ(XmlSchemaValues::ParseDateTime("0001-01-01T00:00:00"), MIN_DATE_TIME);
  EXPECT_EQ(XmlSchemaValues::ParseDateTime("2024-05-01T12:03:07.25Z"), MAY_FIRST);
  // The extra digit is dropped and not rounded: .2500009 s is 250000.9 microseconds, which
  // rounding would make 250001.
  EXPECT_EQ(XmlSchemaValues::ParseDateTime("2024-05-01T14:03:07.2500009+02:00"), MAY_FIRST);  // finer than a microsecond
  for (const char* bad : {"", "2024-05-01", "2024-02-30T00:00:00", "2024-05-01T24:00:00", "2024-05-01T12:03:07.",
                          "2024-05-01T12:03:07+2:00", "2024-05-01 12:03:07"})
    EXPECT_FALSE(XmlSchemaValues::ParseDateTime(bad)) << bad;
}

}  // namespace
