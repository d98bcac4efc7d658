/*
 * Joins the problems into one what() text, a line each, without a trailing newline.
 */
#include "data/ContentError.h"

namespace quorvin::mox::data {

namespace {
std::string OneALine(const std::vector<std::string>& errors) {
  std::string text;
  for (const std::string& e : errors) text += (text.empty() ? "" : "\n") + e;
  return text;
}
}  // namespace

// The base is initialised first, so OneALine reads the list before it is moved.
ContentError::ContentError(std::vector<std::string> errors)
    : std::runtime_error(OneALine(errors)), m_Errors(std::move(errors)) {}

}  // namespace quorvin::mox::data
