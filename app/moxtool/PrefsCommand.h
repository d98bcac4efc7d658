#pragma once
// `moxtool prefs get|set|delete`: the player's key-value preferences, in the file the game keeps
// them in (DIR/prefs.dat), read and written through the engine's own store.
#include <filesystem>
#include <string>
#include <vector>

namespace moxtool {

class PrefsCommand final {
 public:
  // args: the words after "prefs". Returns the exit code: 0, 1 for a missing key or a failed write, 2 for bad usage.
  static int Run(const std::vector<std::string>& args, const std::filesystem::path& dataDir);
};

}  // namespace moxtool
