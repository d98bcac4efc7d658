/*
 * Turns semicolon-separated text into rows of cells, and those into a table looked up by line and
 * column name. Raw parsing trims and splits the text, skips blank lines and insists on equal row
 * widths. The keyed parse relies on that equality when it pairs cells with the header row.
 * Problems with the input are reported by exceptions.
 */
#include "toolkit/io/CSVParser.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nimbrel::io {

namespace {

// The range 0x09 to 0x0d includes the carriage return, so trimming a line also removes the one
// left by a CRLF ending.
bool IsWhiteSpace(char32_t c) {
  if (c == ' ' || (c >= 0x09 && c <= 0x0d) || c == 0x85 || c == 0xa0 || c == 0x1680) return true;
  if (c >= 0x2000 && c <= 0x200a) return true;
  return c == 0x2028 || c == 0x2029 || c == 0x202f || c == 0x205f || c == 0x3000;
}

// Length in bytes of the UTF-8 sequence that starts with this byte (1 for anything malformed).
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xe) return 3;
  if ((lead >> 3) == 0x1e) return 4;
  return 1;
}

// Expects one to four bytes and joins their payload bits. For example, E3 80 80 gives 3 << 12 =
// 0x3000, the ideographic space.
char32_t Decode(std::string_view s) {
  auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  switch (s.size()) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1fu) << 6) | (b(1) & 0x3fu);
    case 3: return ((b(0) & 0x0fu) << 12) | ((b(1) & 0x3fu) << 6) | (b(2) & 0x3fu);
    default: return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3fu) << 12) | ((b(2) & 0x3fu) << 6) | (b(3) & 0x3fu);
  }
}

}  // namespace

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view TrimUnicodeWhiteSpace(std::string_view text, bool start, bool end) {
  if (start) {
    while (!text.empty()) {
      // The cap matters when the text ends in the middle of a sequence: remove_prefix must not go
      // past the end.
      std::size_t n = std::min(SequenceLength(static_cast<unsigned char>(text[0])), text.size());
      if (!IsWhiteSpace(Decode(text.substr(0, n)))) break;
      text.remove_prefix(n);
    }
  }
  if (end) {
    while (!text.empty()) {
      // Walk back over continuation bytes to the lead byte of the last character.
      std::size_t i = text.size() - 1;
      while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xc0) == 0x80 && text.size() - i < 4) --i;
      if (!IsWhiteSpace(Decode(text.substr(i)))) break;
      text.remove_suffix(text.size() - i);
    }
  }
  return text;
}

std::vector<CSVRow> CSVParser::RawParseCSVString(std::string_view data) {
  std::vector<CSVRow> rows;
  // Only the end is trimmed here. Leading blank lines stay, so the line numbers in error messages
  // match the source text.
  data = TrimUnicodeWhiteSpace(data, false, true);
  if (data.empty()) return rows;
  std::size_t expected = 0;
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= data.size()) {
    std::size_t eol = data.find('\n', pos);
    std::string_view line = data.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
    // After the last line the position moves past the size, which ends the loop.
    pos = eol == std::string_view::npos ? data.size() + 1 : eol + 1;
    ++lineNumber;
    // Trimming works on the line, not on cells: \" a ; b \" yields \"a \" and \" b\".
    line = TrimUnicodeWhiteSpace(line, true, true);
    if (line.empty()) continue;
    CSVRow row;
    std::size_t cellStart = 0;
    for (;;) {
      std::size_t sep = line.find(';', cellStart);
      // Empty cells are kept: \"a;;b\" gives three cells and \"a;\" gives two.
      row.push_back({std::string(line.substr(cellStart, sep == std::string_view::npos ? std::string_view::npos : sep - cellStart))});
      if (sep == std::string_view::npos) break;
      cellStart = sep + 1;
    }
    if (rows.empty()) {
      expected = row.size();
    } else if (row.size() != expected) {
      throw std::runtime_error("Line " + std::to_string(lineNumber) + " has an inconsistent number of arguments (expected " +
                               std::to_string(expected) + " got " + std::to_string(row.size()) + ")");
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

CSVFileWithLineAndColumnHeaders CSVParser::ParseCSVFileWithLineAndColumnHeaders(std::string_view text) {
  std::vector<CSVRow> rows = RawParseCSVString(text);
  if (rows.empty()) throw std::out_of_range("the table has no header row");
  const CSVRow& header = rows[0];
  std::unordered_map<std::string, CSVFileWithLineAndColumnHeaders::Line> values;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    CSVFileWithLineAndColumnHeaders::Line line;
    // The corner cell is skipped, and a repeated column header keeps the later cell.
    for (std::size_t j = 1; j < header.size(); ++j) line[header[j].StringValue] = rows[i][j];
    const std::string& key = rows[i][0].StringValue;
    if (!values.emplace(key, std::move(line)).second)
      throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
  }
  // The rows are moved only now, because header and key above refer into them.
  return CSVFileWithLineAndColumnHeaders(std::move(rows), std::move(values));
}

CSVFileWithLineAndColumnHeaders CSVParser::ParseCSVFileWithLineAndColumnHeadersFromFile(const std::string& path) {
  // Binary mode leaves line endings untouched for the parser to trim.
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ParseCSVFileWithLineAndColumnHeaders(ss.str());
}

}  // namespace nimbrel::io
