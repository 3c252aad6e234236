/*
 * Replaces real analytics with log lines and bus events. A level start stores its four values, and
 * the later win or fail call, which has no arguments, logs and publishes from them.
 */
#include "toolkit/analytics/DummyAnalytics.h"

#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

DummyAnalytics::DummyAnalytics() {
  EventsObserver& bus = EventsObserver::Instance();
  // Invoking the slot publishes the event, because the bus callback is its subscriber.
  _OnlevelStart.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Start)));
  _OnlevelWin.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Win)));
  _OnlevelFail.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Fail)));
}

void DummyAnalytics::LogLevel(const std::string& what) const {
  ToluGamesLoger::DebugLog(
      "[DummyDesignEvent] " + what + " with level = " + std::to_string(_levelNumber) +
      " cycleNumber = " + std::to_string(_cycleNumber) +
      " levelIndex = " + std::to_string(_levelIndex) + " LevelType = " + _levelType);
}

void DummyAnalytics::SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                                         const std::string& levelType) {
  _levelNumber = levelNumber;
  _cycleNumber = cycleNumber;
  _levelIndex = levelIndex;
  _levelType = levelType;
  LogLevel("LevelStart");
  // The level goes out as an integer, whereas GameAnalyticsEvents publishes it as text.
  _OnlevelStart.Invoke("LevelStart", Payload(_levelNumber));
}

// Before the first start this reports level 0 and the type "Regular", the initial field values.
void DummyAnalytics::SendLevelCompletedEvent() {
  LogLevel("LevelComplete");
  _OnlevelWin.Invoke("LevelWin", Payload(_levelNumber));
}

void DummyAnalytics::SendLevelFailedEvent() {
  LogLevel("LevelFail");
  _OnlevelFail.Invoke("LevelFail", Payload(_levelNumber));
}

void DummyAnalytics::SendDesignEvent(const std::string& eventName,
                                     const std::map<std::string, std::string>& values) {
  // The pairs {a: 1, b: 2} become "key = a value = 1 key = b value = 2 ", in the map's key order;
  // an empty map leaves the text empty.
  std::string text;
  for (const auto& [key, value] : values) {
    text += "key = " + key + " value = " + value + " ";
  }
  ToluGamesLoger::DebugLog("[DummyDesignEvent] event name = " + eventName + " + values = " + text);
}

}  // namespace tl
