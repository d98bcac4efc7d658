#pragma once
// What a stand-in SDK was asked, in order: kept in memory for tests and appended as JSON lines
// to <data folder>/<name>.jsonl for players and developers. A file that reaches its size limit
// becomes <name>.1.jsonl (replacing the one before) and a new file starts, so the folder stays small.
#include <cstdint>
#include <string>
#include <string_view>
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
  using Arg = std::pair<std::string, std::string>;
  void FormatLine(const RecordedCall& call);
  void AppendString(std::string_view text);
  void WriteLine();

  std::string m_Name;
  std::uintmax_t m_MaxFileBytes;
  std::vector<RecordedCall> m_Calls;
  // Kept from call to call so that recording a call does not allocate: the line being written,
  // the arguments in key order, and the files of the data folder last written to.
  std::string m_Line;
  std::vector<const Arg*> m_Sorted;
  std::string m_Dir;
  std::string m_Path;
  std::string m_RotatedPath;
};

}  // namespace sdk
