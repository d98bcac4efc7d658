#pragma once
// Plays a recorded run back headless: a fresh data folder gets the recording's preferences, the
// session starts with the recording's settings, each frame is given the events it took, and what
// the run leaves is compared with what the recording left.
#include <filesystem>
#include <string>

#include "app/mox/Folders.h"
#include "app/mox/Options.h"
#include "app/mox/ReplayFile.h"
#include "app/mox/RunResults.h"

namespace mox_app {

struct ReplayOutcome {
  RunResults results;   // what the replay left
  double wallSeconds = 0;
};

// Replays into dataDir, which must be missing or empty (throws ReplayFileError otherwise, so no
// player's save is ever overwritten). The final frame is saved at screenshot (in dataDir when empty).
ReplayOutcome Replay(const ReplayFile& file, const Options& options, const Folders& folders,
                     const std::filesystem::path& dataDir, const std::string& screenshot);

// mox --replay: prints what matched and what did not; 0 when all matched, 1 otherwise.
int RunReplay(const Options& options, const Folders& folders);

}  // namespace mox_app
