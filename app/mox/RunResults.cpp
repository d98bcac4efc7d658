#include "app/mox/RunResults.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/mox/GameSession.h"
#include "engine/core/Prefs.h"
#include "engine/platform/FrameCapture.h"
#include "engine/render/Renderer.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/publisher/PublisherSdk.h"

namespace mox_app {

namespace {

// Fields are ended by a byte no text of the game holds, so "ab"+"c" never digests as "a"+"bc".
constexpr char END = '\x1f';

std::string CallsText(const std::vector<sdk::RecordedCall>& calls) {
  std::string text;
  for (const sdk::RecordedCall& c : calls) {
    text += c.call + END;
    for (const auto& [key, value] : c.args) text += key + END + value + END;
    text += '\n';
  }
  return text;
}

}  // namespace

std::string Digest(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (char c : bytes) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

RunResults RunResults::Of(GameSession& session, std::string frameDigest) {
  RunResults r;
  r.record = Digest(engine::Prefs::Serialize(session.app().engine().prefs().Values()));
  const auto& analytics = sdk::analytics::AnalyticsSdk::Recorder().Calls();
  r.analyticsCalls = analytics.size();
  r.analytics = Digest(CallsText(analytics));
  const auto& publisher = sdk::publisher::PublisherSdk::Recorder().Calls();
  r.publisherCalls = publisher.size();
  r.publisher = Digest(CallsText(publisher));
  r.frame = std::move(frameDigest);
  return r;
}

std::string SaveFinalFrame(GameSession& session, const std::string& path) {
  std::error_code ec;
  std::filesystem::remove(path, ec);
  // The next frame is the one saved, however the renderer saves: a renderer that draws every frame
  // writes the last one at once, the others draw the next one and write it at its end.
  const RunSettings* settings = session.Settings();
  if (session.app().IsHeadless() && settings && settings->pixelsEveryFrame) session.driver().Step();
  if (!engine::SaveFrame(session.app().engine(), path)) return {};
  if (session.app().renderer().SavePending()) session.driver().Step();
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return Digest(bytes.str());
}

}  // namespace mox_app
