/*
 * Answers whether an interstitial may run, from limits and from state that bus events keep
 * current. Level starts set the level, and closed ads set the time and kind of the last ad;
 * CanShowInter combines them. Construction takes the settings first, then subscribes, then applies
 * the remote values over the settings. UpdateConfigs repeats that last step whenever the remote
 * handler reports an update.
 */
#include "toolkit/ads/AdsLimiter.h"

#include <algorithm>
#include <charconv>

#include "engine/PlayerPrefs.h"
#include "toolkit/analytics/RemoteConfigsHandler.h"
#include "toolkit/bus/AdEventsNameCreator.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/WallClock.h"

namespace tl {
namespace {

constexpr const char* kPlayedTimeKey = "playedTime";

std::string InterstitialHiden() {
  return AdEventsNameCreator::GetName(AdTypes::Interstitial, AdActionsEnum::Hiden);
}
std::string RewardedHiden() {
  return AdEventsNameCreator::GetName(AdTypes::Rewarded, AdActionsEnum::Hiden);
}
std::string Start() { return AdEventsNameCreator::GetName(GameLoopEnum::Start); }

}  // namespace

// The slots are built before InitEvents registers them, and the destructor hands the same ones
// back for removal.
AdsLimiter::AdsLimiter(RemoteConfigsHandler& handler)
    : _onInterHiden(EventsObserver::SingleSlot::Make(
          [this](const std::string& name, const Payload& p) { OnInterHiden(name, p); })),
      _onRewardedHiden(EventsObserver::SingleSlot::Make(
          [this](const std::string& name, const Payload& p) { OnRewardedHiden(name, p); })),
      _onLevelStarted(EventsObserver::SingleSlot::Make(
          [this](const std::string& name, const Payload& p) { OnLevelStarted(name, p); })) {
  // Construction is not a virtual context, so these are this class's own steps by design.
  AdsLimiter::InitValues();
  AdsLimiter::InitEvents();
  // Last, because InitValues would otherwise overwrite the remote values with the settings.
  AdsLimiter::Init(handler);
}

AdsLimiter::~AdsLimiter() {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RemoveAction(InterstitialHiden(), _onInterHiden);
  bus.RemoveAction(RewardedHiden(), _onRewardedHiden);
  bus.RemoveAction(Start(), _onLevelStarted);
}

void AdsLimiter::InitValues() {
  const double now = WallClock::Now();
  // Runs before the settings are copied, so it subtracts the field's initial 30. With a configured
  // cooldown of 60, the first interstitial still has to wait about 31 seconds more.
  _lastAdTime = now - _interstitialCD_aInter;
  _startUpTime = now;
  const AdsSettings& settings = SDKSettings::Instance().adsSettings();
  _useMinLevels = settings.useMinLevels;
  _minLevelToShowAd = settings.minLevelToShowAd;
  _minPlaytimeToShowAd = settings.minPlaytimeToShowAd;
  _interstitialCD_aInter = settings.interstitialCD_aInter;
  _interstitialCD_aRewarded = settings.interstitialCD_aRewarded;
}

void AdsLimiter::InitEvents() {
  EventsObserver& bus = EventsObserver::Instance();
  bus.RegisterAction(InterstitialHiden(), _onInterHiden);
  bus.RegisterAction(RewardedHiden(), _onRewardedHiden);
  bus.RegisterAction(Start(), _onLevelStarted);
}

void AdsLimiter::Init(RemoteConfigsHandler& handler) {
  _handler = &handler;
  _handler->RegisterUpdate([this] { UpdateConfigs(); });
  UpdateConfigs();
}

void AdsLimiter::UpdateConfigs() {
  // A key the remote configuration does not hold answers the default (or, from a handler with
  // no remote source, ""); any other text that is not a whole number is ignored, and said so.
  const auto remoteInt = [this](const char* key, int current) -> std::optional<int> {
    // The current value is sent as the default, so when the default comes back it parses to the
    // same number and the field does not change.
    const std::string text = _handler->GetValue(key, std::to_string(current));
    const std::optional<int> value = ParseInt(text);
    if (!value && !text.empty()) {
      ToluGamesLoger::DataError("remote configuration: \"" + std::string(key) + "\" is " + text +
                                ", not a whole number from -2147483648 to 2147483647; the ad "
                                "limiter keeps " +
                                std::to_string(current));
    }
    return value;
  };
  const auto read = [&](const char* key, int& field) {
    if (const std::optional<int> value = remoteInt(key, field)) field = *value;
  };
  read("inters_cd", _interstitialCD_aInter);
  read("inters_cd_rv", _interstitialCD_aRewarded);
  read("inters_level", _minLevelToShowAd);
  read("inters_cd_afterfirstlaunch", _minPlaytimeToShowAd);
  // Here just 1 means true: a remote 0 or 2 switches to the played-time rule.
  if (const std::optional<int> value = remoteInt("inters_uselvls", _useMinLevels ? 1 : 0)) {
    _useMinLevels = *value == 1;
  }
}

int AdsLimiter::PlayedTime() {
  const int stored = engine::PlayerPrefs::GetInt(kPlayedTimeKey, 0);
  // Added as long long, since a stored 2147483600 plus 100 seconds exceeds int; the clamp then
  // gives 2147483647.
  const long long total =
      static_cast<long long>(stored) + WallClock::WholeSecondsSince(_startUpTime);
  // Moving the mark keeps seconds from being counted twice: with 100 stored, a read after 20
  // seconds stores 120, and one 5 seconds later stores 125, not 145.
  _startUpTime = WallClock::Now();
  // A clock set far back must not wind the stored total below zero or past the int range.
  const int played = static_cast<int>(std::clamp<long long>(total, 0, INT32_MAX));
  engine::PlayerPrefs::SetInt(kPlayedTimeKey, played);
  return played;
}

// Played time is read, and so saved, just in the second mode; under the level rule this check
// leaves the stored total alone.
bool AdsLimiter::IsFirstInterAvaliable() {
  return _useMinLevels ? _curLevel >= _minLevelToShowAd : PlayedTime() >= _minPlaytimeToShowAd;
}

bool AdsLimiter::IsInterOffCD() {
  const int cooldown = _lastAdIsInter ? _interstitialCD_aInter : _interstitialCD_aRewarded;
  // The comparison is strict: with a cooldown of 30, exactly 30 whole seconds still refuses and 31
  // passes.
  return WallClock::WholeSecondsSince(_lastAdTime) > cooldown;
}

bool AdsLimiter::CanShowInter() { return IsFirstInterAvaliable() && IsInterOffCD(); }

void AdsLimiter::OnInterHiden(const std::string&, const Payload&) {
  _lastAdIsInter = true;
  _lastAdTime = WallClock::Now();
}

void AdsLimiter::OnRewardedHiden(const std::string&, const Payload&) {
  _lastAdIsInter = false;
  _lastAdTime = WallClock::Now();
}

// A payload that is not a number leaves the previous level in place.
void AdsLimiter::OnLevelStarted(const std::string&, const Payload& parametrs) {
  if (const std::optional<int> level = ParseInt(parametrs.ToString())) {
    _curLevel = *level;
  }
}

std::optional<int> AdsLimiter::ParseInt(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) {
    return std::nullopt;
  }
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  // from_chars accepts a minus but no plus, so "+7" loses its sign here. "+-7" keeps the plus and
  // is rejected, where dropping it would give -7.
  if (*begin == '+' && end - begin > 1 && begin[1] != '-') {
    ++begin;
  }
  int value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value);
  // The stop check rejects trailing text such as "12a"; the error check covers missing digits and
  // values outside int.
  if (error != std::errc() || stop != end) {
    return std::nullopt;
  }
  return value;
}

}  // namespace tl
