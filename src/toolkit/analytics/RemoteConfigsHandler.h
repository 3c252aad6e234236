// The remote configuration source as the ad limiter sees it. This base has no remote source:
// every value is the empty text, which readers ignore. Registered update actions run, in order,
// each time the remote values are refreshed.
#pragma once

#include <functional>
#include <string>

#include "toolkit/bus/CallbackSlot.h"

namespace tl {

class RemoteConfigsHandler {
 public:
  virtual ~RemoteConfigsHandler() = default;

  virtual void RegisterUpdate(std::function<void()> UpdateAction);
  // The remote value of `key` as text; the base logs the request and answers "".
  virtual std::string GetValue(const std::string& key, const std::string& defaultValue);
  virtual void LogValues(const std::string& key, const std::string& defaultValue);

  void InvokeConfigUpdate();

 private:
  CallbackSlot<> _OnConfigUpdated;
};

}  // namespace tl
