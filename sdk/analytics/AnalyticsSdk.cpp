/*
 * Turns the analytics calls into entries in one shared call recorder. The single piece of state is
 * a flag that tells the first initialization from later ones.
 */
#include "sdk/analytics/AnalyticsSdk.h"

namespace sdk::analytics {

namespace {
bool g_Initialized = false;
}

const char* ToString(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "start";
    case ProgressionStatus::Complete: return "complete";
    case ProgressionStatus::Fail: return "fail";
  }
  return "start";
}

CallRecorder& AnalyticsSdk::Recorder() {
  static CallRecorder recorder("analytics");
  return recorder;
}

void AnalyticsSdk::Initialize() {
  // Recorded before the flag is set, so "first" is "true" for the first call since start-up or
  // Reset and "false" for repeats.
  Recorder().Record("initialize", {{"first", g_Initialized ? "false" : "true"}});
  g_Initialized = true;
}

bool AnalyticsSdk::IsInitialized() { return g_Initialized; }

void AnalyticsSdk::AddProgressionEvent(ProgressionStatus status, const std::string& p1, const std::string& p2) {
  Recorder().Record("progression", {{"status", ToString(status)}, {"progression01", p1}, {"progression02", p2}});
}

void AnalyticsSdk::AddDesignEvent(const std::string& eventId) { Recorder().Record("design", {{"eventId", eventId}}); }

// Clears the flag too, so the next Initialize counts as the first again.
void AnalyticsSdk::Reset() {
  g_Initialized = false;
  Recorder().Clear();
}

}  // namespace sdk::analytics
