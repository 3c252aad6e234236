// The advertising record of the toolkit settings: which ad backend runs, the first-interstitial
// gate, the cooldowns, and the consent flags passed to the ad service. The initial values are
// those of a new record; the game's values come from the settings asset.
#pragma once

namespace tl {

struct AdsSettings {
  bool automaticInterOnComleteLevel = false;  // an interstitial on every level win and loss
  bool isEnabled = true;                      // the real ad backend rather than the dummy
  bool useMinLevels = true;                   // first interstitial gated by level, else by time
  int minLevelToShowAd = 2;
  int minPlaytimeToShowAd = 120;      // seconds
  int interstitialCD_aInter = 30;     // seconds after an interstitial closed
  int interstitialCD_aRewarded = 30;  // seconds after a rewarded ad closed
  bool AgeRestrictedUser = false;
  bool DoNotSell = true;
  bool MediatorDebbuging = false;  // authored, read by nothing
};

}  // namespace tl
