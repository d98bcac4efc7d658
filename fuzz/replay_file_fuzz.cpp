// A recorded run's file must either parse into a run that writes back to the same text, or be refused
// with ReplayFileError.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/mox/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    const mox_app::ReplayFile file = mox_app::ReplayFile::Parse(text);
    const std::string written = file.Write();
    if (mox_app::ReplayFile::Parse(written).Write() != written) std::abort();
  } catch (const mox_app::ReplayFileError&) {
  }
  return 0;
}
