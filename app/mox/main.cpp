// mox: the game in a window, or headless with the built-in player and screenshots. Usage() in
// Options.cpp lists the command line. Exit codes: 0 done, 1 the game could not run (bad content, no
// window, a player that got stuck, a screenshot not written), 2 a bad command line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/mox/Folders.h"
#include "app/mox/GameSession.h"
#include "app/mox/Options.h"
#include "app/mox/ReviewSheet.h"
#include "core/AutoPlayer.h"
#include "core/PlayReport.h"
#include "data/ContentError.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "sdk/publisher/PublisherSdk.h"

namespace {

using mox_app::GameSession;
using mox_app::Options;
using quorvin::mox::core::AutoPlayer;
using quorvin::mox::core::PlayReport;

constexpr int SCREENSHOT_FRAMES = 60;

// A frame asked for is drawn and written at the end of the next one.
void FinishScreenshots(GameSession& session) {
  if (session.app().renderer().SavePending()) session.driver().Step();
}

// False when the picture was not written (logged).
bool SaveScreenshot(GameSession& session, const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (!engine::SaveFrame(session.app().engine(), path)) return false;
  FinishScreenshots(session);
  return std::filesystem::exists(path, ec);
}

PlayReport MakeReport(const Options& options, GameSession*& current) {
  PlayReport report(options.json ? PlayReport::Format::Json : PlayReport::Format::Text);
  if (options.screenshots.empty()) return report;
  const std::filesystem::path folder = options.screenshots;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  report.TakeScreenshots(
      [folder, &current](const std::string& name) {
        if (current) engine::SaveFrame(current->app().engine(), (folder / (name + ".png")).string());
      },
      options.every);
  return report;
}

// The built-in player plays level after level in one run of the game, going on from each result
// screen as a player would.
int RunAutoplay(const Options& options, const mox_app::Folders& folders) {
  const auto wallStart = std::chrono::steady_clock::now();
  const long frames = options.frames ? *options.frames : AutoPlayer::NO_FRAME_LIMIT;
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  GameSession* current = &session;
  PlayReport report = MakeReport(options, current);
  AutoPlayer player(session.driver(), frames, options.shop);
  player.SetReport(&report);
  bool stuck = false;
  for (int played = 0; played < options.autoplay; ++played) {
    auto level = player.PlayLevel();
    FinishScreenshots(session);
    if (!level || (played + 1 < options.autoplay && !player.MoveOn(*level))) {
      report.Stopped(player.StopReason());
      stuck = player.FramesPlayed() < frames;  // a player stopped by --frames did what it was asked
      break;
    }
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  report.Summary(static_cast<double>(player.FramesPlayed()) * session.driver().FrameTime(), wall.count());
  if (!options.screenshot.empty() && !SaveScreenshot(session, options.screenshot)) return 1;
  return stuck ? 1 : 0;
}

int RunGame(const Options& options, const mox_app::Folders& folders) {
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  if (!options.headless && options.screenshot.empty() && !options.frames) return session.app().Run();
  session.driver().StepFrames(options.frames.value_or(SCREENSHOT_FRAMES));
  return options.screenshot.empty() || SaveScreenshot(session, options.screenshot) ? 0 : 1;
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
    if (!options.sheet.empty()) return mox_app::ReviewSheet(options, folders).Run();
    return options.autoplay > 0 ? RunAutoplay(options, folders) : RunGame(options, folders);
  } catch (const quorvin::mox::data::ContentError& e) {
    std::fprintf(stderr, "mox: the content in %s cannot be used:\n%s\n", folders.content.string().c_str(), e.what());
    return 1;
  } catch (const std::logic_error& e) {  // a screen's reference missing when the scene was assembled
    std::fprintf(stderr, "mox: the game scene cannot be assembled: %s\n", e.what());
    return 1;
  }
}
