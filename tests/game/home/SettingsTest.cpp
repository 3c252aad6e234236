/*
 * Boots the whole game and checks the sound, vibration and unit settings from three sides: the
 * services that answer for them, the stored preferences, and what the player sees or hears. The
 * fixture opens the panel and reads labels, knob positions and engine volumes. Tests either start
 * from the defaults or seed the preferences through Boot, then press switches and compare the
 * sides. In the preferences 1 means on, or mph, and 0 means off, or kmh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/CarEffectHolder.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EngineSound.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/RaceGame.h"
#include "home/UiController.h"
#include "shared/AudioService.h"
#include "shared/SpeedUnitService.h"
#include "shared/VibroService.h"

namespace {

// The real game with its settings panel open, as the settings button opens it.
class SettingsTest : public race_test::RaceGame {
 protected:
  // The second that passes at the end also gives the switches the frames in which they store their
  // state; tests read the preferences straight after this call.
  void OpenSettings() {
    Press("tapToStart");
    Get<tl::UiController>().OpenSettingPanel();
    Seconds(1);
  }
  std::string Text(const std::string& name) { return Component<engine::ui::Text>(name).text(); }
  // A switch's knob rests at 58 when on and at -58 when off.
  float KnobX(const std::string& name) {
    return Component<engine::ui::RectTransform>(name).anchoredPosition().x;
  }
  // The engine volume of every car in the scene, as the mixer will sound it.
  std::vector<float> EngineVolumes() {
    std::vector<float> volumes;
    for (const auto& root : world().roots()) {
      for (auto* car : root->GetComponentsInChildren<tl::CarEffectHolder>()) {
        volumes.push_back(car->GetEngineSound()->masterVolume);
      }
    }
    return volumes;
  }
};

TEST_F(SettingsTest, ANewPlayerHasSoundVibrationAndMilesPerHour) {
  Boot();
  OpenSettings();
  EXPECT_TRUE(Get<tl::AudioService>().IsMusicOn());
  EXPECT_TRUE(Get<tl::VibroService>().IsVibroOn());
  EXPECT_TRUE(Get<tl::SpeedUnitService>().IsUnitInMphNow());
  EXPECT_FLOAT_EQ(Get<tl::SpeedUnitService>().speedMultiply(), 0.621371f);
  for (const char* label : {"allTexts.0", "allTexts.1", "SpeedUnitSwitcher.text"}) {
    EXPECT_EQ(Text(label), "mph") << label;
  }
  EXPECT_EQ(engine::AudioMixer::Global().loudestEngineVolume(), 0.1f);
  Frames(3);
  EXPECT_EQ(KnobX("SoundSwitcher.image"), 58);
  EXPECT_EQ(KnobX("VibroSwitcher.image"), 58);
  // The switches' first frame stores what they show.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioState", -1), 1);
  // The fallback -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VibroState", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UnitState", -1), 1);
}

// Only 1 counts as on. The seeded 2 and 7 are read as off by the services before the panel opens.
TEST_F(SettingsTest, StoredValuesOtherThanOneReadAsOffAndTheSwitchesStoreZero) {
  Boot([] {
    engine::PlayerPrefs::SetInt("AudioState", 2);
    engine::PlayerPrefs::SetInt("VibroState", 7);
    engine::PlayerPrefs::SetInt("UnitState", 2);
  });
  EXPECT_FALSE(Get<tl::AudioService>().IsMusicOn());
  EXPECT_FALSE(Get<tl::VibroService>().IsVibroOn());
  EXPECT_FALSE(Get<tl::SpeedUnitService>().IsUnitInMphNow());
  EXPECT_EQ(Text("allTexts.1"), "kmh");
  // A car loaded with sound off starts silent.
  EXPECT_EQ(engine::AudioMixer::Global().loudestEngineVolume(), 0);
  // Opening the panel brings the switches to life, and they replace the stored 2, 7 and 2 with 0.
  OpenSettings();
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioState"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VibroState"), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UnitState"), 0);
  Frames(3);
  EXPECT_EQ(KnobX("SoundSwitcher.image"), -58);
  EXPECT_EQ(KnobX("VibroSwitcher.image"), -58);
}

TEST_F(SettingsTest, SoundOffSilencesEveryEngineAtOnceButNotTheOneShotSounds) {
  Boot();
  OpenSettings();
  // Lets the knob come to rest at 58, so that the movement measured below belongs to the press
  // alone.
  Frames(3);
  Press("SoundSwitcher");
  EXPECT_FALSE(Get<tl::AudioService>().IsMusicOn());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioState"), 0);
  const std::vector<float> volumes = EngineVolumes();
  // Without a car the loop below would pass having checked nothing.
  ASSERT_FALSE(volumes.empty());
  for (float volume : volumes) EXPECT_EQ(volume, 0);
  EXPECT_EQ(engine::AudioMixer::Global().loudestEngineVolume(), 0);
  // The knob is on its way over 0.1 s (three frames) and lands exactly at the end.
  const float moving = KnobX("SoundSwitcher.image");
  EXPECT_LT(moving, 58);
  EXPECT_GT(moving, -58);
  Frames(1);
  EXPECT_EQ(KnobX("SoundSwitcher.image"), -58);

  // Sound is still off here, yet the clip must take one more voice: the setting mutes engines, not
  // one-shots.
  const int voices = engine::AudioMixer::Global().activeVoices();
  Get<tl::AudioService>().PlayTuningClip();
  EXPECT_EQ(engine::AudioMixer::Global().activeVoices(), voices + 1);

  // Switching back on must restore the same 0.1 in every car, not just unmute the loudest.
  Press("SoundSwitcher");
  for (float volume : EngineVolumes()) EXPECT_EQ(volume, 0.1f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("AudioState"), 1);
}

TEST_F(SettingsTest, TheUnitSwitchRelabelsEverySpeedAndRescalesTheNumbers) {
  Boot();
  OpenSettings();
  tl::UiController& ui = Get<tl::UiController>();
  // The label is read with no frame in between, so the running game cannot overwrite the 100 km/h
  // passed in.
  ui.SetSpeedTextToDriftLimitBar(100);
  EXPECT_EQ(ui.driftLimitBarText->text(), "62");  // 62.1371 shown whole
  Press("SpeedUnitSwitcher");
  EXPECT_FLOAT_EQ(Get<tl::SpeedUnitService>().speedMultiply(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UnitState"), 0);
  for (const char* label : {"allTexts.0", "allTexts.1", "SpeedUnitSwitcher.text"}) {
    EXPECT_EQ(Text(label), "kmh") << label;
  }
  // The same 100 is passed again because this call is what writes the number; with the factor now
  // 1 it shows unscaled.
  ui.SetSpeedTextToDriftLimitBar(100);
  EXPECT_EQ(ui.driftLimitBarText->text(), "100");
  Press("SpeedUnitSwitcher");
  EXPECT_EQ(Text("allTexts.0"), "mph");
  EXPECT_EQ(engine::PlayerPrefs::GetInt("UnitState"), 1);

  // Vibration has no label or volume to follow, so the service and the stored 0 are the evidence.
  Press("VibroSwitcher");
  EXPECT_FALSE(Get<tl::VibroService>().IsVibroOn());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VibroState"), 0);
}

}  // namespace
