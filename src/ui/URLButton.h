#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace quorvin::mox::ui {

// Opens a web address when the button on the same object is clicked. Only http and https
// addresses are opened; the platform refuses anything else with a log line.
class URLButton final : public engine::Behaviour {
 public:
  std::string m_URL;

 protected:
  void Awake() override;

 private:
  engine::Subscription m_Click;
};

}  // namespace quorvin::mox::ui
