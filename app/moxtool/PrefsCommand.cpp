/*
 * Checks the word count for each action, then opens prefs.dat and reads or changes one key.
 * Changes count as done only when Flush succeeds.
 */
#include "moxtool/PrefsCommand.h"

#include <iostream>

#include "engine/core/Prefs.h"

namespace moxtool {

int PrefsCommand::Run(const std::vector<std::string>& args, const std::filesystem::path& dataDir) {
  bool known = (args.size() == 2 && (args[0] == "get" || args[0] == "delete")) || (args.size() == 3 && args[0] == "set");
  if (!known) {
    std::cerr << "usage: moxtool prefs get KEY | set KEY VALUE | delete KEY --data-dir DIR\n";
    return 2;
  }
  engine::Prefs prefs((dataDir / "prefs.dat").string());
  const std::string& key = args[1];
  if (args[0] == "set") {
    prefs.SetString(key, args[2]);
    return prefs.Flush() ? 0 : 1;
  }
  // Guards both get and delete, so an absent key returns 1 without a Flush; set has already
  // returned.
  if (!prefs.HasKey(key)) {
    std::cerr << "moxtool: no preference \"" << key << "\" in " << prefs.Path() << "\n";
    return 1;
  }
  if (args[0] == "get") {
    std::cout << prefs.GetString(key) << "\n";
    return 0;
  }
  prefs.DeleteKey(key);
  return prefs.Flush() ? 0 : 1;
}

}  // namespace moxtool
