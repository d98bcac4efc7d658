#pragma once
// The command line of mox.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/localization/LocalizationEngine.h"

namespace mox_app {

struct ScreenSize {
  int width = 0;
  int height = 0;
};

struct Options {
  bool help = false;
  bool headless = false;
  int autoplay = 0;              // levels the built-in player plays; 0: none
  bool shop = false;             // the built-in player buys skin roulettes when it can
  std::string screenshot;        // PNG written at the end of the run; empty: none
  bool json = false;             // autoplay reports as JSON lines
  std::string screenshots;       // autoplay: folder for the screenshots of verdicts and screens; empty: none
  int every = 1;                 // with screenshots: every K-th level's verdict
  std::optional<int> frames;     // frames to run; with autoplay, a cap on the whole run
  std::string dataDir;           // empty: the system's folder for this player
  std::string channel;           // empty: the publisher's default channel
  std::optional<nimbrel::localization::LocalizationEngine::Language> language;
  std::string contentDir;        // empty: found next to the program
  std::string assetDir;
  std::optional<ScreenSize> size;         // the window in points, or the headless output in pixels
  std::string sheet;                      // folder for the review sheets; empty: play the game
  std::vector<std::string> sheetScreens;  // with sheet: only these screens; empty: all
  std::optional<int> seed;       // the random source's seed at start; empty: the engine's own start
  std::string record;            // file to record the run's input into; empty: none
  std::string replay;            // recorded run to play back headless and check; empty: none
};

// A command line that cannot be run; what() says why, for the user.
class OptionError final : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Throws OptionError for an unknown option, a missing or bad value, or options that contradict.
Options ParseOptions(int argc, const char* const* argv);
std::string Usage();

}  // namespace mox_app
