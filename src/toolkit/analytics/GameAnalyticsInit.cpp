/*
 * Configures the game analytics service, starts it and feeds it ad impressions. Both keys must be
 * present, otherwise nothing is configured and no impression is recorded. Settings and keys are
 * written before the first Initialize call. On iOS the tracking permission is requested as well,
 * and its answer comes back through one of the four listener methods.
 */
#include "toolkit/analytics/GameAnalyticsInit.h"

#include <algorithm>

#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

LocalGameAnalytics& Sdk() { return LocalServices::Instance().analytics(); }

}  // namespace

void GameAnalyticsInit::Initilize() {
  const std::string gameKey = SDKSettings::Instance().GetKey("GA_GameKey");
  const std::string secretKey = SDKSettings::Instance().GetKey("GA_SecretKey");
  if (gameKey.empty() || secretKey.empty()) {
    ToluGamesLoger::DebugError(
        "[SDK] Can't connect to GameAnalytics. Key is empty. Check the initial data.");
    return;
  }
  // This is a reference to the service's own settings, so the changes below, including the added
  // platform, take effect without being written back.
  LocalGameAnalytics::Settings& settings = Sdk().settings();
  settings.manualSessionHandling = false;
  settings.useBuildNumberAsVersion = true;
  std::vector<std::string>& platforms = settings.platforms;
  // Added only when missing, so running this again does not list the platform twice.
  if (std::find(platforms.begin(), platforms.end(), "Android") == platforms.end()) {
    platforms.push_back("Android");
  }
  // The search cannot fail after the step above. With {"iOS"} the name is appended and the index
  // is 1; with {"Android", "iOS"} it is 0. Both keys have to be stored under this same index.
  const auto android = static_cast<std::size_t>(
      std::find(platforms.begin(), platforms.end(), "Android") - platforms.begin());
  Sdk().UpdateGameKey(android, gameKey);
  Sdk().UpdateSecretKey(android, secretKey);

  if (LocalServices::Instance().isIOS()) {
    // Every outcome leads to Initialize, so a refusal does not keep analytics off. The callback
    // captures this, so the object must still exist when the answer arrives.
    Sdk().RequestTrackingAuthorization([this](LocalGameAnalytics::TrackingOutcome outcome) {
      switch (outcome) {
        case LocalGameAnalytics::TrackingOutcome::Authorized:
          GameAnalyticsATTListenerAuthorized();
          break;
        case LocalGameAnalytics::TrackingOutcome::Denied:
          GameAnalyticsATTListenerDenied();
          break;
        case LocalGameAnalytics::TrackingOutcome::NotDetermined:
          GameAnalyticsATTListenerNotDetermined();
          break;
        case LocalGameAnalytics::TrackingOutcome::Restricted:
          GameAnalyticsATTListenerRestricted();
          break;
      }
    });
  }
  Sdk().Initialize();
  // The game key identifies the game's account with the service, so it stays out of the log.
  ToluGamesLoger::DebugLog("[SDK] GameAnalytics initialized with GameKey=" +
                           ToluGamesLoger::Hidden(gameKey));
  // The handler captures nothing and looks the service up at each impression, so it does not
  // depend on this object's lifetime.
  LocalServices::Instance().ads().OnAdImpression.Add(
      CallbackSlot<const std::string&, const Payload&>::Make(
          [](const std::string& format, const Payload& info) {
            Sdk().RecordAdImpression(format, info.Field("placement"), info.Field("networkName"));
          }));
}

void GameAnalyticsInit::GameAnalyticsATTListenerAuthorized() { Sdk().Initialize(); }

void GameAnalyticsInit::GameAnalyticsATTListenerDenied() { Sdk().Initialize(); }

void GameAnalyticsInit::GameAnalyticsATTListenerNotDetermined() { Sdk().Initialize(); }

void GameAnalyticsInit::GameAnalyticsATTListenerRestricted() { Sdk().Initialize(); }

}  // namespace tl
