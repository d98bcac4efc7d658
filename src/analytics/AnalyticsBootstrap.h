#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::analytics {

// Starts the analytics service and reports every logged error or exception as the design event "Exception".
// It listens from the moment it is made, so errors logged while the scene is still assembled are
// reported too, once the service has started.
class AnalyticsBootstrap final : public engine::Behaviour {
 public:
  AnalyticsBootstrap();

 protected:
  void Start() override;

 private:
  void Report();

  engine::Subscription m_LogSubscription;
  int m_Unreported = 0;  // errors logged before the service started
  bool m_Started = false;
};

}  // namespace quorvin::mox::analytics
