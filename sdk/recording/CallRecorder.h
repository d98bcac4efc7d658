#pragma once
// What a stand-in SDK was asked, in order: kept in memory for tests and appended as JSON lines
// to <data folder>/<name>.jsonl for players and developers.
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
  explicit CallRecorder(std::string name) : m_Name(std::move(name)) {}

  void Record(std::string call, std::vector<std::pair<std::string, std::string>> args = {});
  const std::vector<RecordedCall>& Calls() const { return m_Calls; }
  void Clear() { m_Calls.clear(); }
  // The file of the current engine's data folder, or empty when no engine runs.
  std::string FilePath() const;

 private:
  std::string m_Name;
  std::vector<RecordedCall> m_Calls;
};

}  // namespace sdk
