#include "analytics/AnalyticsBootstrap.h"

#include "engine/core/Log.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace quorvin::mox::analytics {

void AnalyticsBootstrap::Start() {
  sdk::analytics::AnalyticsSdk::Initialize();
  m_LogSubscription = engine::Log::MessageReceived().Subscribe([](const engine::LogMessage& m) {
    if (m.type == engine::LogType::Error || m.type == engine::LogType::Exception)
      sdk::analytics::AnalyticsSdk::AddDesignEvent("Exception");
  });
}

}  // namespace quorvin::mox::analytics
