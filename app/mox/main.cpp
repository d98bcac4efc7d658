// mox: the game in a window, or headless with the built-in player and screenshots. Usage() in
// Options.cpp lists the command line. Exit codes: 0 done, 1 the game could not run (bad content, no
// window, a player that got stuck, a screenshot not written), 2 a bad command line.
#include <cstdio>
#include <stdexcept>

#include "app/mox/Folders.h"
#include "app/mox/GameSession.h"
#include "app/mox/Options.h"
#include "core/AutoPlayer.h"
#include "data/ContentError.h"
#include "engine/platform/FrameCapture.h"
#include "sdk/publisher/PublisherSdk.h"

namespace {

using mox_app::GameSession;
using mox_app::Options;
using quorvin::mox::core::AutoPlayer;

constexpr int SCREENSHOT_FRAMES = 60;

bool SaveScreenshot(GameSession& session, const Options& options) {
  if (options.screenshot.empty()) return true;
  if (!engine::SaveFrame(session.app().engine(), options.screenshot)) return false;
  session.driver().Step();  // a window writes the picture at the end of its next frame
  return true;
}

// The built-in player plays level after level in one run of the game, going on from each result
// screen as a player would.
int RunAutoplay(const Options& options, const mox_app::Folders& folders) {
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  const long frames = options.frames ? *options.frames : AutoPlayer::NO_FRAME_LIMIT;
  AutoPlayer player(session.driver(), frames);
  bool stopped = false;
  for (int played = 0; played < options.autoplay; ++played) {
    auto report = player.PlayLevel();
    if (report) {
      std::printf("%s\n", AutoPlayer::Describe(*report).c_str());
      std::fflush(stdout);
    }
    if (!report || (played + 1 < options.autoplay && !player.MoveOn(*report))) {
      std::printf("stopped: %s\n", player.StopReason().c_str());
      stopped = true;
      break;
    }
  }
  if (!SaveScreenshot(session, options)) return 1;
  // A player stopped by --frames did what it was asked.
  return stopped && player.FramesPlayed() < frames ? 1 : 0;
}

int RunGame(const Options& options, const mox_app::Folders& folders) {
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  if (!options.headless && options.screenshot.empty() && !options.frames) return session.app().Run();
  session.driver().StepFrames(options.frames.value_or(SCREENSHOT_FRAMES));
  return SaveScreenshot(session, options) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = mox_app::ParseOptions(argc, argv);
  } catch (const mox_app::OptionError& e) {
    std::fprintf(stderr, "mox: %s (mox --help lists the options)\n", e.what());
    return 2;
  }
  if (options.help) {
    std::fputs(mox_app::Usage().c_str(), stdout);
    return 0;
  }
  const mox_app::Folders folders = mox_app::ResolveFolders(options, argv[0]);
  sdk::publisher::PublisherSdk::SetChannel(options.channel);
  try {
    return options.autoplay > 0 ? RunAutoplay(options, folders) : RunGame(options, folders);
  } catch (const quorvin::mox::data::ContentError& e) {
    std::fprintf(stderr, "mox: the content in %s cannot be used:\n%s\n", folders.content.string().c_str(), e.what());
    return 1;
  } catch (const std::logic_error& e) {  // a screen's reference missing when the scene was assembled
    std::fprintf(stderr, "mox: the game scene cannot be assembled: %s\n", e.what());
    return 1;
  }
}
