#pragma once
// What a stand-in SDK was asked, in order: kept in memory for tests and appended as JSON lines
// to <data folder>/<name>.jsonl for players and developers. A file that reaches its size limit
// becomes <name>.1.jsonl (replacing the one before) and a new file starts, so the folder stays small.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

struct RecordedCall {
  std::string call;
  std::vector<std::pair<std::string, std::string>> args;
  bool operator==(const RecordedCall&) const = default;
};

class CallRecorder final {
 public:
  static constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

  explicit CallRecorder(std::string name, std::uintmax_t maxFileBytes = MAX_FILE_BYTES)
      : m_Name(std::move(name)), m_MaxFileBytes(maxFileBytes) {}

  void Record(std::string call, std::vector<std::pair<std::string, std::string>> args = {});
  const std::vector<RecordedCall>& Calls() const { return m_Calls; }
  void Clear() { m_Calls.clear(); }
  // The file of the current engine's data folder, or empty when no engine runs.
  std::string FilePath() const;

 private:
  std::string m_Name;
  std::uintmax_t m_MaxFileBytes;
  std::vector<RecordedCall> m_Calls;
};

}  // namespace sdk
