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
#include "sdk/recording/Fnv1a.h"

namespace mox_app {

namespace {

std::string Hex(std::uint64_t h) {
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

}  // namespace

std::string Digest(std::string_view bytes) { return Hex(sdk::Fnv1a(bytes)); }

RunResults RunResults::Of(GameSession& session, std::string frameDigest) {
  RunResults r;
  r.record = Digest(engine::Prefs::Serialize(session.app().engine().prefs().Values()));
  const sdk::CallRecorder& analytics = sdk::analytics::AnalyticsSdk::Recorder();
  r.analyticsCalls = analytics.Count();
  r.analytics = Hex(analytics.Digest());
  const sdk::CallRecorder& publisher = sdk::publisher::PublisherSdk::Recorder();
  r.publisherCalls = publisher.Count();
  r.publisher = Hex(publisher.Digest());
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
