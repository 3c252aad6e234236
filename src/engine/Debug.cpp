/*
 * Sends each message to the installed sink or, when there is none, to standard error with a level
 * prefix.
 */
#include "engine/Debug.h"

#include <cstdio>

namespace engine {

namespace {
// Built on first use, so logging during static initialisation finds a constructed sink.
Debug::Sink& CurrentSink() {
  static Debug::Sink sink;
  return sink;
}
}  // namespace

void Debug::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogLevel::Error, message); }

void Debug::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

void Debug::Write(LogLevel level, const std::string& message) {
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  // Indexed by LogLevel, so the order must match the enum.
  static const char* const kPrefix[] = {"", "warning: ", "error: "};
  std::fprintf(stderr, "%s%s\n", kPrefix[static_cast<int>(level)], message.c_str());
}

}  // namespace engine
