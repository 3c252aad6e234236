/*
 * Joins the analytics service's remote configuration to the handler's update actions. Construction
 * subscribes one callback to the service; on an update report that callback runs the registered
 * actions. Reads go straight to the service, so nothing is cached here.
 */
#include "toolkit/analytics/GameAnalyticsRemoteConfig.h"

#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/local/LocalServices.h"

namespace tl {
namespace {

LocalGameAnalytics& Sdk() { return LocalServices::Instance().analytics(); }

}  // namespace

GameAnalyticsRemoteConfig::GameAnalyticsRemoteConfig()
    : _updateConfig(CallbackSlot<>::Make([this] { UpdateConfig(); })) {
  Sdk().OnRemoteConfigsUpdated.Add(_updateConfig);
  LogAbTesting();
}

GameAnalyticsRemoteConfig::~GameAnalyticsRemoteConfig() {
  // The stored handle identifies the subscription; without this removal the service could call a
  // lambda whose captured object is gone.
  Sdk().OnRemoteConfigsUpdated.Remove(_updateConfig);
}

std::string GameAnalyticsRemoteConfig::GetValue(const std::string& key,
                                                const std::string& defaultValue) {
  // Called for its log line alone: it reaches the LogValues below through the virtual call, and
  // its empty result is dropped.
  RemoteConfigsHandler::GetValue(key, defaultValue);
  return Sdk().GetRemoteConfigsValueAsString(key, defaultValue);
}

void GameAnalyticsRemoteConfig::LogValues(const std::string& key, const std::string& defaultValue) {
  ToluGamesLoger::DebugLog("GA_RemoteConfig Handler tried to get name = " + key +
                           " with defaul value = " + defaultValue);
}

void GameAnalyticsRemoteConfig::UpdateConfig() {
  InvokeConfigUpdate();
  LogAbTesting();
}

void GameAnalyticsRemoteConfig::LogAbTesting() const {
  ToluGamesLoger::DebugLog(" GA ABTesting_Id: " + Sdk().GetABTestingId() +
                           "GA ABTesting_Variant_Id: " + Sdk().GetABTestingVariantId());
}

}  // namespace tl
