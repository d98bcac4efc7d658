// A stored player record is outside input: reading it must either fail with its documented error
// or give a record that writes and reads back to the same document.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "data/PlayerDataXml.h"

using quorvin::mox::data::PlayerDataXml;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    std::string written = PlayerDataXml::Write(PlayerDataXml::Read(text));
    if (PlayerDataXml::Write(PlayerDataXml::Read(written)) != written) std::abort();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
