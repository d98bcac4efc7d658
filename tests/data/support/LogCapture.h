/*
 * Subscribes to the engine's log for the length of its own life and copies each message, so a test
 * can ask for the texts of one type in the order they arrived.
 */
#pragma once
// Records what the engine's log says while it lives, and keeps stderr quiet.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace mox_test {

class LogCapture final {
 public:
  LogCapture()
      : m_Subscription(engine::Log::MessageReceived().Subscribe([this](const engine::LogMessage& m) { m_Messages.push_back(m); })) {
    engine::Log::SetEchoToStderr(false);
  }
  ~LogCapture() { engine::Log::SetEchoToStderr(true); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Of(engine::LogType type) const {
    std::vector<std::string> out;
    for (const auto& m : m_Messages)
      if (m.type == type) out.push_back(m.text);
    return out;
  }
  std::vector<std::string> Warnings() const { return Of(engine::LogType::Warning); }
  std::vector<std::string> Errors() const { return Of(engine::LogType::Error); }
  std::vector<std::string> Exceptions() const { return Of(engine::LogType::Exception); }

 private:
  // Declared before the subscription, so it is built first and destroyed last: the callback never
  // writes to a list that doesn't exist.
  std::vector<engine::LogMessage> m_Messages;
  engine::Subscription m_Subscription;
};

}  // namespace mox_test
