/*
 * Keeps string preferences in an in-memory map and moves them to and from a checksummed text file
 * with a backup beside it. Construction loads the main file, or the backup when the main one is
 * missing or does not parse; later reads and changes touch the map alone until a flush. Both kinds
 * of flush serialize the map on the calling thread and go through the same Write, directly or on
 * the writer thread. The damage flags are shared with that thread, so code here waits for the
 * writer before touching them or the files.
 */
#include "engine/core/Prefs.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/FileLayer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

Prefs* g_Current = nullptr;
constexpr const char* Magic = "MOXPREFS 1\n";

// Bitwise CRC-32 with the reflected polynomial. The term 0u - (crc & 1u) is all ones when the low
// bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xffffffffu;
  for (char ch : data) {
    crc ^= static_cast<unsigned char>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A failed move loses no data (the file stays where it was) but leaves the backup out of date: say so.
void Move(FileLayer& files, const std::string& from, const std::string& to, std::vector<std::string>& errors) {
  if (!files.Rename(from, to)) errors.push_back("[Prefs] cannot move " + from + " to " + to + ": " + std::strerror(errno));
}

void LogAll(const std::vector<std::string>& errors) {
  for (const std::string& e : errors) Log::Error(e);
}

}  // namespace

// Layout: magic line, then per entry "<key length> <value length>\n<key><value>\n", then
// "END <entry count> <crc32 of everything before END>\n". Lengths make any byte safe in keys and
// values; the trailer catches a torn or edited file.
std::string Prefs::Serialize(const std::map<std::string, std::string>& values) {
  // A store holding only key "a" with value "10" gives the entry "1 2\na10\n" after the magic
  // line, then "END 1 " and the checksum.
  std::string body = Magic;
  for (const auto& [k, v] : values) {
    body += std::to_string(k.size()) + " " + std::to_string(v.size()) + "\n";
    body += k;
    body += v;
    body += "\n";
  }
  char trailer[64];
  std::snprintf(trailer, sizeof trailer, "END %zu %08x\n", values.size(), static_cast<unsigned>(Crc32(body)));
  return body + trailer;
}

// Fills a local map and moves it to out only once the trailer checks out, so a failed parse leaves
// out untouched. Load relies on this when it tries the backup after the main file.
bool Prefs::Parse(const std::string& text, std::map<std::string, std::string>& out) {
  std::size_t magicLen = std::strlen(Magic);
  if (text.compare(0, magicLen, Magic) != 0) return false;
  std::map<std::string, std::string> values;
  std::size_t pos = magicLen;
  while (pos < text.size()) {
    // An entry starts with a digit, so "END " at an entry boundary can only be the trailer. Keys
    // and values containing that text are skipped by length and never tested here.
    if (text.compare(pos, 4, "END ") == 0) {
      std::size_t count = 0;
      unsigned crc = 0;
      if (std::sscanf(text.c_str() + pos, "END %zu %8x", &count, &crc) != 2) return false;
      std::string expected = text.substr(pos);
      char trailer[64];
      // sscanf tolerates extra spaces, missing zeros and trailing text. Printing the numbers again
      // and comparing to the end of the file accepts just the exact form Serialize writes.
      std::snprintf(trailer, sizeof trailer, "END %zu %08x\n", count, crc);
      if (expected != trailer) return false;
      if (count != values.size() || crc != Crc32(text.substr(0, pos))) return false;
      out = std::move(values);
      return true;
    }
    std::size_t eol = text.find('\n', pos);
    if (eol == std::string::npos) return false;
    unsigned long long klen = 0, vlen = 0;
    if (std::sscanf(text.c_str() + pos, "%llu %llu", &klen, &vlen) != 2) return false;
    pos = eol + 1;
    // Each length is checked against the file size first, so the sum that follows cannot wrap
    // around on a huge number. The extra 1 is the newline closing the entry.
    if (klen > text.size() || vlen > text.size() || pos + klen + vlen + 1 > text.size()) return false;
    std::string key = text.substr(pos, klen);
    std::string value = text.substr(pos + klen, vlen);
    pos += klen + vlen;
    if (text[pos] != '\n') return false;
    ++pos;
    values[std::move(key)] = std::move(value);
  }
  return false;  // no trailer: the write was cut short
}

Prefs::Prefs(std::string path, FileLayer& files) : m_Path(std::move(path)), m_Files(files) { Load(); }

// Collects the last errors while the writer still exists. m_Writer is declared last and so
// destroyed first, which joins its thread before the members Write uses go away.
Prefs::~Prefs() {
  if (!m_Writer) return;
  m_Writer->Wait();
  LogAll(m_Writer->TakeErrors());
}

// A missing main file is not reported, but the backup is still tried: a stop between the two
// renames in Write leaves exactly that state.
void Prefs::Load() {
  std::string text;
  bool mainExists = m_Files.Read(m_Path, text);
  if (mainExists && Parse(text, m_Values)) return;
  if (mainExists) {
    m_MainDamaged = true;
    Log::Error("[Prefs] damaged preferences file " + m_Path + ", trying the backup " + BackupPath());
  }
  std::string backup;
  if (m_Files.Read(BackupPath(), backup)) {
    if (Parse(backup, m_Values)) {
      if (mainExists) Log::Error("[Prefs] restored preferences from backup " + BackupPath());
      return;
    }
    m_BackupDamaged = true;
    Log::Error("[Prefs] damaged backup preferences file " + BackupPath() + ", set aside at the next save");
  }
  m_Values.clear();
}

std::optional<std::string> Prefs::GetBackupString(const std::string& key) const {
  // A write under way renames the backup, so reading waits until the files are settled.
  if (m_Writer) m_Writer->Wait();
  std::string text;
  std::map<std::string, std::string> values;
  if (!m_Files.Read(BackupPath(), text) || !Parse(text, values)) return std::nullopt;
  auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  return it->second;
}

bool Prefs::HasKey(const std::string& key) const { return m_Values.count(key) != 0; }

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = m_Values.find(key);
  return it == m_Values.end() ? fallback : it->second;
}

void Prefs::SetString(const std::string& key, std::string value) { m_Values[key] = std::move(value); }
void Prefs::DeleteKey(const std::string& key) { m_Values.erase(key); }
void Prefs::DeleteAll() { m_Values.clear(); }

// Waiting first keeps two writes from sharing the temporary file and the damage flags, and keeps
// an older queued text from landing over this one.
bool Prefs::Flush() {
  WaitForWrites();
  std::vector<std::string> errors;
  bool written = Write(Serialize(m_Values), errors);
  LogAll(errors);
  return written;
}

void Prefs::FlushInBackground() {
  if (!m_Writer)
    m_Writer = std::make_unique<PrefsWriter>([this](const std::string& text, std::vector<std::string>& errors) { Write(text, errors); });
  // Failures of earlier background writes are logged here, on the caller's thread. The writer gets
  // a finished text, so it never reads m_Values while the game changes it.
  LogAll(m_Writer->TakeErrors());
  m_Writer->Submit(Serialize(m_Values));
}

void Prefs::WaitForWrites() {
  if (!m_Writer) return;
  m_Writer->Wait();
  LogAll(m_Writer->TakeErrors());
}

void Prefs::KeepBackup() {
  // A write still running would also clear the flag when it succeeds, losing the request.
  WaitForWrites();  // the writer thread reads the flag
  m_MainDamaged = true;
}

// Runs on the caller's thread or the writer's, so it reports through errors instead of logging.
// The existing files are not moved until the new text is completely written to the temporary file.
bool Prefs::Write(const std::string& text, std::vector<std::string>& errors) {
  const std::string folder = std::filesystem::path(m_Path).parent_path().string();
  m_Files.CreateFolders(folder);
  const std::string tmp = m_Path + ".tmp";
  if (!m_Files.WriteDurably(tmp, text)) {
    // The message is built before Remove, which could change errno.
    errors.push_back("[Prefs] failed writing " + tmp + ": " + std::strerror(errno));
    m_Files.Remove(tmp);
    return false;
  }
  // The good main file becomes the backup; a damaged one is set aside so it never replaces a good backup.
  if (m_BackupDamaged && m_Files.Exists(BackupPath())) Move(m_Files, BackupPath(), BackupPath() + ".damaged", errors);
  m_BackupDamaged = false;
  // Until the next rename succeeds there is no main file under its own name; after a good one was
  // moved, Load finds it as the backup.
  if (m_Files.Exists(m_Path)) Move(m_Files, m_Path, m_MainDamaged ? m_Path + ".damaged" : BackupPath(), errors);
  if (!m_Files.Rename(tmp, m_Path)) {
    errors.push_back("[Prefs] cannot replace " + m_Path + ": " + std::strerror(errno));
    return false;
  }
  m_MainDamaged = false;
  m_Files.SyncFolder(folder);
  return true;
}

Prefs* Prefs::Current() { return g_Current; }
void Prefs::SetCurrent(Prefs* prefs) { g_Current = prefs; }

}  // namespace engine
