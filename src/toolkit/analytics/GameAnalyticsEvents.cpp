/*
 * Reports level progress twice over, to the bus and to the analytics service. A level start stores
 * the level's values and the start time; a completion or failure goes through SendLevelEnd, which
 * reads them back. The bus is always served first, so listeners react before the service gets its
 * event. Nothing is cleared at a level's end, so the stored values last until the next start.
 */
#include "toolkit/analytics/GameAnalyticsEvents.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/WallClock.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

LocalGameAnalytics& Sdk() { return LocalServices::Instance().analytics(); }

}  // namespace

GameAnalyticsEvents::GameAnalyticsEvents() {
  EventsObserver& bus = EventsObserver::Instance();
  OnLevelStart.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Start)));
  OnLevelFailed.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Fail)));
  OnLevelCompleted.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Win)));
}

// Until a level has started the start time is 0, so the result then counts from the clock's own
// zero and is no level duration.
int GameAnalyticsEvents::_timeForLevel() const {
  return WallClock::WholeSecondsSince(_startedLvlTime);
}

void GameAnalyticsEvents::SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                                              const std::string& levelType) {
  // Stored before anything is published, since the event below and the later end report both read
  // these fields.
  _levelNumber = levelNumber;
  _levelIndex = levelIndex;
  _cycleNumber = cycleNumber;
  _levelType = levelType;
  // Published before the timer restarts, so listeners of "Start" see the previous level's time.
  OnLevelStart.Invoke("LevelStart", Payload(std::to_string(_levelNumber)));
  _startedLvlTime = WallClock::Now();
  const nlohmann::ordered_json fields = {{"level_cycle_number", _cycleNumber},
                                         {"level_number", _levelNumber},
                                         {"level_position", _levelIndex},
                                         {"level_type", _levelType}};
  // The level number is sent both as text in the event's path and as a number in the fields: level
  // 12 gives "World", "12", "Phase" with level_number 12.
  Sdk().NewProgressionEvent(LocalGameAnalytics::ProgressionStatus::Start, "World",
                            std::to_string(_levelNumber), "Phase", fields);
  ToluGamesLoger::DebugLog("[GA] LevelStart event with level = " + std::to_string(_levelNumber) +
                           " levelcycle = " + std::to_string(_cycleNumber) + " levelIndex = " +
                           std::to_string(_levelIndex) + " LevelType = " + _levelType);
}

void GameAnalyticsEvents::SendLevelCompletedEvent() {
  SendLevelEnd(OnLevelCompleted, "LevelComplete", LocalGameAnalytics::ProgressionStatus::Complete,
               "LevelComplete");
}

void GameAnalyticsEvents::SendLevelFailedEvent() {
  SendLevelEnd(OnLevelFailed, "LevelFail", LocalGameAnalytics::ProgressionStatus::Fail,
               "LevelFail");
}

// Shared ending for wins and losses; the callers choose the slot, the status and the labels.
// Listeners run before the fields are built, so one that started a new level from here would
// change the level and time reported.
void GameAnalyticsEvents::SendLevelEnd(const EventsObserver::SingleSlot& publish,
                                       const std::string& label,
                                       LocalGameAnalytics::ProgressionStatus status,
                                       const std::string& logName) {
  publish.Invoke(label, Payload(std::to_string(_levelNumber)));
  // Unlike the start event, this one carries level_time and leaves out the level type, which
  // appears only in the log.
  const nlohmann::ordered_json fields = {{"level_cycle_number", _cycleNumber},
                                         {"level_number", _levelNumber},
                                         {"level_position", _levelIndex},
                                         {"level_time", _timeForLevel()}};
  Sdk().NewProgressionEvent(status, "World", std::to_string(_levelNumber), "Phase", fields);
  ToluGamesLoger::DebugLog(
      "[GA] " + logName + " event with level = " + std::to_string(_levelNumber) + " levelTime = " +
      std::to_string(_timeForLevel()) + " levelcycle = " + std::to_string(_cycleNumber) +
      " levelIndex = " + std::to_string(_levelIndex) + " LevelType = " + _levelType);
}

void GameAnalyticsEvents::SendDesignEvent(const std::string& eventName,
                                          const std::map<std::string, std::string>& values) {
  // A default-constructed json value is null; starting from object() makes an empty map go out as
  // {} instead.
  nlohmann::ordered_json fields = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) {
    // Values stay strings, so "5" is sent as text and not as a number.
    fields[key] = value;
  }
  Sdk().NewDesignEvent(eventName, fields);
}

}  // namespace tl
