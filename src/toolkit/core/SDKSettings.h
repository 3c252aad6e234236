// The toolkit settings asset "ToluGames/SdkKeySettings": the ad, consent, offer and rate-us
// records and the encrypted key resource every service key is read from. The asset is loaded on
// first use, released at the end of the toolkit's start-up and loaded again by later readers.
//
// A broken asset never stops the game: a missing or mistyped field is reported (naming the file
// and the field) and keeps its default, and an unreadable key resource yields no keys, so each
// backend starts with what it has. Each fault is reported once, however often the asset is
// loaded again.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/core/AdsSettings.h"
#include "toolkit/core/RateUsSettings.h"
#include "toolkit/core/SubscriptionSettings.h"
#include "toolkit/core/UserConcentSettings.h"

namespace tl {

class SDKSettings {
 public:
  // The held asset, loading it first when none is held.
  static SDKSettings& Instance();
  // Empty releases the held asset (the next Instance() loads it again); anything else is ignored.
  static void SetInstance(std::unique_ptr<SDKSettings> value);

  // Reads the asset from the content folder (see ToolkitResources).
  static std::unique_ptr<SDKSettings> Load();
  // Faults already reported are reported again (a new configuration, or a new test).
  static void ForgetReports();

  const AdsSettings& adsSettings() const { return _adsSettings; }
  const UserConcentSettings& userConcentSettings() const { return _userConcentSettings; }
  const SubscriptionSettings& subscriptionSettings() const { return _subscriptionSettings; }
  const RateUsSettings& rateUsSettings() const { return _rateUsSettings; }

  // Decrypts the key resource afresh and returns the key of that name, or "" when it is absent.
  std::string GetKey(const std::string& keyName) const;
  // Every key of the resource by name; empty when the resource cannot be read.
  std::map<std::string, std::string> Decrypt() const;

 private:
  std::string _textKeys;        // the key resource's text
  std::string _textKeysSource;  // the key resource's file, for messages
  AdsSettings _adsSettings;
  UserConcentSettings _userConcentSettings;
  SubscriptionSettings _subscriptionSettings;
  RateUsSettings _rateUsSettings;
};

}  // namespace tl
