/*
 * Plays a recorded run again without a window and checks that it leaves the same results.
 * RunReplay loads the file, picks the data folder and calls Replay, which writes the preferences,
 * builds a session from the recorded settings and queues the recorded events frame by frame. The
 * results come back in a ReplayOutcome, and RunReplay prints them beside the recorded ones.
 */
#include "app/mox/Replay.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/mox/GameSession.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/platform/Tilt.h"

namespace mox_app {

namespace fs = std::filesystem;

namespace {

void Compare(const char* what, const std::string& recorded, const std::string& replayed, bool& same) {
  const bool match = recorded == replayed;
  same = same && match;
  std::printf("%-10s %s  (recorded %s, replayed %s)\n", what, match ? "same" : "DIFFERS", recorded.c_str(), replayed.c_str());
}

std::string Calls(std::size_t count, const std::string& digest) { return std::to_string(count) + " calls " + digest; }

}  // namespace

ReplayOutcome Replay(const ReplayFile& file, const Options& options, const Folders& folders, const fs::path& dataDir,
                     const std::string& screenshot) {
  std::error_code ec;
  // A missing folder passes and is made below. One that exists but cannot be listed is refused,
  // since is_empty returns false on an error.
  if (fs::exists(dataDir, ec) && !fs::is_empty(dataDir, ec))
    throw ReplayFileError("the replay's data folder " + dataDir.string() + " is not empty");
  // The error is not looked at here: without the folder, the stream below fails to open and that
  // throws.
  fs::create_directories(dataDir, ec);
  {
    // The recording's preferences become the new folder's: nothing in the file names a path.
    std::ofstream prefs(dataDir / "prefs.dat", std::ios::binary | std::ios::trunc);
    prefs << engine::Prefs::Serialize(file.prefs);
    if (!prefs) throw ReplayFileError("cannot write the preferences into " + dataDir.string());
  }
  RunSettings s;
  s.seed = file.seed;
  s.clockStart = file.clockStart;
  s.frameTime = file.frameTime;
  s.width = file.width;
  s.height = file.height;
  s.language = file.language;
  s.channel = file.channel;
  s.tilt = file.tilt;
  s.prefs = file.prefs;
  s.pixelsEveryFrame = !file.headless;
  Options o = options;
  o.headless = true;
  Folders f = folders;
  f.data = dataDir;

  const auto wallStart = std::chrono::steady_clock::now();
  GameSession session(o, f, &s);
  if (!session.IsValid()) throw ReplayFileError("the game could not start headless");
  auto next = file.events.begin();
  auto feedFrame = [&] {
    const long frame = engine::Time::FrameCount() + 1;
    // Relies on events being sorted by frame. One with a frame number already past would never
    // match and would hold back those behind it.
    for (; next != file.events.end() && next->frame == frame; ++next) engine::QueueInput(*next);
  };
  // Stops one frame short. With 3 frames and a count that starts at 0 and grows by one a step,
  // frames 1 and 2 are stepped here; the events of frame 3 are queued below, before
  // SaveFinalFrame.
  while (engine::Time::FrameCount() + 1 < file.frames) {
    feedFrame();
    session.driver().Step();
  }
  feedFrame();
  const std::string frame = SaveFinalFrame(session, screenshot.empty() ? (dataDir / "final-frame.png").string() : screenshot);
  // Braces evaluate left to right, so the time also covers gathering the results.
  ReplayOutcome outcome{RunResults::Of(session, file.results.frame.empty() ? std::string() : frame),
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()};
  engine::Tilt::Inject(engine::Vec3{});
  return outcome;
}

int RunReplay(const Options& options, const Folders& folders) {
  try {
    const ReplayFile file = ReplayFile::Load(options.replay);
    // Without --data-dir, a folder of our own that goes when the replay ends, however it ends.
    struct OwnFolder {
      fs::path path;
      ~OwnFolder() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
      }
    } own;
    if (options.dataDir.empty()) {
      own.path = fs::temp_directory_path() / ("mox-replay-" + std::to_string(::getpid()));
      std::error_code ec;
      // A folder left by an earlier process with the same id would make Replay refuse to start.
      fs::remove_all(own.path, ec);
    }
    // Without a screenshot path the final frame goes into the data folder, so it vanishes along
    // with a folder of our own.
    const ReplayOutcome outcome =
        Replay(file, options, folders, own.path.empty() ? fs::path(options.dataDir) : own.path, options.screenshot);
    const RunResults& want = file.results;
    const RunResults& got = outcome.results;
    bool same = true;
    std::printf("replay of %s: %ld frames, %zu events, %.2f s\n", options.replay.c_str(), file.frames, file.events.size(),
                outcome.wallSeconds);
    Compare("record", want.record, got.record, same);
    Compare("analytics", Calls(want.analyticsCalls, want.analytics), Calls(got.analyticsCalls, got.analytics), same);
    Compare("publisher", Calls(want.publisherCalls, want.publisher), Calls(got.publisherCalls, got.publisher), same);
    if (want.frame.empty()) std::printf("frame      not compared: the recording kept none\n");
    else Compare("frame", want.frame, got.frame, same);
    return same ? 0 : 1;
  } catch (const ReplayFileError& e) {
    std::fprintf(stderr, "mox: %s\n", e.what());
    return 1;
  }
}

}  // namespace mox_app
