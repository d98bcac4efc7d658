#include "engine/core/Log.h"

#include <cstdio>

namespace engine {

namespace {
bool g_Echo = true;
thread_local int g_Depth = 0;  // the handlers' logging depth on this thread
}  // namespace

const char* ToString(LogType type) {
  switch (type) {
    case LogType::Info: return "Info";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
  }
  return "Info";
}

Event<const LogMessage&>& Log::MessageReceived() {
  static Event<const LogMessage&> stream;
  return stream;
}

void Log::SetEchoToStderr(bool echo) { g_Echo = echo; }

void Log::Write(LogType type, std::string_view text) {
  if (g_Echo) {
    std::fprintf(stderr, "[%s] %.*s\n", ToString(type), static_cast<int>(text.size()), text.data());
  }
  // A handler that logs would otherwise recurse without end.
  if (g_Depth > 2) return;
  // One message kept per depth and thread, so a line that fits its buffer is raised without allocating.
  static thread_local LogMessage kept[3];
  LogMessage& msg = kept[g_Depth];
  ++g_Depth;
  msg.text.assign(text);
  msg.stackTrace.clear();
  msg.type = type;
  try {
    MessageReceived().Raise(msg);
  } catch (...) {
    std::fprintf(stderr, "[Error] a log handler threw\n");
  }
  --g_Depth;
}

void Log::Info(std::string_view text) { Write(LogType::Info, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }
void Log::Exception(const std::exception& e) { Write(LogType::Exception, e.what()); }
void Log::Exception(std::string_view text) { Write(LogType::Exception, text); }

}  // namespace engine
