#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/io/CSVFileWithLineAndColumnHeaders.h"

namespace nimbrel::io {

// Reads semicolon tables: no quoting, no escapes. Failures propagate to the caller:
// an inconsistent row throws std::runtime_error with the line number, a table without a header
// row std::out_of_range, a repeated line header std::invalid_argument.
class CSVParser final {
 public:
  static CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeaders(std::string_view text);
  // Reads a UTF-8 file; throws std::runtime_error naming it when it cannot be read.
  static CSVFileWithLineAndColumnHeaders ParseCSVFileWithLineAndColumnHeadersFromFile(const std::string& path);

  // Rows as read. Public so tools and tests can see the raw view.
  static std::vector<CSVRow> RawParseCSVString(std::string_view data);
};

// Unicode white space at the ends of UTF-8 text (space, tabs, line ends, no-break and other spaces).
std::string_view TrimUnicodeWhiteSpace(std::string_view text, bool start, bool end);

}  // namespace nimbrel::io
