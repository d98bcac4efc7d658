/*
 * Filters errors through a process-wide set of keys, so that a message is logged just when its key
 * is new.
 */
#include "engine/render/detail/Report.h"

#include <set>

#include "engine/core/Log.h"

namespace engine::detail {

namespace {
// The transparent std::less<> lets contains take a string_view without building a string.
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  return reported;
}
}  // namespace

void ReportOnce(std::string_view key, std::string_view message) {
  if (Reported().contains(key)) return;
  Reported().emplace(key);
  Log::Error(message);
}

void ForgetReports() { Reported().clear(); }

}  // namespace engine::detail
