// The local stand-in for the game analytics service. It keeps the settings the toolkit writes
// (session handling, build number, per-platform game and secret keys), answers the
// tracking-authorisation request, records progression, design, ad and ad-impression events as
// lines of the event log, and serves remote configuration and A/B testing ids from a JSON file.
//
// Remote configuration file: a JSON object of key -> text, number or true/false; the members
// "ab_id" and "ab_variant_id" are the A/B testing ids. It is read when the service initialises,
// re-read when the file changes (checked once a second) or on ReloadRemoteConfig(), and each
// successful read raises OnRemoteConfigsUpdated. A file that is not such an object, not a regular
// file, or larger than kMaxRemoteConfigBytes is reported and ignored: the values read before stay
// in force. No file means no remote values.
//
// Notifications (tracking outcome, remote configuration updated) are delivered from Update, that
// is on the main thread during the frame, never from inside the call that caused them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "toolkit/bus/CallbackSlot.h"
#include "toolkit/local/EventLogWriter.h"

namespace tl {

class LocalGameAnalytics {
 public:
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class TrackingOutcome { Authorized, Denied, NotDetermined, Restricted };
  // A configuration is a few dozen keys; anything near this size is not one.
  static constexpr std::uintmax_t kMaxRemoteConfigBytes = 1024 * 1024;

  struct Settings {
    bool manualSessionHandling = true;
    bool useBuildNumberAsVersion = false;
    std::vector<std::string> platforms;
    std::vector<std::string> gameKeys;    // by platform index
    std::vector<std::string> secretKeys;  // by platform index
  };

  LocalGameAnalytics(EventLogWriter& log, std::filesystem::path remoteConfigFile);

  Settings& settings() { return _settings; }
  // Stores a key at a platform index, growing the key lists as needed.
  void UpdateGameKey(std::size_t platformIndex, const std::string& gameKey);
  void UpdateSecretKey(std::size_t platformIndex, const std::string& secretKey);

  // The answer arrives in a later Update; tests choose it with SetTrackingOutcome.
  void RequestTrackingAuthorization(std::function<void(TrackingOutcome)> listener);
  void SetTrackingOutcome(TrackingOutcome outcome) { _trackingOutcome = outcome; }

  // Starts the service for the first platform in the list that has both keys.
  void Initialize();
  bool IsInitialized() const { return _initialised; }
  // The ad-revenue integration: records every ad impression handed to it.
  void RecordAdImpression(const std::string& format, const std::string& placement,
                          const std::string& network);

  // Fields are written in the given order; events before initialisation are dropped, as the
  // real service drops them.
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02, const std::string& progression03,
                           const nlohmann::ordered_json& customFields);
  void NewDesignEvent(const std::string& eventName, const nlohmann::ordered_json& customFields);
  void NewAdEvent(int adAction, int adType, const std::string& adSdkName,
                  const std::string& adPlacement);

  // The remote value as text, or the default when there is none.
  std::string GetRemoteConfigsValueAsString(const std::string& key,
                                            const std::string& defaultValue) const;
  std::string GetABTestingId() const;
  std::string GetABTestingVariantId() const;
  CallbackSlot<> OnRemoteConfigsUpdated;
  // Re-reads the file now; true when it was read (the update notification then follows).
  bool ReloadRemoteConfig();

  void Update(float unscaledDeltaSeconds);

 private:
  void Record(const std::string& event, const nlohmann::ordered_json& fields);
  std::filesystem::file_time_type RemoteFileStamp() const;

  EventLogWriter& _log;
  std::filesystem::path _remoteConfigFile;
  Settings _settings;
  bool _initialised = false;
  TrackingOutcome _trackingOutcome = TrackingOutcome::Authorized;
  std::vector<std::function<void(TrackingOutcome)>> _pendingTracking;
  std::map<std::string, std::string> _remoteValues;
  std::filesystem::file_time_type _remoteStamp{};
  bool _remoteUpdatePending = false;
  float _secondsToRemoteCheck = 0;
};

}  // namespace tl
