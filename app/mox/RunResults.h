#pragma once
// What a run leaves behind, as digests a replay must give again: every preference (the player's
// save record among them), the analytics and publisher calls, and the final frame's picture.
#include <cstddef>
#include <string>
#include <string_view>

namespace mox_app {

class GameSession;

struct RunResults {
  std::string record;              // digest of every preference
  std::size_t analyticsCalls = 0;
  std::string analytics;           // digest of the analytics stand-in's calls, in order
  std::size_t publisherCalls = 0;
  std::string publisher;           // digest of the publisher stand-in's calls (statistics events among them)
  std::string frame;               // digest of the final frame's PNG; empty when it cannot be compared
  bool operator==(const RunResults&) const = default;

  // The results of the session as it stands (the SDK stand-ins' calls since they were last reset),
  // with the given frame digest.
  static RunResults Of(GameSession& session, std::string frameDigest);
};

// 64-bit FNV-1a of the bytes, as 16 lower-case hex digits.
std::string Digest(std::string_view bytes);

// Draws one more frame and saves it as a PNG at path; the digest of the file, or empty (logged)
// when it could not be written. One frame is stepped whether or not the renderer draws every frame.
std::string SaveFinalFrame(GameSession& session, const std::string& path);

}  // namespace mox_app
