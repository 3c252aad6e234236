/*
 * Publishes level starts, wins and losses on the event bus. The constructor declares three events
 * and keeps their connection callbacks in slots; the send methods fire those slots, which run the
 * listeners attached at that moment. A start stores the level number that later wins and losses
 * report, so it has to come first.
 */
#include "toolkit/analytics/PelmarAnalytics.h"

#include "toolkit/bus/AdEventsNameCreator.h"

namespace tl {

PelmarAnalytics::PelmarAnalytics() {
  EventsObserver& bus = EventsObserver::Instance();
  // AddEvent gives an empty handle for a name already declared, and Add ignores it, so the slot
  // then stays empty and its send reaches nobody.
  _OnlevelStart.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Start)));
  _OnlevelWin.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Win)));
  _OnlevelFail.Add(bus.AddEvent(AdEventsNameCreator::GetName(GameLoopEnum::Fail)));
}

PelmarAnalytics::~PelmarAnalytics() {
  EventsObserver& bus = EventsObserver::Instance();
  _OnlevelStart.Remove(bus.RemoveEvent(AdEventsNameCreator::GetName(GameLoopEnum::Start)));
  _OnlevelWin.Remove(bus.RemoveEvent(AdEventsNameCreator::GetName(GameLoopEnum::Win)));
  _OnlevelFail.Remove(bus.RemoveEvent(AdEventsNameCreator::GetName(GameLoopEnum::Fail)));
}

void PelmarAnalytics::SendLevelStartEvent(int levelNumber, int cycleNumber, int levelIndex,
                                          const std::string& levelType) {
  _levelNumber = levelNumber;
  _cycleNumber = cycleNumber;
  _levelIndex = levelIndex;
  _levelType = levelType;
  _OnlevelStart.Invoke("LevelStart", Payload(std::to_string(_levelNumber)));
}

void PelmarAnalytics::SendLevelCompletedEvent() {
  _OnlevelWin.Invoke("LevelWin", Payload(std::to_string(_levelNumber)));
}

void PelmarAnalytics::SendLevelFailedEvent() {
  _OnlevelFail.Invoke("LevelFail", Payload(std::to_string(_levelNumber)));
}

}  // namespace tl
