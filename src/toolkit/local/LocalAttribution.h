// The local stand-in for the attribution service: start-up, debug mode and events, each recorded
// as a line of the event log. The developer key is checked for presence but never recorded.
#pragma once

#include <map>
#include <string>

#include "toolkit/local/EventLogWriter.h"

namespace tl {

class LocalAttribution {
 public:
  explicit LocalAttribution(EventLogWriter& log) : _log(log) {}

  void InitSDK(const std::string& devKey, const std::string& appId);
  void StartSDK();
  void SetIsDebug(bool isDebug);
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& values);

  bool IsStarted() const { return _started; }
  bool IsDebug() const { return _debug; }

 private:
  EventLogWriter& _log;
  bool _initialised = false;
  bool _started = false;
  bool _debug = false;
};

}  // namespace tl
