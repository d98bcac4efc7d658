#pragma once
// What a stand-in SDK was asked, in order: the latest calls kept in memory for tests, every call
// counted and digested for runs to compare, and appended as JSON lines to <data folder>/<name>.jsonl
// for players and developers. A file that reaches its size limit becomes <name>.1.jsonl (replacing
// the one before) and a new file starts, so the folder stays small. The memory is taken once: a
// call that fits its slot allocates nothing.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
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
  static constexpr std::size_t KEPT_CALLS = 512;  // in memory; older ones live on in the file and the digest
  static constexpr std::size_t SLOT_ARGS = 4;     // arguments a slot has room for from the start

  using ArgView = std::pair<std::string_view, std::string_view>;

  explicit CallRecorder(std::string name, std::uintmax_t maxFileBytes = MAX_FILE_BYTES);

  void Record(std::string_view call, std::initializer_list<ArgView> args = {});
  void Record(std::string_view call, std::span<const ArgView> args);
  // The latest KEPT_CALLS calls since Clear, the latest last.
  const std::vector<RecordedCall>& Calls() const { return m_Calls; }
  // Every call since Clear: how many, and the FNV-1a digest of their text (each call's name and each
  // argument's key and value ended by 0x1f, a newline after each call).
  std::size_t Count() const { return m_Count; }
  std::uint64_t Digest() const { return m_Digest; }
  void Clear();
  // The file of the current engine's data folder, or empty when no engine runs.
  std::string FilePath() const;

 private:
  using Arg = std::pair<std::string, std::string>;
  // The slot of the next call: a free one, or once KEPT_CALLS are kept, the oldest's.
  RecordedCall& NextSlot();
  void FormatLine(const RecordedCall& call);
  void AppendString(std::string_view text);
  void WriteLine();

  std::string m_Name;
  std::uintmax_t m_MaxFileBytes;
  std::vector<RecordedCall> m_Calls;
  std::vector<RecordedCall> m_Free;  // slots not in use, with their room
  std::size_t m_Count = 0;
  std::uint64_t m_Digest;
  // Kept from call to call so that recording a call does not allocate: the line being written,
  // the arguments in key order, and the files of the data folder last written to.
  std::string m_Line;
  std::vector<const Arg*> m_Sorted;
  std::string m_Dir;
  std::string m_Path;
  std::string m_RotatedPath;
};

}  // namespace sdk
