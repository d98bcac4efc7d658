#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::analytics {

// Starts the analytics service and reports every logged error or exception as the design event "Exception".
class AnalyticsBootstrap final : public engine::Behaviour {
 protected:
  void Start() override;

 private:
  engine::Subscription m_LogSubscription;
};

}  // namespace quorvin::mox::analytics
