/*
 * Settles the three folders of a run. A folder given as an option is taken as it is, with no check
 * that it exists; otherwise content and assets are searched for around the program's own folder,
 * and the player's data goes where SDL keeps preferences.
 */
#include "app/mox/Folders.h"

#include <SDL.h>

#include <initializer_list>
#include <system_error>

namespace mox_app {

namespace fs = std::filesystem;

namespace {

// On Linux the link names the running program whatever argv[0] says; where it cannot be read,
// argv[0] is resolved against the current folder.
fs::path ProgramFolder(const char* argv0) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0, ec);
  return self.parent_path();
}

fs::path FirstExisting(std::initializer_list<fs::path> candidates) {
  std::error_code ec;
  for (const fs::path& c : candidates)
    if (fs::is_directory(c, ec)) return c.lexically_normal();
  return *(candidates.end() - 1);  // the build's own folder: its absence is reported by whoever reads it
}

// SDL allocates the path, so it is copied before being freed; on failure the current folder
// serves.
fs::path PlayerDataFolder() {
  char* path = SDL_GetPrefPath("quorvin", "mox");
  if (!path) return ".";
  fs::path folder = path;
  SDL_free(path);
  return folder;
}

}  // namespace

Folders ResolveFolders(const Options& options, const char* argv0) {
  const fs::path bin = ProgramFolder(argv0);
  Folders f;
  f.content = !options.contentDir.empty()
                  ? fs::path(options.contentDir)
                  : FirstExisting({bin / "../share/mox/content", bin / "content", fs::path(MOX_CONTENT_DIR)});
  f.assets = !options.assetDir.empty()
                 ? fs::path(options.assetDir)
                 : FirstExisting({bin / "../share/mox/assets", bin / "assets", bin / "../../assets", fs::path(MOX_ASSET_DIR)});
  f.data = !options.dataDir.empty() ? fs::path(options.dataDir) : PlayerDataFolder();
  return f;
}

}  // namespace mox_app
