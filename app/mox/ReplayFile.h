#pragma once
// A recorded run as line-based text, easy to diff and review: a header with the format's version and
// everything that decides the run (seed, clock, frame time, screen, language, channel, tilt, the data
// folder's preferences at start), one line per input event, the number of frames, then what the run
// left behind (RunResults). It names no path: a replay makes its own data folder.
//
//   mox-replay 1
//   game 0.1.0
//   made-by headless            (or window: drawn by the same software rasterizer, so its frame compares too)
//   seed 7
//   clock-us 946684800000000    (where the device clock starts, microseconds since 1970)
//   frame-time 0.02
//   screen 540 960
//   language ENG
//   channel store
//   tilt none                   (or the reading at start: tilt X Y Z)
//   pref "mox_playersave" "<?xml ...>"     (one per preference; C-style escapes inside quotes)
//   events
//   12 pointer 0 down 270 1400 (frame, pointer id, down|move|up|cancel, screen pixels)
//   40 back
//   55 tilt 0.1 -0.99 0
//   90 quit
//   end 5230
//   record 0123456789abcdef
//   analytics 12 0123456789abcdef
//   publisher 345 0123456789abcdef
//   frame 0123456789abcdef      (absent when the final frame could not be saved)
#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/mox/RunResults.h"
#include "engine/platform/InputEvent.h"
#include "toolkit/localization/LocalizationEngine.h"

namespace mox_app {

// A file that is not a replay of this version, or a damaged line; what() names the line.
class ReplayFileError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ReplayFile {
  static constexpr int VERSION = 1;
  static constexpr long MAX_FRAMES = 10'000'000;  // over two days of play: more is a damaged file
  static constexpr int MAX_SCREEN = 8192;

  std::string game;
  bool headless = true;
  int seed = 0;
  std::chrono::system_clock::time_point clockStart;
  float frameTime = 0.02f;
  int width = 540;
  int height = 960;
  nimbrel::localization::LocalizationEngine::Language language = nimbrel::localization::LocalizationEngine::Language::ENG;
  std::string channel;
  std::optional<engine::Vec3> tilt;
  std::map<std::string, std::string> prefs;
  std::vector<engine::InputEvent> events;  // in frame order
  long frames = 0;                         // frames the run stepped
  RunResults results;

  std::string Write() const;
  // Throws ReplayFileError.
  static ReplayFile Parse(std::string_view text);
  // Throws ReplayFileError, naming the file, when it cannot be read or parsed.
  static ReplayFile Load(const std::string& path);
};

}  // namespace mox_app
