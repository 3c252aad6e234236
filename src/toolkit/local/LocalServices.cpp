/*
 * Keeps the process-wide set in one static pointer. Instance fills it on demand, Configure swaps
 * in a new set and Destroy empties it, so a reference taken earlier must not be used after either
 * of those two. Update steps the ads before the analytics.
 */
#include "toolkit/local/LocalServices.h"

#include <system_error>

#include "toolkit/core/ToluGamesLoger.h"

namespace tl {
namespace {

std::unique_ptr<LocalServices>& Current() {
  static std::unique_ptr<LocalServices> services;
  return services;
}

std::filesystem::path RemoteConfigFile(const ToolkitEnvironment& environment) {
  return environment.remoteConfigFile.empty() ? environment.dataDir / "remote_config.json"
                                              : environment.remoteConfigFile;
}

}  // namespace

// The event log is declared ahead of the analytics and attribution built with it, so it is
// constructed before them and destroyed after them.
LocalServices::LocalServices(const ToolkitEnvironment& environment)
    : _eventLog(environment.dataDir / environment.eventLogName),
      _ads(environment.ads),
      _analytics(_eventLog, RemoteConfigFile(environment)),
      _attribution(_eventLog),
      _isIOS(environment.isIOS) {
  // A file asked for by name that is not there is a mistake worth a line; the default file in
  // the data folder is optional.
  std::error_code error;
  // With an error_code, exists returns false on a failed check instead of throwing, so a path that
  // cannot be examined is logged too.
  if (!environment.remoteConfigFile.empty() &&
      !std::filesystem::exists(environment.remoteConfigFile, error)) {
    ToluGamesLoger::DataError(environment.remoteConfigFile.string() +
                              ": no such remote configuration file; the ads keep their default "
                              "limits until it appears");
  }
}

LocalServices& LocalServices::Instance() {
  if (!Current()) {
    Current() = std::make_unique<LocalServices>(ToolkitEnvironment{});
  }
  return *Current();
}

void LocalServices::Configure(const ToolkitEnvironment& environment) {
  Current() = std::make_unique<LocalServices>(environment);
}

void LocalServices::Destroy() { Current().reset(); }

void LocalServices::Update(float unscaledDeltaSeconds) {
  _ads.Update(unscaledDeltaSeconds);
  _analytics.Update(unscaledDeltaSeconds);
}

}  // namespace tl
