/*
 * Lists the headers in table order, which the unordered lookup map does not keep. Both loops start
 * at 1 because the corner cell names neither a line nor a column.
 */
#include "toolkit/io/CSVFileWithLineAndColumnHeaders.h"

namespace nimbrel::io {

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetLineHeaders() const {
  std::vector<std::string> out;
  for (std::size_t i = 1; i < m_RawValues.size(); ++i) out.push_back(m_RawValues[i].at(0).StringValue);
  return out;
}

std::vector<std::string> CSVFileWithLineAndColumnHeaders::GetColumnHeaders() const {
  std::vector<std::string> out;
  const CSVRow& header = m_RawValues.at(0);
  for (std::size_t j = 1; j < header.size(); ++j) out.push_back(header[j].StringValue);
  return out;
}

}  // namespace nimbrel::io
