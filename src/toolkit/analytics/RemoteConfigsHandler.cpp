/*
 * Keeps a list of update actions that a derived source fires through InvokeConfigUpdate, and
 * answers value requests with a log line and an empty text.
 */
#include "toolkit/analytics/RemoteConfigsHandler.h"

#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

void RemoteConfigsHandler::RegisterUpdate(std::function<void()> UpdateAction) {
  // The handle is not kept, so a registered action stays until this object is destroyed.
  _OnConfigUpdated.Add(CallbackSlot<>::Make(std::move(UpdateAction)));
}

std::string RemoteConfigsHandler::GetValue(const std::string& key,
                                           const std::string& defaultValue) {
  LogValues(key, defaultValue);
  return "";
}

void RemoteConfigsHandler::LogValues(const std::string& key, const std::string& defaultValue) {
  ToluGamesLoger::DebugLog("DummyRemoteConfig Handler tried to get name = " + key +
                           " with defaul value = " + defaultValue);
}

void RemoteConfigsHandler::InvokeConfigUpdate() { _OnConfigUpdated.Invoke(); }

}  // namespace tl
