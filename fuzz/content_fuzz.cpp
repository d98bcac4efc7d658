// One catalog file replaced by any bytes: the loader gives a catalog or a ContentError, nothing else.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/ContentError.h"
#include "data/ContentLoader.h"

namespace {

const char* const FILES[] = {"ingredients.json", "recipes.json", "levels.json", "boss_levels.json",
                             "skins.json", "roulette_prices.json", "ranks.json", "initial_record.json"};

// A private copy of the shipped content, made once.
const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    auto dir = std::filesystem::temp_directory_path() / ("mox-fuzz-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::copy(MOX_CONTENT_DIR, dir, std::filesystem::copy_options::recursive);
    return dir;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the file; the shipped text goes back once the input has been read.
  const std::string file = FILES[data[0] % std::size(FILES)];
  const std::filesystem::path path = Folder() / file;
  const std::filesystem::path shipped = std::filesystem::path(MOX_CONTENT_DIR) / file;
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data + 1), static_cast<long>(size - 1));
  try {
    quorvin::mox::data::ContentLoader::Load(Folder());
  } catch (const quorvin::mox::data::ContentError&) {
  }
  std::filesystem::copy_file(shipped, path, std::filesystem::copy_options::overwrite_existing);
  return 0;
}
