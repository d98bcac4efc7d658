// Any bytes as the sounds table: it is read or refused with a ContentError, nothing else.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio/MoxSoundEventEnumerator.h"
#include "data/ContentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mox-fuzz-sounds-" + std::to_string(::getpid()) + ".json");
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
  try {
    quorvin::mox::audio::MoxSoundEventEnumerator::Check(path);
  } catch (const quorvin::mox::data::ContentError&) {
  }
  return 0;
}
