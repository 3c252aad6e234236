// The remote configuration of the game analytics service: values come from the service (the
// caller's default when it has none), and every remote-configuration update of the service
// re-runs the registered update actions.
#pragma once

#include "toolkit/analytics/RemoteConfigsHandler.h"

namespace tl {

class GameAnalyticsRemoteConfig : public RemoteConfigsHandler {
 public:
  GameAnalyticsRemoteConfig();
  ~GameAnalyticsRemoteConfig() override;
  GameAnalyticsRemoteConfig(const GameAnalyticsRemoteConfig&) = delete;
  GameAnalyticsRemoteConfig& operator=(const GameAnalyticsRemoteConfig&) = delete;

  std::string GetValue(const std::string& key, const std::string& defaultValue) override;
  void LogValues(const std::string& key, const std::string& defaultValue) override;
  void UpdateConfig();

 private:
  void LogAbTesting() const;

  CallbackSlot<>::Action _updateConfig;
};

}  // namespace tl
