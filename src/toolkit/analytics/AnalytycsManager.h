// The facade the game's bridge reports levels through; it forwards to the analytics backend.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/api/IAnalytics.h"
#include "toolkit/api/IDesignEvent.h"

namespace tl {

// Passes level reports to one backend and design events to another, and shares ownership of both.
// The pointers are used without a check, so neither may be null; one object that implements both
// interfaces can be given twice.
class AnalytycsManager {
 public:
  AnalytycsManager(std::shared_ptr<IAnalytics> analytics,
                   std::shared_ptr<IDesignEvent> designEvents)
      : _analyticsImplementation(std::move(analytics)),
        _designEventsImplementation(std::move(designEvents)) {}

  void SendLevelStart(int levelNumber, int cycleNumber, int levelIndex,
                      const std::string& levelType) {
    _analyticsImplementation->SendLevelStartEvent(levelNumber, cycleNumber, levelIndex, levelType);
  }
  // No level is passed for a failure or a completion: the backend reports the one from the last
  // SendLevelStart, which therefore has to come first.
  void SendLevelFailed() { _analyticsImplementation->SendLevelFailedEvent(); }
  void SendLevelCompleted() { _analyticsImplementation->SendLevelCompletedEvent(); }
  void SendDesignEvent(const std::string& eventName,
                       const std::map<std::string, std::string>& values) {
    _designEventsImplementation->SendDesignEvent(eventName, values);
  }

 private:
  std::shared_ptr<IAnalytics> _analyticsImplementation;
  std::shared_ptr<IDesignEvent> _designEventsImplementation;
};

}  // namespace tl
