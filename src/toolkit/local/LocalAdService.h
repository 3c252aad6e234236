// The local stand-in for the advertising mediation service. It takes consent flags and an SDK
// key, initialises after a short delay, loads each ad unit after a short delay (filled or not by
// the fill rate), and shows clearly labelled test advertisements as a full-screen overlay: an
// interstitial the viewer closes, and a rewarded ad with a countdown that pays its reward only
// when watched to the end and can be closed early without reward. The banner is a strip at the
// bottom centre.
//
// Every notification is queued and delivered from Update, which the frame loop calls, so the
// toolkit always hears from the service on the main thread and never inside its own call.
// Tests set the fill rate and a display failure through options().
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "toolkit/bus/CallbackSlot.h"
#include "toolkit/bus/Payload.h"

namespace tl {

class LocalAdService {
 public:
  using AdSlot = CallbackSlot<const std::string&, const Payload&>;
  using AdFailureSlot = CallbackSlot<const std::string&, const Payload&, const Payload&>;

  struct Options {
    float initialiseSeconds = 0.5f;
    float loadSeconds = 2.0f;
    float rewardedSeconds = 5.0f;  // how long a rewarded ad must be watched
    double fillRate = 1.0;         // chance that a load finds an advertisement
    bool failDisplay = false;      // every show fails to display
    unsigned seed = 1;
  };

  enum class Format { Interstitial, Rewarded };
  enum class BannerPosition { BottomCenter };

  // What the overlay shows while an advertisement is open.
  struct Overlay {
    Format format = Format::Interstitial;
    std::string placement;
    float remainingSeconds = 0;  // rewarded countdown; 0 once watched
    bool rewardEarned = false;
  };

  struct Banner {
    BannerPosition position = BannerPosition::BottomCenter;
    float colour[4] = {0, 0, 0, 1};
    bool visible = false;
  };

  explicit LocalAdService(Options options);

  Options& options() { return _options; }

  void SetHasUserConsent(bool consent) { _consent = consent; }
  void SetIsAgeRestrictedUser(bool restricted) { _ageRestricted = restricted; }
  void SetDoNotSell(bool doNotSell) { _doNotSell = doNotSell; }
  void SetSdkKey(const std::string& sdkKey) { _hasSdkKey = !sdkKey.empty(); }
  void InitializeSdk();
  bool IsInitialized() const { return _initialised; }
  bool HasUserConsent() const { return _consent; }
  bool IsAgeRestrictedUser() const { return _ageRestricted; }
  bool IsDoNotSell() const { return _doNotSell; }

  void LoadInterstitial(const std::string& adUnitId) { Load(Format::Interstitial, adUnitId); }
  bool IsInterstitialReady(const std::string& adUnitId) const;
  void ShowInterstitial(const std::string& adUnitId, const std::string& placement);
  void LoadRewardedAd(const std::string& adUnitId) { Load(Format::Rewarded, adUnitId); }
  bool IsRewardedAdReady(const std::string& adUnitId) const;
  void ShowRewardedAd(const std::string& adUnitId, const std::string& placement);

  void LoadBanner(const std::string& adUnitId);
  void CreateBanner(const std::string& adUnitId, BannerPosition position);
  void SetBannerBackgroundColor(const std::string& adUnitId, float r, float g, float b, float a);
  void ShowBanner(const std::string& adUnitId);
  void HideBanner(const std::string& adUnitId);

  // Notifications, as (ad unit id, ad information) or (ad unit id, error or reward, ad info).
  CallbackSlot<const Payload&> OnSdkInitialized;
  AdSlot OnInterstitialDisplayed;
  AdSlot OnInterstitialHidden;
  AdFailureSlot OnInterstitialDisplayFailed;
  AdSlot OnInterstitialClicked;
  AdSlot OnRewardedDisplayed;
  AdSlot OnRewardedHidden;
  AdFailureSlot OnRewardedDisplayFailed;
  AdSlot OnRewardedClicked;
  AdFailureSlot OnRewardedReceivedReward;
  // Every displayed ad, for the analytics service's ad-revenue integration: (format, ad info).
  CallbackSlot<const std::string&, const Payload&> OnAdImpression;

  // The viewer's actions on the open advertisement (the overlay's buttons call these).
  void CloseAd();
  void ClickAd();
  const std::optional<Overlay>& overlay() const { return _overlay; }
  // The banner of a created ad unit, if any.
  const Banner* banner() const;

  // Advances the delays and the rewarded countdown, then delivers the queued notifications.
  void Update(float unscaledDeltaSeconds);

 private:
  enum class LoadState { None, Loading, Ready };
  struct Unit {
    LoadState state = LoadState::None;
    float secondsLeft = 0;
  };

  void Load(Format format, const std::string& adUnitId);
  bool IsReady(Format format, const std::string& adUnitId) const;
  void Show(Format format, const std::string& adUnitId, const std::string& placement);
  Payload AdInfo(Format format, const std::string& adUnitId, const std::string& placement) const;
  void Post(std::function<void()> notification);

  Options _options;
  std::mt19937 _random;
  bool _consent = false;
  bool _ageRestricted = false;
  bool _doNotSell = false;
  bool _hasSdkKey = false;
  bool _initialising = false;
  bool _initialised = false;
  float _initialiseSecondsLeft = 0;
  std::map<std::pair<Format, std::string>, Unit> _units;
  std::optional<Overlay> _overlay;
  std::string _overlayUnit;
  std::string _bannerUnit;
  std::optional<Banner> _banner;
  std::deque<std::function<void()>> _pending;
};

}  // namespace tl
