// An analytics backend that sends nothing anywhere: it logs the level events and publishes
// "Start", "Win" and "Fail" on the bus with the level number as a whole number. This build does
// not select it.
#pragma once

#include <string>

#include "toolkit/api/IAnalytics.h"
#include "toolkit/api/IDesignEvent.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class DummyAnalytics : public ToolkitBackend, public IAnalytics, public IDesignEvent {
 public:
  DummyAnalytics();

  void SendLevelCompletedEvent() override;
  void SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                           const std::string& levelType) override;
  void SendLevelFailedEvent() override;
  void SendDesignEvent(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override;

 private:
  void LogLevel(const std::string& what) const;

  int _levelNumber = 0;
  int _levelIndex = 0;
  int _cycleNumber = 0;
  std::string _levelType = "Regular";
  EventsObserver::SingleSlot _OnlevelStart;
  EventsObserver::SingleSlot _OnlevelWin;
  EventsObserver::SingleSlot _OnlevelFail;
};

}  // namespace tl
