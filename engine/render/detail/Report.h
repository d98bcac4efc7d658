#pragma once
// Errors about a file are logged once per file, so a broken picture drawn every frame does not flood the log.
#include <string>
#include <string_view>

namespace engine::detail {

// Logs `message` as an error the first time `key` is reported; later reports of the same key are dropped.
void ReportOnce(std::string_view key, std::string_view message);
// Forgets what was reported (tests).
void ForgetReports();

}  // namespace engine::detail
