#pragma once
// Key-value preferences kept in one file. Changes live in memory until Flush(), which replaces the
// file atomically (temporary file, fsync, rename, fsync of the folder) and keeps the previous good
// file as a backup. A damaged file is reported with its path and the backup is used instead; a
// damaged file is set aside (".damaged", ".bak.damaged") at the next flush, never rotated over a good one.
// FlushInBackground does the same write on a thread of its own, so a save costs the frame only the
// copy of the text; a kill or power loss during it leaves the previous good file, as with Flush.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileLayer.h"
#include "engine/core/PrefsWriter.h"

namespace engine {

class Prefs final {
 public:
  // Loads path (or its backup). A missing file is an empty store. files outlives the store.
  explicit Prefs(std::string path, FileLayer& files = FileLayer::System());
  // Finishes the background write under way or queued.
  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes to disk; false (and logged) when the write failed, in which case the old file stands.
  bool Flush();
  // The same write, on the store's writer thread; returns at once. A newer one replaces one that has
  // not begun. Failures are logged on the caller's thread at its next call into the store.
  void FlushInBackground();
  // Waits for the background write; logs what failed in it.
  void WaitForWrites();

  // The value of key in the backup file; nothing when the backup is missing, damaged or lacks the key.
  std::optional<std::string> GetBackupString(const std::string& key) const;
  // For a caller that found a value in the main file unusable: the next Flush sets the main file
  // aside instead of making it the backup, so the backup survives.
  void KeepBackup();

  // Every key and its value, as loaded and changed since.
  const std::map<std::string, std::string>& Values() const { return m_Values; }
  const std::string& Path() const { return m_Path; }
  std::string BackupPath() const { return m_Path + ".bak"; }

  // The store the running game uses; set by whoever owns it (the engine).
  static Prefs* Current();
  static void SetCurrent(Prefs* prefs);

  // The file format, exposed for tests and tools: text in, map out; false when damaged.
  static std::string Serialize(const std::map<std::string, std::string>& values);
  static bool Parse(const std::string& text, std::map<std::string, std::string>& out);

 private:
  void Load();
  // The durable write of text (may run on the writer thread); what failed goes to errors.
  bool Write(const std::string& text, std::vector<std::string>& errors);

  std::string m_Path;
  FileLayer& m_Files;
  std::map<std::string, std::string> m_Values;
  bool m_MainDamaged = false;
  bool m_BackupDamaged = false;
  std::unique_ptr<PrefsWriter> m_Writer;  // started by the first background flush
};

}  // namespace engine
