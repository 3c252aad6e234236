#include "toolkit/core/SDKSettings.h"

#include <nlohmann/json.hpp>

#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"
#include "toolkit/core/ToluGamesLoger.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

std::unique_ptr<SDKSettings>& Held() {
  static std::unique_ptr<SDKSettings> settings;
  return settings;
}

// Reads the fields of one record, reporting each missing or mistyped one as "file: record.field:
// what" and leaving its default in place.
class RecordReader {
 public:
  RecordReader(const std::string& file, const nlohmann::json& asset, const std::string& record)
      : _where(file + ": " + record) {
    if (asset.contains(record) && asset[record].is_object()) {
      _record = &asset[record];
    } else {
      ToluGamesLoger::DataError(_where + ": missing or not an object; using its defaults");
    }
  }

  void Read(const char* field, bool& value) const {
    if (const nlohmann::json* found = Find(field, "true or false")) {
      if (found->is_boolean()) {
        value = found->get<bool>();
      } else {
        Complain(field, "true or false");
      }
    }
  }

  void Read(const char* field, int& value) const {
    if (const nlohmann::json* found = Find(field, "a whole number")) {
      if (found->is_number_integer() && *found >= INT32_MIN && *found <= INT32_MAX) {
        value = found->get<int>();
      } else {
        Complain(field, "a whole number");
      }
    }
  }

  void Read(const char* field, std::string& value) const {
    if (const nlohmann::json* found = Find(field, "a text")) {
      if (found->is_string()) {
        value = found->get<std::string>();
      } else {
        Complain(field, "a text");
      }
    }
  }

 private:
  const nlohmann::json* Find(const char* field, const char* expected) const {
    if (_record == nullptr) {
      return nullptr;
    }
    if (!_record->contains(field)) {
      Complain(field, expected);
      return nullptr;
    }
    return &(*_record)[field];
  }

  void Complain(const char* field, const char* expected) const {
    ToluGamesLoger::DataError(_where + "." + field + ": must be " + expected +
                              "; using the default");
  }

  std::string _where;
  const nlohmann::json* _record = nullptr;
};

}  // namespace

SDKSettings& SDKSettings::Instance() {
  if (!Held()) {
    Held() = Load();
  }
  return *Held();
}

void SDKSettings::SetInstance(std::unique_ptr<SDKSettings> value) {
  if (!value) {
    Held().reset();
  }
}

std::unique_ptr<SDKSettings> SDKSettings::Load() {
  auto settings = std::make_unique<SDKSettings>();
  const std::string file = ToolkitResources::FileFor(ToolkitResources::kSdkKeySettings)->string();
  const std::optional<std::string> text = ToolkitResources::ReadText(file);
  if (!text) {
    ToluGamesLoger::DataError(file +
                              ": cannot be read; the toolkit runs on default settings "
                              "and without service keys");
    return settings;
  }
  const nlohmann::json asset = nlohmann::json::parse(*text, nullptr, false);
  if (!asset.is_object()) {
    ToluGamesLoger::DataError(file +
                              ": is not a JSON object; the toolkit runs on default "
                              "settings and without service keys");
    return settings;
  }

  const RecordReader ads(file, asset, "_adsSettings");
  AdsSettings& a = settings->_adsSettings;
  ads.Read("automaticInterOnComleteLevel", a.automaticInterOnComleteLevel);
  ads.Read("isEnabled", a.isEnabled);
  ads.Read("useMinLevels", a.useMinLevels);
  ads.Read("minLevelToShowAd", a.minLevelToShowAd);
  ads.Read("minPlaytimeToShowAd", a.minPlaytimeToShowAd);
  ads.Read("interstitialCD_aInter", a.interstitialCD_aInter);
  ads.Read("interstitialCD_aRewarded", a.interstitialCD_aRewarded);
  ads.Read("AgeRestrictedUser", a.AgeRestrictedUser);
  ads.Read("DoNotSell", a.DoNotSell);
  ads.Read("MediatorDebbuging", a.MediatorDebbuging);

  const RecordReader consent(file, asset, "_userConcentSettings");
  std::string prefab;
  std::string link;
  consent.Read("_userConsentUIPrefab", prefab);
  consent.Read("_privacyPolicyLink", link);
  settings->_userConcentSettings = UserConcentSettings(prefab, link);

  const RecordReader offer(file, asset, "_subscriptionSettings");
  offer.Read("isEnabled", settings->_subscriptionSettings.isEnabled);
  offer.Read("showSubscriptionEvery", settings->_subscriptionSettings.showSubscriptionEvery);

  const RecordReader rateUs(file, asset, "_rateUsSettings");
  rateUs.Read("IsRateUsEnabled", settings->_rateUsSettings.IsRateUsEnabled);
  rateUs.Read("shouldShowRateUsEveryNLevels",
              settings->_rateUsSettings.shouldShowRateUsEveryNLevels);

  if (!asset.contains("_textKeys") || !asset["_textKeys"].is_string()) {
    ToluGamesLoger::DataError(file + ": _textKeys: must name the key resource file");
    return settings;
  }
  const std::string keysName = asset["_textKeys"].get<std::string>();
  const std::optional<std::filesystem::path> keysFile = ToolkitResources::ContentFile(keysName);
  if (!keysFile) {
    ToluGamesLoger::DataError(file + ": _textKeys: \"" + keysName +
                              "\" must be a file inside the content folder");
    return settings;
  }
  settings->_textKeysSource = keysFile->string();
  if (const std::optional<std::string> keys = ToolkitResources::ReadText(*keysFile)) {
    settings->_textKeys = *keys;
  } else {
    ToluGamesLoger::DataError(settings->_textKeysSource + ": cannot be read");
  }
  return settings;
}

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
  if (_textKeysSource.empty()) {
    return keys;  // the asset names no key resource; that has been reported
  }
  const KeyResource::Result resource =
      KeyResource::Read(_textKeys, Encryption::key(), Encryption::iv());
  if (!resource.ok()) {
    if (!_keyProblemReported) {
      _keyProblemReported = true;
      ToluGamesLoger::DataError(_textKeysSource + ": " + resource.error +
                                "; the toolkit starts without service keys");
    }
    return keys;
  }
  for (const KeyNamePair& pair : resource.keys.keys) {
    keys.emplace(pair.keyName(), pair.key());
  }
  return keys;
}

}  // namespace tl
