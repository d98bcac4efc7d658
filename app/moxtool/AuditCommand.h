#pragma once
// `moxtool audit FROM TO`: for every level from FROM to TO (0-based, authored or generated), the
// pieces its target asks for as a cup takes them, scored as the game scores a cup, and whether
// that wins by the catalog's rank table.
#include <filesystem>
#include <string>
#include <vector>

namespace moxtool {

class AuditCommand final {
 public:
  // args: the words after "audit". Prints one line per level and a summary. Returns the exit code:
  // 0 when every level can be won, 1 when one cannot, 2 for bad usage.
  static int Run(const std::vector<std::string>& args, const std::filesystem::path& contentDir);
};

}  // namespace moxtool
