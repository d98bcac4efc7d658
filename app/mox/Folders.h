#pragma once
// Where the game's files are: the content and the build's assets, found from the program's own
// place so an installed or moved build runs anywhere, and the player's data folder.
#include <filesystem>

#include "app/mox/Options.h"

namespace mox_app {

struct Folders {
  std::filesystem::path content;
  std::filesystem::path assets;
  std::filesystem::path data;
};

// --content, --assets and --data-dir when given; otherwise the first folder that exists of: the
// installed layout beside the program (<bin>/../share/mox), folders next to the program, the
// build tree's assets, and last the folders this build was made with.
Folders ResolveFolders(const Options& options, const char* argv0);

}  // namespace mox_app
