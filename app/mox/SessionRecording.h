#pragma once
// Records a repeatable session (GameSession with options.record) into a ReplayFile: every input
// event its frames take, then, when the run ends, the frames stepped and what the run left.
#include <string>
#include <vector>

#include "app/mox/GameSession.h"
#include "app/mox/ReplayFile.h"

namespace mox_app {

class SessionRecording final {
 public:
  // The session must have been started repeatable (its Settings() are set); throws std::logic_error otherwise.
  explicit SessionRecording(GameSession& session);

  // Ends the run: one more frame is drawn and saved at screenshot (a file of the temporary folder
  // when empty) and its digest kept. Returns the recording; Write() it where asked.
  ReplayFile Finish(const std::string& screenshot);

 private:
  GameSession& m_Session;
  std::vector<engine::InputEvent> m_Events;
};

// Writes the recording to path; false (printed to stderr) when it cannot.
bool WriteRecording(const ReplayFile& file, const std::string& path);

}  // namespace mox_app
