/*
 * Turns enumeration values into the text of bus event names. Both GetName methods pass their
 * values to Text, which picks the NameOf overload by type and falls back to the decimal number.
 * These texts are the keys on which publishers and listeners meet, so a changed spelling here
 * changes the event name for both sides at once.
 */
#include "toolkit/bus/AdEventsNameCreator.h"

namespace tl {
namespace {

// Values outside the enumerations print as their number, as an enumeration's name does for an
// undeclared value.
const char* NameOf(GameLoopEnum value) {
  switch (value) {
    case GameLoopEnum::Start:
      return "Start";
    case GameLoopEnum::Win:
      return "Win";
    case GameLoopEnum::Fail:
      return "Fail";
    case GameLoopEnum::Init:
      return "Init";
    case GameLoopEnum::SubscriptionClosed:
      return "SubscriptionClosed";
    case GameLoopEnum::SubscriptionShow:
      return "SubscriptionShow";
  }
  // Reached by a value with no case above; as there is no default label, a compiler can warn when
  // a new enumerator lacks its case.
  return nullptr;
}

const char* NameOf(AdTypes value) {
  switch (value) {
    case AdTypes::Banner:
      return "Banner";
    case AdTypes::Interstitial:
      return "Interstitial";
    case AdTypes::Rewarded:
      return "Rewarded";
  }
  return nullptr;
}

const char* NameOf(AdActionsEnum value) {
  switch (value) {
    case AdActionsEnum::Undefined:
      return "Undefined";
    case AdActionsEnum::Clicked:
      return "Clicked";
    case AdActionsEnum::Shown:
      return "Shown";
    case AdActionsEnum::Failed:
      return "Failed";
    case AdActionsEnum::RewardRecieved:
      return "RewardRecieved";
    case AdActionsEnum::Request:
      return "Request";
    case AdActionsEnum::Loaded:
      return "Loaded";
    case AdActionsEnum::Hiden:
      return "Hiden";
  }
  return nullptr;
}

template <typename Enum>
std::string Text(Enum value) {
  const char* name = NameOf(value);
  return name != nullptr ? std::string(name) : std::to_string(static_cast<std::int32_t>(value));
}

}  // namespace

std::string AdEventsNameCreator::GetName(GameLoopEnum gameLoopAction) {
  return Text(gameLoopAction);
}

// No separator is put between the halves, and they fall back independently: Rewarded with an
// undeclared action 9 gives "Rewarded9".
std::string AdEventsNameCreator::GetName(AdTypes adType, AdActionsEnum action) {
  return Text(adType) + Text(action);
}

}  // namespace tl
