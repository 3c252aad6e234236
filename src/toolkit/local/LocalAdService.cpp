/*
 * Simulates loading and showing ads with timers that advance only in Update. Load starts a unit's
 * countdown, Update settles it as Ready or None, Show uses up a ready unit and opens the single
 * overlay, and CloseAd ends it. State changes at once, while notifications go through Post into a
 * queue that the end of Update runs. Units can load before InitializeSdk has completed, yet none
 * counts as ready until then.
 */
#include "toolkit/local/LocalAdService.h"

namespace tl {
namespace {

const char* FormatName(LocalAdService::Format format) {
  return format == LocalAdService::Format::Interstitial ? "INTER" : "REWARDED";
}

}  // namespace

// The generator is seeded once, here, so changing options().seed later does not alter the draws.
LocalAdService::LocalAdService(Options options) : _options(options), _random(options.seed) {}

void LocalAdService::InitializeSdk() {
  if (_initialised || _initialising) {
    return;
  }
  _initialising = true;
  _initialiseSecondsLeft = _options.initialiseSeconds;
}

// Only a unit in None starts loading, so a repeated call neither restarts the countdown nor
// discards a ready ad. No notification tells the result: a load without fill falls back to None
// and has to be requested again.
void LocalAdService::Load(Format format, const std::string& adUnitId) {
  Unit& unit = _units[{format, adUnitId}];
  if (unit.state == LoadState::None) {
    unit.state = LoadState::Loading;
    unit.secondsLeft = _options.loadSeconds;
  }
}

bool LocalAdService::IsReady(Format format, const std::string& adUnitId) const {
  const auto found = _units.find({format, adUnitId});
  return _initialised && found != _units.end() && found->second.state == LoadState::Ready;
}

bool LocalAdService::IsInterstitialReady(const std::string& adUnitId) const {
  return IsReady(Format::Interstitial, adUnitId);
}

bool LocalAdService::IsRewardedAdReady(const std::string& adUnitId) const {
  return IsReady(Format::Rewarded, adUnitId);
}

void LocalAdService::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
  Show(Format::Interstitial, adUnitId, placement);
}

void LocalAdService::ShowRewardedAd(const std::string& adUnitId, const std::string& placement) {
  Show(Format::Rewarded, adUnitId, placement);
}

void LocalAdService::Show(Format format, const std::string& adUnitId,
                          const std::string& placement) {
  const bool interstitial = format == Format::Interstitial;
  AdFailureSlot& failed = interstitial ? OnInterstitialDisplayFailed : OnRewardedDisplayFailed;
  const Payload info = AdInfo(format, adUnitId, placement);
  // The reason is chosen in this order, so an open overlay wins over failDisplay and leaves the
  // requested unit's ready ad untouched.
  if (_overlay || !IsReady(format, adUnitId) || _options.failDisplay) {
    const std::string reason = _overlay                     ? "another ad is showing"
                               : !IsReady(format, adUnitId) ? "no ad is ready"
                                                            : "test display failure";
    if (!_overlay && IsReady(format, adUnitId)) {
      _units[{format, adUnitId}].state = LoadState::None;  // a failed display uses the ad up
    }
    // The slot is captured by reference because it is a member of the same service as the queue.
    // The id and payload are copied, since the caller's strings may be gone when Update runs this.
    Post([&failed, adUnitId, info, reason] {
      failed.Invoke(adUnitId, Payload(Payload::Record{{"code", "-23"}, {"message", reason}}), info);
    });
    return;
  }
  // A shown advertisement is used up; the next one must be loaded.
  _units[{format, adUnitId}].state = LoadState::None;
  // An interstitial has no countdown, hence 0. A rewarded ad takes rewardedSeconds now, so a later
  // change of the option affects only the next one.
  _overlay = Overlay{format, placement, interstitial ? 0.0f : _options.rewardedSeconds, false};
  _overlayUnit = adUnitId;
  AdSlot& displayed = interstitial ? OnInterstitialDisplayed : OnRewardedDisplayed;
  // One queued call raises both slots, so the impression directly follows the displayed
  // notification.
  Post([this, &displayed, adUnitId, info, format] {
    displayed.Invoke(adUnitId, info);
    OnAdImpression.Invoke(FormatName(format), info);
  });
}

// Closing a rewarded ad before its countdown ends removes the overlay that Update counts down, so
// no reward is posted for it.
void LocalAdService::CloseAd() {
  if (!_overlay) {
    return;
  }
  const bool interstitial = _overlay->format == Format::Interstitial;
  const Payload info = AdInfo(_overlay->format, _overlayUnit, _overlay->placement);
  AdSlot& hidden = interstitial ? OnInterstitialHidden : OnRewardedHidden;
  // Unit and info are copied into the queue, so the overlay can be cleared at once and another ad
  // shown before this notification is delivered.
  Post([&hidden, unit = _overlayUnit, info] { hidden.Invoke(unit, info); });
  _overlay.reset();
}

void LocalAdService::ClickAd() {
  if (!_overlay) {
    return;
  }
  const bool interstitial = _overlay->format == Format::Interstitial;
  const Payload info = AdInfo(_overlay->format, _overlayUnit, _overlay->placement);
  AdSlot& clicked = interstitial ? OnInterstitialClicked : OnRewardedClicked;
  Post([&clicked, unit = _overlayUnit, info] { clicked.Invoke(unit, info); });
}

void LocalAdService::LoadBanner(const std::string& adUnitId) { _bannerUnit = adUnitId; }

// Creating again restores the default colour and hides the banner until ShowBanner. The colour,
// show and hide calls ignore a unit id other than the one remembered here.
void LocalAdService::CreateBanner(const std::string& adUnitId, BannerPosition position) {
  _bannerUnit = adUnitId;
  _banner = Banner{};
  _banner->position = position;
}

void LocalAdService::SetBannerBackgroundColor(const std::string& adUnitId, float r, float g,
                                              float b, float a) {
  if (_banner && adUnitId == _bannerUnit) {
    _banner->colour[0] = r;
    _banner->colour[1] = g;
    _banner->colour[2] = b;
    _banner->colour[3] = a;
  }
}

void LocalAdService::ShowBanner(const std::string& adUnitId) {
  if (_banner && adUnitId == _bannerUnit) {
    _banner->visible = true;
  }
}

void LocalAdService::HideBanner(const std::string& adUnitId) {
  if (_banner && adUnitId == _bannerUnit) {
    _banner->visible = false;
  }
}

// Null until CreateBanner has run. The pointer leads into the service itself, so it must not
// outlive it.
const LocalAdService::Banner* LocalAdService::banner() const {
  return _banner ? &*_banner : nullptr;
}

Payload LocalAdService::AdInfo(Format format, const std::string& adUnitId,
                               const std::string& placement) const {
  return Payload(Payload::Record{{"adUnitIdentifier", adUnitId},
                                 {"format", FormatName(format)},
                                 {"networkName", "Local Test Network"},
                                 {"placement", placement},
                                 {"revenue", "0"}});
}

void LocalAdService::Post(std::function<void()> notification) {
  _pending.push_back(std::move(notification));
}

void LocalAdService::Update(float unscaledDeltaSeconds) {
  if (_initialising) {
    _initialiseSecondsLeft -= unscaledDeltaSeconds;
    if (_initialiseSecondsLeft <= 0) {
      _initialising = false;
      _initialised = true;
      Post([this] {
        // The flags are read on delivery, not when the notification is queued.
        OnSdkInitialized.Invoke(Payload(Payload::Record{{"consent", _consent ? "1" : "0"},
                                                        {"testMode", "1"},
                                                        {"hasSdkKey", _hasSdkKey ? "1" : "0"}}));
      });
    }
  }
  // Draws lie in [0, 1), so a fillRate of 1 fills each non-empty unit and 0 fills none. Units are
  // visited in map order, and that order decides which draw each one gets.
  std::uniform_real_distribution<double> draw(0.0, 1.0);
  for (auto& [id, unit] : _units) {
    if (unit.state != LoadState::Loading) {
      continue;
    }
    // With loadSeconds at 2.0 and steps of 0.5, the fourth Update reaches 0 and settles the unit.
    unit.secondsLeft -= unscaledDeltaSeconds;
    if (unit.secondsLeft <= 0) {
      // An empty ad unit id never fills, as the real service rejects it.
      const bool filled = !id.second.empty() && draw(_random) < _options.fillRate;
      unit.state = filled ? LoadState::Ready : LoadState::None;
    }
  }
  // rewardEarned lets the reward be posted once per overlay, which then stays open until CloseAd.
  if (_overlay && _overlay->format == Format::Rewarded && !_overlay->rewardEarned) {
    _overlay->remainingSeconds -= unscaledDeltaSeconds;
    if (_overlay->remainingSeconds <= 0) {
      _overlay->remainingSeconds = 0;
      _overlay->rewardEarned = true;
      const Payload info = AdInfo(Format::Rewarded, _overlayUnit, _overlay->placement);
      Post([this, unit = _overlayUnit, info] {
        OnRewardedReceivedReward.Invoke(
            unit, Payload(Payload::Record{{"label", "reward"}, {"amount", "1"}}), info);
      });
    }
  }
  // Notifications posted while these run wait for the next frame.
  std::deque<std::function<void()>> due;
  // Swapping first lets a callback call Post without changing the deque being walked.
  // Notifications posted by the timers above are still delivered in this same Update.
  due.swap(_pending);
  for (const auto& notification : due) {
    notification();
  }
}

}  // namespace tl
