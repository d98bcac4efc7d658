#pragma once
// Key-value preferences kept in one file. Changes live in memory until Flush(), which replaces the
// file atomically (temporary file, fsync, rename, fsync of the folder) and keeps the previous good
// file as a backup. A damaged file is reported with its path and the backup is used instead; a
// damaged file is set aside (".damaged", ".bak.damaged") at the next flush, never rotated over a good one.
#include <map>
#include <optional>
#include <string>

#include "engine/core/FileLayer.h"

namespace engine {

class Prefs final {
 public:
  // Loads path (or its backup). A missing file is an empty store. files outlives the store.
  explicit Prefs(std::string path, FileLayer& files = FileLayer::System());

  bool HasKey(const std::string& key) const;
  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetString(const std::string& key, std::string value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // Writes to disk; false (and logged) when the write failed, in which case the old file stands.
  bool Flush();

  // The value of key in the backup file; nothing when the backup is missing, damaged or lacks the key.
  std::optional<std::string> GetBackupString(const std::string& key) const;
  // For a caller that found a value in the main file unusable: the next Flush sets the main file
  // aside instead of making it the backup, so the backup survives.
  void KeepBackup() { m_MainDamaged = true; }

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

  std::string m_Path;
  FileLayer& m_Files;
  std::map<std::string, std::string> m_Values;
  bool m_MainDamaged = false;
  bool m_BackupDamaged = false;
};

}  // namespace engine
