// The three local stand-ins for the outside services (ads, game analytics, attribution), as the
// backends reach them: one set per process, made from the toolkit's environment, stepped by the
// frame loop through Update so that every notification arrives on the main thread.
#pragma once

#include <memory>

#include "toolkit/local/EventLogWriter.h"
#include "toolkit/local/LocalAdService.h"
#include "toolkit/local/LocalAttribution.h"
#include "toolkit/local/LocalGameAnalytics.h"
#include "toolkit/local/ToolkitEnvironment.h"

namespace tl {

class LocalServices {
 public:
  explicit LocalServices(const ToolkitEnvironment& environment);
  LocalServices(const LocalServices&) = delete;
  LocalServices& operator=(const LocalServices&) = delete;

  // The current set; made from a default environment if none was configured.
  static LocalServices& Instance();
  // Replaces the set with fresh services for this environment.
  static void Configure(const ToolkitEnvironment& environment);
  // Drops the set (with everything subscribed to it); the next Instance() makes a default one.
  static void Destroy();

  LocalAdService& ads() { return _ads; }
  LocalGameAnalytics& analytics() { return _analytics; }
  LocalAttribution& attribution() { return _attribution; }
  bool isIOS() const { return _isIOS; }

  void Update(float unscaledDeltaSeconds);

 private:
  EventLogWriter _eventLog;
  LocalAdService _ads;
  LocalGameAnalytics _analytics;
  LocalAttribution _attribution;
  bool _isIOS;
};

}  // namespace tl
