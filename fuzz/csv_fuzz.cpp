// The semicolon table reader must either return a consistent table or throw one of its documented errors.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "toolkit/io/CSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    auto table = nimbrel::io::CSVParser::ParseCSVFileWithLineAndColumnHeaders(text);
    std::size_t width = table.RawValues().at(0).size();
    for (const auto& row : table.RawValues())
      if (row.size() != width) std::abort();
    for (const auto& line : table.GetLineHeaders())
      for (const auto& column : table.GetColumnHeaders()) (void)table.Item(line, column);
  } catch (const std::runtime_error&) {
  } catch (const std::logic_error&) {
  }
  return 0;
}
