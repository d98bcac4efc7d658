#pragma once
// Content that cannot be used: every problem found, each naming the file, the entry and the field.
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvin::mox::data {

class ContentError final : public std::runtime_error {
 public:
  explicit ContentError(std::vector<std::string> errors);
  const std::vector<std::string>& Errors() const { return m_Errors; }

 private:
  std::vector<std::string> m_Errors;
};

}  // namespace quorvin::mox::data
