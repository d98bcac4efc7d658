#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/io/CSVFile.h"

namespace nimbrel::io {

// A table keyed by its first row (column headers) and first column (line headers).
class CSVFileWithLineAndColumnHeaders final : public CSVFile {
 public:
  using Line = std::unordered_map<std::string, CSVEntry>;

  CSVFileWithLineAndColumnHeaders(std::vector<CSVRow> rows, std::unordered_map<std::string, Line> values)
      : CSVFile(std::move(rows)), m_Values(std::move(values)) {}

  int LineCount() const override { return CSVFile::LineCount() - 1; }
  int ColumnCount() const override { return CSVFile::ColumnCount() - 1; }

  // Throws std::out_of_range when the line or the column is missing.
  const CSVEntry& Item(const std::string& lineName, const std::string& columnName) const {
    return m_Values.at(lineName).at(columnName);
  }
  const CSVEntry& operator()(const std::string& lineName, const std::string& columnName) const {
    return Item(lineName, columnName);
  }
  std::vector<std::string> GetLineHeaders() const;
  std::vector<std::string> GetColumnHeaders() const;

 private:
  std::unordered_map<std::string, Line> m_Values;
};

}  // namespace nimbrel::io
