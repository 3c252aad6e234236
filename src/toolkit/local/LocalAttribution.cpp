/*
 * Logs each call as an attribution event and tracks whether the service counts as started. InitSDK
 * with a non-empty key must come before StartSDK, which copies the flag it sets.
 */
#include "toolkit/local/LocalAttribution.h"

namespace tl {

void LocalAttribution::InitSDK(const std::string& devKey, const std::string& appId) {
  _initialised = !devKey.empty();
  _log.Append("attribution", "init", {{"hasDevKey", _initialised}, {"appId", appId}});
}

void LocalAttribution::StartSDK() {
  // Like the real service, starting without a developer key does nothing.
  _started = _initialised;
  // The line is written either way, so a start without a key appears with started false.
  _log.Append("attribution", "start", {{"started", _started}});
}

void LocalAttribution::SetIsDebug(bool isDebug) {
  _debug = isDebug;
  _log.Append("attribution", "debug", {{"enabled", isDebug}});
}

void LocalAttribution::SendEvent(const std::string& eventName,
                                 const std::map<std::string, std::string>& values) {
  _log.Append("attribution", "custom", {{"name", eventName}, {"values", values}});
}

}  // namespace tl
