// The engine's log. Every message goes to standard error; tests may install a sink to see them.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Debug {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);
  static void LogError(const std::string& message);

  // Replaces where messages go (tests capture them); an empty sink restores standard error.
  static void SetSink(Sink sink);

 private:
  static void Write(LogLevel level, const std::string& message);
};

}  // namespace engine
