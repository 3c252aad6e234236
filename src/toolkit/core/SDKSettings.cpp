/*
 * Loads the settings asset into one held object and looks up service keys in it. Load fills the
 * records field by field and stores the key resource still encrypted; Decrypt opens it on each
 * call, and GetKey picks one entry from the outcome. Two function-local statics carry the shared
 * state: the held object, which can be released and loaded again, and the set of messages already
 * reported, which outlives it.
 */
#include "toolkit/core/SDKSettings.h"

#include <optional>
#include <set>

#include "engine/Content.h"
#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

// A null pointer means that nothing is loaded. The static is built on first use, so it does not
// depend on the initialisation order of other files.
std::unique_ptr<SDKSettings>& Held() {
  static std::unique_ptr<SDKSettings> settings;
  return settings;
}

// Kept apart from the held object so that releasing and reloading the asset does not repeat its
// messages.
std::set<std::string>& Reported() {
  static std::set<std::string> reported;
  return reported;
}

// The asset is read again after start-up; a fault already said is not said again.
void ReportOnce(const std::string& message) {
  // The whole text is compared, so two faults count as the same only when their messages match
  // exactly.
  if (Reported().insert(message).second) ToluGamesLoger::DataError(message);
}

// Reads one field of the asset; a missing or mistyped field is reported (the message names the
// file and the field) and keeps its default.
template <typename Read>
void ReadField(Read read) {
  // The callback assigns only after its read has succeeded, so an exception leaves the earlier
  // value in place. Other exception types pass through.
  try {
    read();
  } catch (const engine::ContentError& error) {
    ReportOnce(std::string(error.what()) + "; using the default");
  }
}

}  // namespace

// The returned reference is valid only until SetInstance(nullptr); callers should fetch it again
// rather than keep it.
SDKSettings& SDKSettings::Instance() {
  if (!Held()) {
    Held() = Load();
  }
  return *Held();
}

// Called by ToluToolKit::Configure, so that faults in newly configured content are reported even
// if the same text was seen before.
void SDKSettings::ForgetReports() { Reported().clear(); }

void SDKSettings::SetInstance(std::unique_ptr<SDKSettings> value) {
  if (!value) {
    Held().reset();
  }
}

std::unique_ptr<SDKSettings> SDKSettings::Load() {
  auto settings = std::make_unique<SDKSettings>();
  // A fresh loader each time, so that a reload sees the file as it is now.
  engine::ContentLoader content(ToolkitResources::ContentRoot());
  // Optional because the node is assigned inside the try block but read after it; the early return
  // below ensures that it holds a value there.
  std::optional<engine::ContentNode> asset;
  try {
    asset = content.Load(ToolkitResources::kSdkKeySettingsFile);
  } catch (const engine::ContentError& error) {
    ReportOnce(std::string(error.what()) + " (the settings asset " +
               std::string(ToolkitResources::kSdkKeySettings) +
               "); the toolkit runs on default settings and without service keys");
    // The defaults are returned as a normal object, so Instance() holds them and does not try the
    // file again until they are released.
    return settings;
  }

  AdsSettings& ads = settings->_adsSettings;
  // The record is looked up within each field's own ReadField. A missing record therefore costs
  // only its own fields their defaults, and the other records are still read.
  const auto record = [&asset](const char* name) { return asset->Object(name); };
  const auto flag = [&](const char* name, const char* field, bool& value) {
    ReadField([&] { value = record(name).Bool(field); });
  };
  const auto number = [&](const char* name, const char* field, int& value) {
    ReadField([&] { value = record(name).Int(field); });
  };
  flag("_adsSettings", "automaticInterOnComleteLevel", ads.automaticInterOnComleteLevel);
  flag("_adsSettings", "isEnabled", ads.isEnabled);
  flag("_adsSettings", "useMinLevels", ads.useMinLevels);
  number("_adsSettings", "minLevelToShowAd", ads.minLevelToShowAd);
  number("_adsSettings", "minPlaytimeToShowAd", ads.minPlaytimeToShowAd);
  number("_adsSettings", "interstitialCD_aInter", ads.interstitialCD_aInter);
  number("_adsSettings", "interstitialCD_aRewarded", ads.interstitialCD_aRewarded);
  flag("_adsSettings", "AgeRestrictedUser", ads.AgeRestrictedUser);
  flag("_adsSettings", "DoNotSell", ads.DoNotSell);
  flag("_adsSettings", "MediatorDebbuging", ads.MediatorDebbuging);

  // These two start empty, and that is the default a failed read leaves. The record is built once
  // both reads are done.
  std::string prefab;
  std::string link;
  ReadField([&] { prefab = record("_userConcentSettings").String("_userConsentUIPrefab"); });
  ReadField([&] { link = record("_userConcentSettings").String("_privacyPolicyLink"); });
  settings->_userConcentSettings = UserConcentSettings(prefab, link);

  flag("_subscriptionSettings", "isEnabled", settings->_subscriptionSettings.isEnabled);
  number("_subscriptionSettings", "showSubscriptionEvery",
         settings->_subscriptionSettings.showSubscriptionEvery);
  flag("_rateUsSettings", "IsRateUsEnabled", settings->_rateUsSettings.IsRateUsEnabled);
  number("_rateUsSettings", "shouldShowRateUsEveryNLevels",
         settings->_rateUsSettings.shouldShowRateUsEveryNLevels);

  try {
    const std::filesystem::path keysFile = content.Resolve(asset->String("_textKeys"));
    // Stored before the file is read, so that messages can name it even when reading fails. If
    // _textKeys is missing or cannot be resolved, this stays empty and Decrypt returns early.
    settings->_textKeysSource = keysFile.string();
    if (const std::optional<std::string> keys = ToolkitResources::ReadText(keysFile)) {
      settings->_textKeys = *keys;
    } else {
      ReportOnce(settings->_textKeysSource + ": cannot be read");
    }
  } catch (const engine::ContentError& error) {
    ReportOnce(asset->File() + ": _textKeys: " + error.what() +
               "; the toolkit starts without service keys");
  }
  return settings;
}

// Each call decrypts the whole resource, so a caller needing several keys does better with one
// Decrypt. An empty return can also mean a key stored as an empty string.
std::string SDKSettings::GetKey(const std::string& keyName) const {
  const std::map<std::string, std::string> keys = Decrypt();
  const auto found = keys.find(keyName);
  if (found == keys.end()) {
    ToluGamesLoger::DebugError("No such key name as = " + keyName);
    return "";
  }
  return found->second;
}

std::map<std::string, std::string> SDKSettings::Decrypt() const {
  std::map<std::string, std::string> keys;
  // With no resource named, or no AES settings to open it, the fault lies in the asset or in
  // the encryption settings, and those have been reported naming their own files.
  if (_textKeysSource.empty() || !Encryption::IsConfigured()) {
    return keys;
  }
  // The text is opened only here, so the held object never stores plaintext keys.
  const KeyResource::Result resource =
      KeyResource::Read(_textKeys, Encryption::key(), Encryption::iv());
  if (!resource.ok()) {
    // GetKey may run once per backend; going through ReportOnce keeps a damaged resource to a
    // single error line.
    ReportOnce(_textKeysSource + ": " + resource.error +
               "; the toolkit starts without service keys");
    return keys;
  }
  for (const KeyNamePair& pair : resource.keys.keys) {
    // emplace would keep the first of two equal names, but ParseKeys has already refused repeats,
    // so no pair is lost.
    keys.emplace(pair.keyName(), pair.key());
  }
  return keys;
}

}  // namespace tl
