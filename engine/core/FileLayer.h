#pragma once
// The file operations of the preferences store, so that a test can put in a layer that loses what
// was not yet made durable. System() is the operating system's: POSIX files and renames.
#include <string>

namespace engine {

class FileLayer {
 public:
  virtual ~FileLayer() = default;

  // The whole file; false when it cannot be read.
  virtual bool Read(const std::string& path, std::string& out) = 0;
  // Creates or replaces path with data and waits until the data is on storage (fsync); false, with
  // errno set, on failure.
  virtual bool WriteDurably(const std::string& path, const std::string& data) = 0;
  virtual bool Exists(const std::string& path) = 0;
  // False, with errno set, on failure.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  virtual void CreateFolders(const std::string& folder) = 0;
  // Makes the folder's entries (created and renamed files) durable.
  virtual void SyncFolder(const std::string& folder) = 0;

  static FileLayer& System();
};

}  // namespace engine
