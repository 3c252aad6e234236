// Something that takes its values from remote configuration and re-reads them on every update.
#pragma once

namespace tl {

class RemoteConfigsHandler;

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  virtual void UpdateConfigs() = 0;
  virtual void Init(RemoteConfigsHandler& handler) = 0;
};

}  // namespace tl
