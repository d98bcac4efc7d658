// The preferences file parser must never crash, and whatever it accepts must serialize back to
// a file it reads the same way.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/core/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::map<std::string, std::string> values;
  if (engine::Prefs::Parse(text, values)) {
    std::map<std::string, std::string> again;
    if (!engine::Prefs::Parse(engine::Prefs::Serialize(values), again) || again != values) std::abort();
  }
  return 0;
}
