/*
 * Gates event recording on a successful start and keeps a table of remote values in step with a
 * JSON file by comparing modification times. The caller fills the platform and key lists before
 * Initialize, which picks a platform, opens the gate in Record and first reads the file. Calls
 * that lead to a notification only leave a queue entry or a flag; Update turns these into
 * callbacks and, once started, polls the file. Lookups use the table alone and touch no disk.
 */
#include "toolkit/local/LocalGameAnalytics.h"

#include <system_error>

#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

constexpr float kRemoteCheckSeconds = 1.0f;

const char* StatusName(LocalGameAnalytics::ProgressionStatus status) {
  switch (status) {
    case LocalGameAnalytics::ProgressionStatus::Start:
      return "Start";
    case LocalGameAnalytics::ProgressionStatus::Complete:
      return "Complete";
    case LocalGameAnalytics::ProgressionStatus::Fail:
      return "Fail";
  }
  return "Undefined";
}

// Growing the list fills the gap with empty strings, which Initialize counts as missing keys:
// storing at index 2 of an empty list leaves 0 and 1 empty.
void StoreAt(std::vector<std::string>& list, std::size_t index, const std::string& value) {
  if (list.size() <= index) {
    list.resize(index + 1);
  }
  list[index] = value;
}

}  // namespace

LocalGameAnalytics::LocalGameAnalytics(EventLogWriter& log, std::filesystem::path remoteConfigFile)
    : _log(log), _remoteConfigFile(std::move(remoteConfigFile)) {}

void LocalGameAnalytics::UpdateGameKey(std::size_t platformIndex, const std::string& gameKey) {
  StoreAt(_settings.gameKeys, platformIndex, gameKey);
}

void LocalGameAnalytics::UpdateSecretKey(std::size_t platformIndex, const std::string& secretKey) {
  StoreAt(_settings.secretKeys, platformIndex, secretKey);
}

void LocalGameAnalytics::RequestTrackingAuthorization(
    std::function<void(TrackingOutcome)> listener) {
  _pendingTracking.push_back(std::move(listener));
}

void LocalGameAnalytics::Initialize() {
  if (_initialised) {
    return;
  }
  for (std::size_t i = 0; i < _settings.platforms.size(); ++i) {
    // The key lists may be shorter than the platform list, so each index is checked before it is
    // read. With two platforms and keys stored only at index 1, index 0 fails on its empty text
    // and index 1 starts the service.
    const bool hasKeys = i < _settings.gameKeys.size() && !_settings.gameKeys[i].empty() &&
                         i < _settings.secretKeys.size() && !_settings.secretKeys[i].empty();
    if (hasKeys) {
      // Set before Record, which would otherwise drop the initialize event.
      _initialised = true;
      // The keys themselves are never recorded.
      Record("initialize", {{"platform", _settings.platforms[i]},
                            {"manualSessionHandling", _settings.manualSessionHandling},
                            {"useBuildNumberAsVersion", _settings.useBuildNumberAsVersion}});
      ReloadRemoteConfig();
      _remoteStamp = RemoteFileStamp();
      return;
    }
  }
  ToluGamesLoger::DebugError("[LocalGameAnalytics] no platform has both a game and a secret key");
}

void LocalGameAnalytics::RecordAdImpression(const std::string& format, const std::string& placement,
                                            const std::string& network) {
  Record("ad_impression", {{"format", format}, {"placement", placement}, {"network", network}});
}

void LocalGameAnalytics::NewProgressionEvent(ProgressionStatus status,
                                             const std::string& progression01,
                                             const std::string& progression02,
                                             const std::string& progression03,
                                             const nlohmann::ordered_json& customFields) {
  Record("progression", {{"status", StatusName(status)},
                         {"progression", {progression01, progression02, progression03}},
                         {"fields", customFields}});
}

void LocalGameAnalytics::NewDesignEvent(const std::string& eventName,
                                        const nlohmann::ordered_json& customFields) {
  Record("design", {{"name", eventName}, {"fields", customFields}});
}

void LocalGameAnalytics::NewAdEvent(int adAction, int adType, const std::string& adSdkName,
                                    const std::string& adPlacement) {
  Record(
      "ad",
      {{"action", adAction}, {"adType", adType}, {"sdk", adSdkName}, {"placement", adPlacement}});
}

void LocalGameAnalytics::Record(const std::string& event, const nlohmann::ordered_json& fields) {
  if (!_initialised) {
    ToluGamesLoger::DebugError("[LocalGameAnalytics] " + event + " event before initialisation");
    return;
  }
  _log.Append("gameanalytics", event, fields);
}

std::string LocalGameAnalytics::GetRemoteConfigsValueAsString(
    const std::string& key, const std::string& defaultValue) const {
  const auto found = _remoteValues.find(key);
  return found != _remoteValues.end() ? found->second : defaultValue;
}

std::string LocalGameAnalytics::GetABTestingId() const {
  return GetRemoteConfigsValueAsString("ab_id", "");
}

std::string LocalGameAnalytics::GetABTestingVariantId() const {
  return GetRemoteConfigsValueAsString("ab_variant_id", "");
}

bool LocalGameAnalytics::ReloadRemoteConfig() {
  std::error_code error;
  if (!std::filesystem::exists(_remoteConfigFile, error)) {
    return false;
  }
  const std::string where = _remoteConfigFile.string() + ": ";
  // A FIFO would block the start until a writer came, and /dev/zero would be read until memory
  // ran out: only a regular file of a configuration's size is read.
  if (!std::filesystem::is_regular_file(_remoteConfigFile, error)) {
    ToluGamesLoger::DataError(where +
                              "the remote configuration is not a regular file; ignored, the "
                              "previous values stay");
    return false;
  }
  const std::uintmax_t size = std::filesystem::file_size(_remoteConfigFile, error);
  // The error is tested first because a failed file_size returns the largest uintmax_t, which
  // would be reported as a byte count. A file of exactly the limit still passes.
  if (error || size > kMaxRemoteConfigBytes) {
    ToluGamesLoger::DataError(
        where +
        (error
             ? "the remote configuration's size cannot be read (" + error.message() + ")"
             : "the remote configuration holds " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(kMaxRemoteConfigBytes) + " a configuration may have") +
        "; ignored, the previous values stay");
    return false;
  }
  const std::optional<std::string> text = ToolkitResources::ReadText(_remoteConfigFile);
  // With exceptions off, bad JSON yields a discarded value, and a failed read yields null. Neither
  // is an object, so the one check below catches both.
  const nlohmann::json document =
      text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!document.is_object()) {
    ToluGamesLoger::DataError(where +
                              "the remote configuration is not a JSON object; ignored, "
                              "the previous values stay");
    return false;
  }
  // Filled aside and moved in whole at the end, so a key gone from the file also leaves the table.
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      values[key] = value.get<std::string>();
    } else if (value.is_number_integer() || value.is_number_float() || value.is_boolean()) {
      // dump gives the JSON spelling, so 3 becomes the text 3 and true the text true. On a string
      // it would add quotes, hence the branch above.
      values[key] = value.dump();
    } else {
      ToluGamesLoger::DataError(where + key +
                                ": a remote value must be a text, a number or true/false; "
                                "this key is ignored");
    }
  }
  _remoteValues = std::move(values);
  _remoteUpdatePending = true;
  return true;
}

// When the time cannot be read the stamp is a fixed default, so an absent file compares equal at
// each check and its appearance counts as a change.
std::filesystem::file_time_type LocalGameAnalytics::RemoteFileStamp() const {
  std::error_code error;
  const auto stamp = std::filesystem::last_write_time(_remoteConfigFile, error);
  return error ? std::filesystem::file_time_type{} : stamp;
}

void LocalGameAnalytics::Update(float unscaledDeltaSeconds) {
  // Taken out of the member first: a listener that asks again joins the emptied queue, is answered
  // in the next Update and does not disturb this loop.
  const auto tracking = std::move(_pendingTracking);
  _pendingTracking.clear();
  for (const auto& listener : tracking) {
    listener(_trackingOutcome);
  }

  if (_initialised) {
    _secondsToRemoteCheck -= unscaledDeltaSeconds;
    if (_secondsToRemoteCheck <= 0) {
      // The countdown starts at 0, so the first Update after initialisation checks at once. It is
      // set, not added to, so a frame of 5 seconds makes one check, not five.
      _secondsToRemoteCheck = kRemoteCheckSeconds;
      const auto stamp = RemoteFileStamp();
      if (stamp != _remoteStamp) {
        // Stored whatever the read below returns, so a rejected file is reported once per change,
        // not once a second.
        _remoteStamp = stamp;
        ReloadRemoteConfig();
      }
    }
  }
  if (_remoteUpdatePending) {
    // Cleared before the call, so a handler that reloads sets it anew for the next Update. Two
    // reloads before one Update raise a single notification.
    _remoteUpdatePending = false;
    OnRemoteConfigsUpdated.Invoke();
  }
}

}  // namespace tl
