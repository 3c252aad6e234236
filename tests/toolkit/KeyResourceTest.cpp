/*
 * Covers the path from an encrypted key file to the settings that hand out keys. The first tests
 * write and read resources in memory: JSON is encrypted with AES, encoded as Base64 and taken
 * apart again, with damage tried at the different layers. One test then compares the shipped
 * resource with its plain list. The remaining tests use a fixture with its own content folder,
 * change files there and check that settings fall back to defaults and report the file or field at
 * fault. Changes to these files must be made before the settings are first loaded, or be followed
 * by a reload.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "toolkit/ToolkitFixture.h"
#include "toolkit/core/Encryption.h"
#include "toolkit/core/KeyResource.h"
#include "toolkit/core/SDKSettings.h"
#include "toolkit/core/ToolkitResources.h"

namespace tl {
namespace {

// The key is 32 bytes long, as AES-256 needs, and the iv fills one 16-byte block. Both are used
// for tests only.
constexpr std::string_view kKey = "0123456789abcdef0123456789ABCDEF";
constexpr std::string_view kIv = "fedcba9876543210";

Keys SampleKeys() {
  return Keys{{KeyNamePair("MAX_SdkKey", "secret-one"), KeyNamePair("GA_GameKey", "secret-two")}};
}

TEST(KeyResourceTest, WrittenResourceReadsBackInOrder) {
  const KeyResource::Result result =
      KeyResource::Read(KeyResource::Write(SampleKeys(), kKey, kIv), kKey, kIv);
  ASSERT_TRUE(result.ok()) << result.error;
  ASSERT_EQ(result.keys.keys.size(), 2u);
  EXPECT_EQ(result.keys.keys[0].keyName(), "MAX_SdkKey");
  EXPECT_EQ(result.keys.keys[1].key(), "secret-two");
}

TEST(KeyResourceTest, DamagedResourcesYieldNoKeysAndSayWhatIsWrong) {
  // Produces properly encrypted text around any content, so that the later cases pass the Base64
  // and AES steps and fail in the JSON checks.
  const auto encrypt = [](std::string_view plain) { return Encryption::Encrypt(plain, kKey, kIv); };
  const std::string good = KeyResource::Write(SampleKeys(), kKey, kIv);
  // The cases run from the outer layer inwards: Base64, block length, padding, JSON and finally
  // the entries. For example, 20 bytes is not a multiple of 16, and dropping four Base64
  // characters from a good resource also leaves a broken block. The wrong key has the right
  // length, so it is noticed only at the padding, and 5555e700 is valid JSON syntax but too large
  // for a double.
  const struct {
    std::string name;
    std::string text;
    std::string expected;
  } cases[] = {
      {"empty", "", "is empty"},
      {"outside the alphabet", "QUJD*EFG", "outside the Base64 alphabet"},
      {"partial group", "QUJDR", "whole number of 4-character groups"},
      {"padding inside", "QQ==QUJD", "padding appears before the end"},
      {"truncated block", Encryption::ToBase64(std::string(20, 'x')), "16-byte AES blocks"},
      {"truncated resource", good.substr(0, good.size() - 4), "16-byte AES blocks"},
      {"other key", Encryption::Encrypt("{\"keys\":[]}", "another-key-another-key-another-", kIv),
       "bad padding"},
      {"not JSON", encrypt("{\"keys\": [{\"_keyName\": \"A\", \"_key\": \"leaked-secret\""),
       "not JSON"},
      {"number out of range", encrypt("{\"keys\": [], \"n\": 5555e700}"), "out of range"},
      {"no keys array", encrypt("{\"keys\": {}}"), "\"keys\" array"},
      {"entry not object", encrypt("{\"keys\": [1]}"), "keys[0] is not an object"},
      {"key not text", encrypt("{\"keys\": [{\"_keyName\": \"A\", \"_key\": 5}]}"),
       "keys[0]._key is missing or not a string"},
      {"repeated name",
       encrypt("{\"keys\": [{\"_keyName\": \"A\", \"_key\": \"leaked-secret\"},"
               "{\"_keyName\": \"A\", \"_key\": \"leaked-secret\"}]}"),
       "\"A\" appears more than once"},
  };
  for (const auto& c : cases) {
    const KeyResource::Result result = KeyResource::Read(c.text, kKey, kIv);
    EXPECT_FALSE(result.ok()) << c.name;
    // One bad entry discards the whole list, so a caller does not get a partial set of keys.
    EXPECT_TRUE(result.keys.keys.empty()) << c.name;
    EXPECT_NE(result.error.find(c.expected), std::string::npos) << c.name << ": " << result.error;
    // Error texts end up in logs, so they may name an entry but must not quote its value or the
    // surrounding plain text.
    EXPECT_EQ(result.error.find("leaked-secret"), std::string::npos) << c.name;
  }
}

TEST(KeyResourceTest, UnusableAesSettingsAreRefused) {
  EXPECT_FALSE(KeyResource::Read("QUJD", "short", kIv).ok());
  EXPECT_FALSE(KeyResource::Read("QUJD", kKey, "short").ok());
  // Write signals failure with an empty string, which a caller must check before saving the
  // result.
  EXPECT_EQ(KeyResource::Write(SampleKeys(), "short", kIv), "");
}

TEST(KeyResourceTest, ShippedResourceHoldsThePlainKeyListUnderTheShippedSettings) {
  // Reads the source tree directly instead of a fixture's copy. Changing the plain list or the
  // encryption settings without writing SdkKeys.txt again makes this test fail.
  const std::filesystem::path content = std::filesystem::path(TORQUE_SOURCE_DIR) / "content";
  ASSERT_TRUE(Encryption::LoadSettings(content / "toolkit" / "Encryption.json"));
  EXPECT_EQ(Encryption::key(), "Q8XM2D6RTW9LZC4N0HJ5VFY1GE3K7SUP");
  EXPECT_EQ(Encryption::iv(), "9081726354650718");
  const auto plain = ToolkitResources::ReadText(content / "toolkit" / "SdkKeys.plain.json");
  const auto resource = ToolkitResources::ReadText(content / "toolkit" / "SdkKeys.txt");
  ASSERT_TRUE(plain && resource);
  const KeyResource::Result expected = KeyResource::ParseKeys(*plain);
  const KeyResource::Result shipped =
      KeyResource::Read(*resource, Encryption::key(), Encryption::iv());
  ASSERT_TRUE(shipped.ok()) << shipped.error;
  ASSERT_EQ(shipped.keys.keys.size(), expected.keys.keys.size());
  for (std::size_t i = 0; i < expected.keys.keys.size(); ++i) {
    EXPECT_EQ(shipped.keys.keys[i].keyName(), expected.keys.keys[i].keyName());
    EXPECT_EQ(shipped.keys.keys[i].key(), expected.keys.keys[i].key());
  }
  // The comparison above would also pass if both files lacked a key, so the required names are
  // checked separately.
  for (const char* name : {"MAX_SdkKey", "MAX_InterKey", "MAX_RewardedKey", "MAX_BannerKey",
                           "GA_GameKey", "GA_SecretKey", "AF_SdkKey"}) {
    EXPECT_TRUE(std::any_of(shipped.keys.keys.begin(), shipped.keys.keys.end(),
                            [&](const KeyNamePair& pair) { return pair.keyName() == name; }))
        << name;
  }
}

class SdkSettingsTest : public testing::ToolkitFixture {};

TEST_F(SdkSettingsTest, BadEncryptionSettingsAreReportedByFile) {
  const std::filesystem::path file = root / "content" / "toolkit" / "Encryption.json";
  // The three texts stand for a file that does not parse, a key of the wrong length and a missing
  // iv.
  for (const std::string text : {"not json", "{\"key\": \"short\", \"iv\": \"9081726354650718\"}",
                                 "{\"key\": \"Q8XM2D6RTW9LZC4N0HJ5VFY1GE3K7SUP\"}"}) {
    WriteFile(file, text);
    EXPECT_FALSE(Encryption::LoadSettings(file)) << text;
    EXPECT_TRUE(log.Mentions(file.string() + ": ")) << text;
  }
  // The key resource cannot be opened then, but it is not the file at fault.
  log.lines.clear();
  // The file still holds the last text from the loop, and the log was cleared so that only
  // messages from this start are counted. The single error must name the encryption settings, not
  // the key resource.
  Start();
  RunSeconds(3);
  const auto errors = log.Texts(testing::LogCapture::Channel::DataError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(file.string() + ": "), std::string::npos) << errors[0];
}

TEST_F(SdkSettingsTest, ReadsTheAuthoredRecordsAndKeys) {
  Configure();
  const SDKSettings& settings = SDKSettings::Instance();
  EXPECT_TRUE(settings.adsSettings().isEnabled);
  EXPECT_EQ(settings.adsSettings().minLevelToShowAd, 2);
  EXPECT_TRUE(settings.adsSettings().DoNotSell);
  EXPECT_EQ(settings.subscriptionSettings().showSubscriptionEvery, 5);
  EXPECT_EQ(settings.rateUsSettings().shouldShowRateUsEveryNLevels, 6);
  EXPECT_EQ(settings.userConcentSettings().userConsentUIPrefab(), "UserConsentUI");
  EXPECT_EQ(settings.GetKey("MAX_InterKey"), "test-inter-0a1b2c3d");
  // An unknown name gives an empty string and an ordinary log message. It does not count as a data
  // error, as the last check confirms.
  EXPECT_EQ(settings.GetKey("NoSuchKey"), "");
  EXPECT_TRUE(log.Contains("No such key name as = NoSuchKey"));
  EXPECT_TRUE(log.Texts(testing::LogCapture::Channel::DataError).empty());
}

TEST_F(SdkSettingsTest, MistypedFieldIsReportedAndKeepsItsDefault) {
  EditSettings([](nlohmann::json& s) {
    // One field gets the wrong type and the other is removed. The defaults equal the authored
    // values 2 and 6, so the log checks are what show that both problems were noticed.
    s["_adsSettings"]["minLevelToShowAd"] = "two";
    s["_rateUsSettings"].erase("shouldShowRateUsEveryNLevels");
  });
  Configure();
  EXPECT_EQ(SDKSettings::Instance().adsSettings().minLevelToShowAd, 2);
  EXPECT_EQ(SDKSettings::Instance().rateUsSettings().shouldShowRateUsEveryNLevels, 6);
  EXPECT_TRUE(log.Mentions("SdkKeySettings.json: _adsSettings.minLevelToShowAd: "));
  EXPECT_TRUE(log.Mentions("_rateUsSettings.shouldShowRateUsEveryNLevels"));
}

TEST_F(SdkSettingsTest, KeyResourceOutsideTheContentFolderIsRefused) {
  // The relative path climbs out of the content folder. It is reported by field name, and the keys
  // then read as empty.
  EditSettings([](nlohmann::json& s) { s["_textKeys"] = "../../etc/passwd"; });
  Configure();
  EXPECT_EQ(SDKSettings::Instance().GetKey("MAX_SdkKey"), "");
  EXPECT_TRUE(log.Mentions("_textKeys"));
}

TEST_F(SdkSettingsTest, MissingAssetRunsOnDefaults) {
  // Without the asset the ad settings keep their built-in defaults and no key is known. The
  // message uses the asset's resource name instead of a file path.
  std::filesystem::remove(root / "content" / "toolkit" / "SdkKeySettings.json");
  Configure();
  EXPECT_TRUE(SDKSettings::Instance().adsSettings().isEnabled);
  EXPECT_EQ(SDKSettings::Instance().GetKey("MAX_SdkKey"), "");
  EXPECT_TRUE(log.Mentions("ToluGames/SdkKeySettings"));
}

TEST_F(SdkSettingsTest, NonEmptyInstanceIsIgnoredAndEmptyOneReloads) {
  Configure();
  EXPECT_EQ(SDKSettings::Instance().adsSettings().minLevelToShowAd, 2);
  // Editing the file does not touch the instance already loaded. Passing an object to SetInstance
  // leaves the current one in place, while passing null drops it, so the next access reads the
  // file and finds 7.
  EditSettings([](nlohmann::json& s) { s["_adsSettings"]["minLevelToShowAd"] = 7; });
  SDKSettings::SetInstance(std::make_unique<SDKSettings>());
  EXPECT_EQ(SDKSettings::Instance().adsSettings().minLevelToShowAd, 2);
  SDKSettings::SetInstance(nullptr);
  EXPECT_EQ(SDKSettings::Instance().adsSettings().minLevelToShowAd, 7);
}

TEST_F(SdkSettingsTest, BrokenKeyResourceIsReportedOnceAndTheToolkitStillStarts) {
  // The spaces and the exclamation mark are not Base64 characters. Both managers are still
  // created; only the services that need the missing keys stay unconnected.
  WriteFile(root / "content" / "toolkit" / "SdkKeys.txt", "this is not base64!\n");
  ToluToolKit& toolkit = Start();
  EXPECT_NE(toolkit.adManager(), nullptr);
  EXPECT_NE(toolkit.analyticsManager(), nullptr);
  EXPECT_TRUE(
      log.Contains("[SDK] Can't connect to GameAnalytics. Key is empty. Check the initial data."));
  EXPECT_TRUE(
      log.Contains("[SDK] Can't connect to AppsFlyer. Key is empty. Check the initial data"));
  // The deferred ad set-up reads the asset again; the fault is still said once.
  RunSeconds(3);
  EXPECT_FALSE(toolkit.adManager() == nullptr);
  const auto errors = log.Texts(testing::LogCapture::Channel::DataError);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("SdkKeys.txt: not valid Base64"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace tl
