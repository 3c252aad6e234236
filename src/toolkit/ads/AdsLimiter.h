// Decides whether an interstitial may be shown now. The player's first interstitial waits for a
// minimum level (of the last level start) or, when so configured, a minimum played time; every
// interstitial waits until more whole seconds than the cooldown have passed since the last
// advertisement closed, with one cooldown after an interstitial and another after a rewarded
// ad. The limits start from the settings and are overridden by remote configuration, re-read
// on every remote update. Rewarded ads are never limited.
//
// Time is the toolkit's wall clock (WallClock). The cooldown clock restarts only when an ad
// closes; at construction it behaves as if an interstitial had closed 30 seconds before.
#pragma once

#include <optional>
#include <string>

#include "toolkit/api/IRemoteConfig.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class AdsLimiter : public IRemoteConfig {
 public:
  explicit AdsLimiter(RemoteConfigsHandler& handler);
  ~AdsLimiter() override;
  AdsLimiter(const AdsLimiter&) = delete;
  AdsLimiter& operator=(const AdsLimiter&) = delete;

  void UpdateConfigs() override;
  void Init(RemoteConfigsHandler& handler) override;
  virtual void InitValues();
  virtual void InitEvents();
  virtual bool IsFirstInterAvaliable();
  virtual bool IsInterOffCD();
  virtual bool CanShowInter();
  virtual bool CanShowRW() { return true; }

  // The played seconds so far: the stored total plus the time since the last read, which is
  // then stored, so played time grows only when it is read.
  int PlayedTime();

  void OnInterHiden(const std::string& eventName, const Payload& parametrs);
  void OnRewardedHiden(const std::string& eventName, const Payload& parametrs);
  void OnLevelStarted(const std::string& eventName, const Payload& parametrs);

  // A 32-bit signed decimal with optional surrounding blanks and sign, as the remote values and
  // the level payload are written; nothing for anything else.
  static std::optional<int> ParseInt(const std::string& text);

 private:
  bool _useMinLevels = true;
  int _minLevelToShowAd = 2;
  int _minPlaytimeToShowAd = 120;
  int _interstitialCD_aInter = 30;
  int _interstitialCD_aRewarded = 30;
  double _startUpTime = 0;  // wall-clock seconds
  int _curLevel = 0;
  bool _lastAdIsInter = true;
  double _lastAdTime = 0;  // wall-clock seconds
  RemoteConfigsHandler* _handler = nullptr;

  EventsObserver::SingleAction _onInterHiden;
  EventsObserver::SingleAction _onRewardedHiden;
  EventsObserver::SingleAction _onLevelStarted;
};

}  // namespace tl
