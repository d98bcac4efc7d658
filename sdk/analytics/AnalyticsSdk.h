#pragma once
// Stand-in for the analytics service's SDK: initialize, progression events, design events.
#include <string>

#include "sdk/recording/CallRecorder.h"

namespace sdk::analytics {

enum class ProgressionStatus { Start, Complete, Fail };

class AnalyticsSdk final {
 public:
  // A second call is harmless: it is recorded as such and changes nothing.
  static void Initialize();
  static bool IsInitialized();
  static void AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02);
  static void AddDesignEvent(const std::string& eventId);

  static CallRecorder& Recorder();
  // Back to a fresh SDK (tests).
  static void Reset();
};

const char* ToString(ProgressionStatus status);

}  // namespace sdk::analytics
