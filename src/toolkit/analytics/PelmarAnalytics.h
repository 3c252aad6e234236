// The second analytics provider's backend, which this build does not select: it publishes
// "Start", "Win" and "Fail" with the level number as decimal text, sends and logs nothing, and
// takes its events off the bus when destroyed.
#pragma once

#include <string>

#include "toolkit/api/IAnalytics.h"
#include "toolkit/api/IDesignEvent.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class PelmarAnalytics : public ToolkitBackend, public IAnalytics, public IDesignEvent {
 public:
  PelmarAnalytics();
  ~PelmarAnalytics() override;
  PelmarAnalytics(const PelmarAnalytics&) = delete;
  PelmarAnalytics& operator=(const PelmarAnalytics&) = delete;

  void SendLevelCompletedEvent() override;
  void SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                           const std::string& levelType) override;
  void SendLevelFailedEvent() override;
  void SendDesignEvent(const std::string&, const std::map<std::string, std::string>&) override {}

 private:
  int _levelNumber = 0;
  int _levelIndex = 0;
  int _cycleNumber = 0;
  std::string _levelType = "Regular";
  EventsObserver::SingleSlot _OnlevelStart;
  EventsObserver::SingleSlot _OnlevelWin;
  EventsObserver::SingleSlot _OnlevelFail;
};

}  // namespace tl
