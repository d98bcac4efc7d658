/*
 * Checks the semicolon-separated parser at two levels: raw rows of cells, and a table looked up by
 * line and column header. The cases fix how white space, blank lines, empty cells and repeated
 * headers are treated, and which exception each kind of bad input raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/io/CSVParser.h"

using namespace nimbrel::io;

namespace {
// Reduces the parsed cells to plain strings, so that whole results can be compared at once.
std::vector<std::vector<std::string>> Cells(std::string_view text) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : CSVParser::RawParseCSVString(text)) {
    out.emplace_back();
    for (const auto& c : row) out.back().push_back(c.StringValue);
  }
  return out;
}
using Rows = std::vector<std::vector<std::string>>;
}  // namespace

TEST(CSVParserTest, RawRows) {
  struct Case {
    const char* name;
    std::string text;
    Rows expected;
  };
  // A line is trimmed before it is split, so \" a ; b \" becomes \"a \" and \" b\". Trimming knows
  // Unicode spaces too: c2 a0 is the no-break space and e3 80 80 the ideographic space. The
  // literal is broken after \\xa0 because the letter a that follows would otherwise be read as
  // another hex digit.
  const std::vector<Case> cases = {
      {"crlf", "a;b\r\nc;d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"blank lines skipped", "a;b\n\n   \t\nc;d", {{"a", "b"}, {"c", "d"}}},
      {"empty middle cell", "a;;b", {{"a", "", "b"}}},
      {"trailing separator", "a;b;", {{"a", "b", ""}}},
      {"line trimmed, cells not", " a ; b ", {{"a ", " b"}}},
      {"quotes are plain", "x;\"y;z\"", {{"x", "\"y", "z\""}}},
      {"lone CR is no line end", "a;b\rc;d", {{"a", "b\rc", "d"}}},
      {"no-break space trimmed at ends", "\xc2\xa0" "a;b\xe3\x80\x80", {{"a", "b"}}},
      {"no-break space kept inside", "a\xc2\xa0?;b", {{"a\xc2\xa0?", "b"}}},
      {"empty", "", {}},
      {"white space only", " \r\n\t\n", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Cells(c.text), c.expected) << c.name;
}

TEST(CSVParserTest, InconsistentRowNamesItsPhysicalLine) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"a;b;c;d;e;f;g\n1;2;3;4;5;6;7\n\n\nx;1;2;3;4;5\n", "Line 5 has an inconsistent number of arguments (expected 7 got 6)"},
      {"a;b\n\nc;d;e", "Line 3 has an inconsistent number of arguments (expected 2 got 3)"},
  };
  for (const auto& c : cases) {
    try {
      CSVParser::RawParseCSVString(c.text);
      ADD_FAILURE() << "no error for " << c.text;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(CSVParserTest, KeyedTable) {
  // The last line ends in a separator, which gives it an empty third cell and so the same width as
  // the header.
  auto table = CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;ENG;FRA\nUI/Hello;Hello;Bonjour\nUI/Bye;Bye;\n");
  EXPECT_EQ(table.LineCount(), 2);
  EXPECT_EQ(table.ColumnCount(), 2);
  EXPECT_EQ(table.GetColumnHeaders(), (std::vector<std::string>{"ENG", "FRA"}));
  EXPECT_EQ(table.GetLineHeaders(), (std::vector<std::string>{"UI/Hello", "UI/Bye"}));
  EXPECT_EQ(table.Item("UI/Hello", "FRA").StringValue, "Bonjour");
  EXPECT_EQ(table.Item("UI/Bye", "FRA").StringValue, "");
  // The raw rows include the header row, which LineCount leaves out: 3 against 2.
  EXPECT_EQ(table.RawValues().size(), 3u);
  EXPECT_THROW(table.Item("UI/Missing", "ENG"), std::out_of_range);
  EXPECT_THROW(table.Item("UI/Hello", "GER"), std::out_of_range);
}

TEST(CSVParserTest, KeyedTableFailures) {
  // Text of white space alone yields no rows, and so no header row to build the table from.
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineAndColumnHeaders("  \n"), std::out_of_range);
  // Line headers have to be unique, unlike the column headers below.
  EXPECT_THROW(CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;ENG\nA;1\nA;2"), std::invalid_argument);
  // A repeated column header is no error: the later column wins, the header list keeps both.
  auto t = CSVParser::ParseCSVFileWithLineAndColumnHeaders("ID;ENG;ENG\nA;first;second");
  EXPECT_EQ(t.Item("A", "ENG").StringValue, "second");
  EXPECT_EQ(t.GetColumnHeaders(), (std::vector<std::string>{"ENG", "ENG"}));
  EXPECT_THROW(CSVFile({}).ColumnCount(), std::out_of_range);
}
