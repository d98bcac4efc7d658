/*
 * Counts the errors logged before Start and sends them once the SDK is initialized; later ones go
 * out at once.
 */
#include "analytics/AnalyticsBootstrap.h"

#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace quorvin::mox::analytics {

AnalyticsBootstrap::AnalyticsBootstrap()
    : m_LogSubscription(engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) {
        if (m.type != engine::LogType::Error && m.type != engine::LogType::Exception) return;
        if (m_Started) Report();
        else ++m_Unreported;
      })) {}

void AnalyticsBootstrap::Start() {
  sdk::analytics::AnalyticsSdk::Initialize();
  // Until this is set, errors are only counted, even those logged during Initialize; the loop
  // below then sends them.
  m_Started = true;
  for (; m_Unreported > 0; --m_Unreported) Report();
}

void AnalyticsBootstrap::Report() { sdk::analytics::AnalyticsSdk::AddDesignEvent("Exception"); }

}  // namespace quorvin::mox::analytics
