// Collects the toolkit's log lines for the duration of a test.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl::testing {

class LogCapture {
 public:
  using Channel = ToluGamesLoger::Channel;
  struct Line {
    Channel channel;
    std::string text;
  };

  // The engine's log is silenced meanwhile: every toolkit line it would print is seen here.
  LogCapture() {
    engine::Debug::SetSink([](engine::LogLevel, const std::string&) {});
    ToluGamesLoger::SetListener([this](Channel channel, const std::string& text) {
      lines.push_back({channel, text});
    });
  }
  ~LogCapture() {
    ToluGamesLoger::SetListener({});
    engine::Debug::SetSink({});
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> Texts(Channel channel) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
      if (line.channel == channel) {
        texts.push_back(line.text);
      }
    }
    return texts;
  }
  bool Contains(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& line) { return line.text == text; });
  }
  // True when some line of any channel contains the fragment.
  bool Mentions(const std::string& fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& line) {
      return line.text.find(fragment) != std::string::npos;
    });
  }

  std::vector<Line> lines;
};

}  // namespace tl::testing
