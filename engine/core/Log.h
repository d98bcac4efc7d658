#pragma once
// The engine's log. Every message is written to stderr and raised on the class-wide stream.
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogMessage {
  std::string text;
  std::string stackTrace;
  LogType type = LogType::Info;
};

class Log final {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Exception(const std::exception& e);
  static void Exception(std::string_view text);

  // Every logged message, in order; subscribers must not log from their handler recursively forever.
  static Event<const LogMessage&>& MessageReceived();

  // Stops writing to stderr (tests that provoke errors keep their output readable).
  static void SetEchoToStderr(bool echo);

 private:
  static void Write(LogType type, std::string_view text);
};

const char* ToString(LogType type);

}  // namespace engine
