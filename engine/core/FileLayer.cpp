/*
 * Carries out the file operations with POSIX calls, streams and std::filesystem, behind one shared
 * instance that holds no state. Some operations report failure through their result, while folder
 * creation, removal and syncing drop it. A caller replaces a file durably by chaining them:
 * WriteDurably to a second path, Rename over the target, then SyncFolder so that the new name is
 * on storage too.
 */
#include "engine/core/FileLayer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

class SystemFiles final : public FileLayer {
 public:
  bool Read(const std::string& path, std::string& out) override {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
  }

  bool WriteDurably(const std::string& path, const std::string& data) override {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // close may change errno, so the value left by a failed write or fsync is kept for the caller.
    int saved = errno;
    ::close(fd);
    errno = saved;
    return ok;
  }

  bool Exists(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
  }

  bool Rename(const std::string& from, const std::string& to) override { return std::rename(from.c_str(), to.c_str()) == 0; }

  void Remove(const std::string& path) override {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }

  void CreateFolders(const std::string& folder) override {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  }

  void SyncFolder(const std::string& folder) override {
    // An empty folder stands for the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }

 private:
  static bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::write(fd, data.data() + done, data.size() - done);
      if (n < 0) {
        // A signal arrived before any byte was written, so the same range is tried again.
        if (errno == EINTR) continue;
        return false;
      }
      // write may take fewer bytes than asked: if 4 of 10 went out, the next round starts at
      // offset 4 with 6 left.
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
};

}  // namespace

FileLayer& FileLayer::System() {
  static SystemFiles files;
  return files;
}

}  // namespace engine
