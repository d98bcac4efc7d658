#pragma once
#include <vector>

#include "toolkit/io/CSVEntry.h"

namespace nimbrel::io {

using CSVRow = std::vector<CSVEntry>;

// A table as rows; every row has the same number of cells.
class CSVFile {
 public:
  explicit CSVFile(std::vector<CSVRow> rows) : m_RawValues(std::move(rows)) {}
  virtual ~CSVFile() = default;

  virtual int LineCount() const { return static_cast<int>(m_RawValues.size()); }
  // Length of the first row; throws std::out_of_range for a table without rows.
  virtual int ColumnCount() const { return static_cast<int>(m_RawValues.at(0).size()); }
  const std::vector<CSVRow>& RawValues() const { return m_RawValues; }

 protected:
  std::vector<CSVRow> m_RawValues;
};

}  // namespace nimbrel::io
