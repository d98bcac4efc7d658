// mox: the game in a window, or headless with the built-in player and screenshots. Usage() in
// Options.cpp lists the command line. Exit codes: 0 done, 1 the game could not run (bad content, no
// window, a player that got stuck, a screenshot not written), 2 a bad command line.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/mox/Folders.h"
#include "app/mox/GameSession.h"
#include "app/mox/Options.h"
#include "app/mox/ReviewSheet.h"
#include "app/mox/Replay.h"
#include "app/mox/SessionRecording.h"
#include "core/AutoPlayer.h"
#include "core/PlayReport.h"
#include "data/ContentError.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "sdk/publisher/PublisherSdk.h"

namespace {

using mox_app::GameSession;
using mox_app::Options;
using mox_app::SessionRecording;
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

// With --record, the recording of the session; null otherwise.
std::unique_ptr<SessionRecording> StartRecording(const Options& options, GameSession& session) {
  return options.record.empty() ? nullptr : std::make_unique<SessionRecording>(session);
}

// Ends the run: with a recording, its final frame goes to --screenshot and the file is written;
// without, --screenshot saves the last frame. False when a file asked for was not written.
bool FinishRun(const Options& options, GameSession& session, SessionRecording* recording) {
  if (recording) return mox_app::WriteRecording(recording->Finish(options.screenshot), options.record);
  return options.screenshot.empty() || SaveScreenshot(session, options.screenshot);
}

// A recorded run in a window steps at the session's fixed frame time, paced by the clock, so that a
// replay steps the very same frames.
void RunRecordedWindow(GameSession& session) {
  const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(session.driver().FrameTime()));
  auto due = std::chrono::steady_clock::now();
  while (!session.app().engine().QuitRequested()) {
    session.driver().Step();
    due += frame;
    std::this_thread::sleep_until(due);
  }
}

// The built-in player plays level after level in one run of the game, going on from each result
// screen as a player would.
int RunAutoplay(const Options& options, const mox_app::Folders& folders) {
  const auto wallStart = std::chrono::steady_clock::now();
  const long frames = options.frames ? *options.frames : AutoPlayer::NO_FRAME_LIMIT;
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  std::unique_ptr<SessionRecording> recording = StartRecording(options, session);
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
  if (!FinishRun(options, session, recording.get())) return 1;
  return stuck ? 1 : 0;
}

int RunGame(const Options& options, const mox_app::Folders& folders) {
  GameSession session(options, folders);
  if (!session.IsValid()) return 1;
  std::unique_ptr<SessionRecording> recording = StartRecording(options, session);
  const bool playing = !options.headless && options.screenshot.empty() && !options.frames;
  if (playing && !recording) return session.app().Run();
  if (playing) RunRecordedWindow(session);
  else session.driver().StepFrames(options.frames.value_or(SCREENSHOT_FRAMES));
  return FinishRun(options, session, recording.get()) ? 0 : 1;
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
    if (!options.replay.empty()) return mox_app::RunReplay(options, folders);
    return options.autoplay > 0 ? RunAutoplay(options, folders) : RunGame(options, folders);
  } catch (const quorvin::mox::data::ContentError& e) {
    std::fprintf(stderr, "mox: the content in %s cannot be used:\n%s\n", folders.content.string().c_str(), e.what());
    return 1;
  } catch (const std::logic_error& e) {  // a screen's reference missing when the scene was assembled
    std::fprintf(stderr, "mox: the game scene cannot be assembled: %s\n", e.what());
    return 1;
  }
}
