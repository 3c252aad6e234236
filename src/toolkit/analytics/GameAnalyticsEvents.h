// Turns the game's level start, win and loss into progression events of the game analytics
// service, and at the same moment publishes "Start", "Win" and "Fail" on the bus, which drive
// the ad limiter, the rate-us prompt and the subscription offer. A win or loss reports the
// level of the last start and the whole seconds since it.
#pragma once

#include <string>

#include "toolkit/api/IAnalytics.h"
#include "toolkit/api/IDesignEvent.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/bus/EventsObserver.h"
#include "toolkit/local/LocalGameAnalytics.h"

namespace tl {

class GameAnalyticsEvents : public ToolkitBackend, public IAnalytics, public IDesignEvent {
 public:
  GameAnalyticsEvents();

  void SendLevelCompletedEvent() override;
  void SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                           const std::string& levelType) override;
  void SendLevelFailedEvent() override;
  void SendDesignEvent(const std::string& eventName,
                       const std::map<std::string, std::string>& values) override;

 private:
  int _timeForLevel() const;
  void SendLevelEnd(const EventsObserver::SingleSlot& publish, const std::string& label,
                    LocalGameAnalytics::ProgressionStatus status, const std::string& logName);

  int _levelNumber = 0;
  int _levelIndex = 0;
  int _cycleNumber = 0;
  std::string _levelType = "Regular";
  double _startedLvlTime = 0;  // wall-clock seconds
  EventsObserver::SingleSlot OnLevelStart;
  EventsObserver::SingleSlot OnLevelFailed;
  EventsObserver::SingleSlot OnLevelCompleted;
};

}  // namespace tl
