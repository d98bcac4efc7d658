/*
 * Each Record fills a slot in memory, extends the running digest and, while an engine runs,
 * formats the call as one JSON line and appends it to the file. The slots circulate between m_Free
 * and m_Calls, which together hold KEPT_CALLS of them. The line, the sorted arguments and the
 * paths are members reused by the next call, so calls to one recorder must not overlap. Trouble
 * with the file is not reported: the call is still in memory, counted and digested.
 */
#include "sdk/recording/CallRecorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "sdk/recording/Fnv1a.h"

namespace sdk {

std::string CallRecorder::FilePath() const {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return {};
  return (std::filesystem::path(e->DataDir()) / (m_Name + ".jsonl")).string();
}

CallRecorder::CallRecorder(std::string name, std::uintmax_t maxFileBytes)
    : m_Name(std::move(name)), m_MaxFileBytes(maxFileBytes), m_Digest(FNV1A_START) {
  // NextSlot never lets m_Calls grow past this, so its storage stays where it is.
  m_Calls.reserve(KEPT_CALLS);
  m_Free.resize(KEPT_CALLS);
  for (RecordedCall& slot : m_Free) slot.args.reserve(SLOT_ARGS);
}

void CallRecorder::Clear() {
  // Moved rather than destroyed, so the strings and argument lists keep their room for later
  // calls.
  for (RecordedCall& slot : m_Calls) m_Free.push_back(std::move(slot));
  m_Calls.clear();
  m_Count = 0;
  m_Digest = FNV1A_START;
}

RecordedCall& CallRecorder::NextSlot() {
  if (m_Calls.size() == KEPT_CALLS) {
    // Brings the oldest slot to the back for reuse: a, b, c becomes b, c, a, and a is overwritten.
    // The slot still holds its old call, so Record must set every part of it.
    std::rotate(m_Calls.begin(), m_Calls.begin() + 1, m_Calls.end());
    return m_Calls.back();
  }
  m_Calls.push_back(std::move(m_Free.back()));
  m_Free.pop_back();
  return m_Calls.back();
}

void CallRecorder::Record(std::string_view call, std::initializer_list<ArgView> args) {
  Record(call, std::span<const ArgView>(args.begin(), args.size()));
}

void CallRecorder::Record(std::string_view call, std::span<const ArgView> args) {
  RecordedCall& slot = NextSlot();
  slot.call.assign(call);
  slot.args.resize(args.size());
  constexpr std::string_view End = "\x1f";
  // The end mark keeps neighbouring texts apart: without it, key "ab" with value "c" would digest
  // like "a" with "bc".
  m_Digest = Fnv1a(End, Fnv1a(call, m_Digest));
  for (std::size_t i = 0; i < args.size(); ++i) {
    slot.args[i].first.assign(args[i].first);
    slot.args[i].second.assign(args[i].second);
    m_Digest = Fnv1a(End, Fnv1a(args[i].second, Fnv1a(End, Fnv1a(args[i].first, m_Digest))));
  }
  m_Digest = Fnv1a("\n", m_Digest);
  ++m_Count;
  if (!engine::Engine::Current()) return;
  FormatLine(slot);
  WriteLine();
}

// {"args":{...},"call":"..."}: a JSON object's members in key order, a repeated key once with
// its last value, no spaces.
void CallRecorder::FormatLine(const RecordedCall& call) {
  m_Sorted.clear();
  for (const Arg& arg : call.args) m_Sorted.push_back(&arg);
  // Equal keys stay in call order (the arguments are contiguous), so the last of them wins.
  std::sort(m_Sorted.begin(), m_Sorted.end(),
            [](const Arg* x, const Arg* y) { return x->first != y->first ? x->first < y->first : x < y; });
  m_Line = "{\"args\":{";
  bool first = true;
  for (std::size_t i = 0; i < m_Sorted.size(); ++i) {
    // Skips all but the last of equal keys: a=1, b=2, a=3 sorts to a=1, a=3, b=2 and is written as
    // {"a":"3","b":"2"}.
    if (i + 1 < m_Sorted.size() && m_Sorted[i + 1]->first == m_Sorted[i]->first) continue;
    if (!first) m_Line += ',';
    first = false;
    AppendString(m_Sorted[i]->first);
    m_Line += ':';
    AppendString(m_Sorted[i]->second);
  }
  m_Line += "},\"call\":";
  AppendString(call.call);
  m_Line += "}\n";
}

// A JSON string, escaped as nlohmann's serializer does with UTF-8 kept as it is. Text beyond
// ASCII goes through the serializer itself, which also replaces invalid UTF-8.
void CallRecorder::AppendString(std::string_view text) {
  // char may be signed, so bytes from 0x80 up would compare as negative without the cast.
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    m_Line += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  m_Line += '"';
  for (char c : text) {
    switch (c) {
      case '"': m_Line += "\\\""; break;
      case '\\': m_Line += "\\\\"; break;
      case '\b': m_Line += "\\b"; break;
      case '\f': m_Line += "\\f"; break;
      case '\n': m_Line += "\\n"; break;
      case '\r': m_Line += "\\r"; break;
      case '\t': m_Line += "\\t"; break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[7];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          m_Line += escaped;
        } else {
          m_Line += c;
        }
    }
  }
  m_Line += '"';
}

// Appends the line to the current engine's file, which rotates first when it has reached its limit.
void CallRecorder::WriteLine() {
  const std::string& dir = engine::Engine::Current()->DataDir();
  // The paths are worked out again only when the data folder changes, as when another engine has
  // become current.
  if (dir != m_Dir || m_Path.empty()) {
    m_Dir = dir;
    m_Path = FilePath();
    m_RotatedPath = std::filesystem::path(m_Path).replace_extension(".1.jsonl").string();
  }
  const auto open = [this] { return ::open(m_Path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666); };
  int fd = open();
  if (fd < 0) return;
  struct stat status {};
  // The size is checked before writing, so the line that crosses the limit still goes in whole and
  // the next call rotates. If fstat fails, the line is appended without rotating.
  if (::fstat(fd, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) >= m_MaxFileBytes) {
    ::close(fd);
    ::rename(m_Path.c_str(), m_RotatedPath.c_str());
    if ((fd = open()) < 0) return;
  }
  for (std::size_t written = 0; written < m_Line.size();) {
    // write may take only part of the line, so the loop goes on from the first byte not yet
    // written.
    const ssize_t n = ::write(fd, m_Line.data() + written, m_Line.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace sdk
