/*
 * Turns a repeatable session into a ReplayFile. The constructor adds an input recorder whose
 * events gather in m_Events, Finish joins them with the session's settings, frame count and result
 * digests, and WriteRecording puts the file on disk. Finish moves the events out, so it is called
 * once, at the end of the run.
 */
#include "app/mox/SessionRecording.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/platform/InputRecorder.h"

namespace mox_app {

SessionRecording::SessionRecording(GameSession& session) : m_Session(session) {
  if (!session.Settings()) throw std::logic_error("SessionRecording needs a session started for recording");
  // The callback holds this, so the object must stay alive and in place while the session steps
  // frames.
  session.app().engine().AddSubsystem<engine::InputRecorder>(session.app().engine(),
                                                              [this](const engine::InputEvent& e) { m_Events.push_back(e); });
}

ReplayFile SessionRecording::Finish(const std::string& screenshot) {
  const RunSettings& s = *m_Session.Settings();
  ReplayFile f;
  f.game = MOX_VERSION;
  f.headless = m_Session.app().IsHeadless();
  f.seed = s.seed;
  f.clockStart = s.clockStart;
  f.frameTime = s.frameTime;
  f.width = s.width;
  f.height = s.height;
  f.language = s.language;
  f.channel = s.channel;
  f.tilt = s.tilt;
  f.prefs = s.prefs;
  // A recorded window draws in software as a replay does (GameSession), so its frame compares as well.
  const std::string path = !screenshot.empty() ? screenshot
                                               : (std::filesystem::temp_directory_path() /
                                                  ("mox-record-" + std::to_string(::getpid()) + ".png")).string();
  // Saving may step the session, so events, frame count and results are taken only afterwards;
  // read earlier, they would miss that frame.
  std::string frame = SaveFinalFrame(m_Session, path);
  std::error_code ec;
  if (screenshot.empty()) std::filesystem::remove(path, ec);
  f.events = std::move(m_Events);
  f.frames = engine::Time::FrameCount();
  f.results = RunResults::Of(m_Session, std::move(frame));
  return f;
}

bool WriteRecording(const ReplayFile& file, const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << file.Write();
  // Closing flushes the buffer, so a late write error still shows in the stream state tested next.
  out.close();
  if (!out) {
    std::fprintf(stderr, "mox: cannot write the recording %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace mox_app
