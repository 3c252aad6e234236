#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "support/ScriptedGame.h"

namespace {

using Dumps = std::map<std::string, nlohmann::json>;

constexpr double kMphPerKmh = 0.621371;

// The number a speed label shows, against the speed the game runs at (km/h) in the unit; a label
// may be a frame behind, so it is allowed a couple of units.
void ExpectShows(const nlohmann::json& ui, const std::string& label, double kmh, double factor) {
  const double shown = std::stod(ui[label]["text"].get<std::string>());
  EXPECT_NEAR(shown, kmh * factor, 2.5) << label;
}

void ExpectUnitLabels(const nlohmann::json& ui, const std::string& unit) {
  for (const char* label : {"allTexts.0", "allTexts.1", "SpeedUnitSwitcher.text"}) {
    EXPECT_EQ(ui[label]["text"], unit) << label;
  }
}

// Each switch of the settings panel, pressed in the running game, and its state after restarts:
// sound off mutes every engine in the mixer, the unit switch relabels and rescales the limit
// bar's and the dashboard's speeds.
TEST(SettingsScript, EachSwitchActsAtOnceAndKeepsItsStateAcrossRestarts) {
  testing_support::ScriptedGame game;
  testing_support::SaveFinishedTutorial(game.dataDir());
  const Dumps d = game.Play("settings_switches.jsonl");
  ASSERT_TRUE(d.contains("racing")) << "the script did not run to its end";

  const nlohmann::json& home = d.at("home");
  EXPECT_EQ(home["game"]["settings"]["sound"], true);
  EXPECT_EQ(home["game"]["settings"]["vibration"], true);
  EXPECT_EQ(home["game"]["settings"]["units"], "mph");
  EXPECT_NEAR(home["game"]["audio"]["engineVolume"].get<double>(), 0.1, 1e-6);
  const nlohmann::json& drifting = d.at("drifting");
  ExpectShows(drifting["ui"], "driftLimitBarText", drifting["game"]["drift"]["shownSpeed"],
              kMphPerKmh);
  EXPECT_EQ(drifting["ui"]["allTexts.1"]["text"], "mph");

  const nlohmann::json& panel = d.at("panel");
  EXPECT_EQ(panel["ui"]["SoundSwitcher.image"]["anchoredPosition"][0], 58);
  EXPECT_EQ(panel["ui"]["VibroSwitcher.image"]["anchoredPosition"][0], 58);
  ExpectUnitLabels(panel["ui"], "mph");

  const nlohmann::json& soundOff = d.at("sound.off");
  EXPECT_EQ(soundOff["game"]["settings"]["sound"], false);
  EXPECT_EQ(soundOff["game"]["audio"]["engineVolume"], 0);
  EXPECT_EQ(soundOff["prefs"]["AudioState"], 0);
  // Three frames after the press the knob has arrived.
  EXPECT_EQ(soundOff["ui"]["SoundSwitcher.image"]["anchoredPosition"][0], -58);

  const nlohmann::json& vibrationOff = d.at("vibration.off");
  EXPECT_EQ(vibrationOff["game"]["settings"]["vibration"], false);
  EXPECT_EQ(vibrationOff["prefs"]["VibroState"], 0);
  EXPECT_EQ(vibrationOff["ui"]["VibroSwitcher.image"]["anchoredPosition"][0], -58);

  const nlohmann::json& kmh = d.at("kmh");
  EXPECT_EQ(kmh["game"]["settings"]["units"], "kmh");
  EXPECT_EQ(kmh["prefs"]["UnitState"], 0);
  ExpectUnitLabels(kmh["ui"], "kmh");

  const nlohmann::json& driftingKmh = d.at("drifting.kmh");
  ExpectShows(driftingKmh["ui"], "driftLimitBarText", driftingKmh["game"]["drift"]["shownSpeed"],
              1);
  const nlohmann::json& racing = d.at("racing");
  // The drag car's engine starts muted too.
  EXPECT_EQ(racing["game"]["audio"]["engineVolume"], 0);
  EXPECT_GT(racing["game"]["drag"]["player"]["speed"].get<double>(), 1);
  ExpectShows(racing["ui"], "speedText",
              racing["game"]["drag"]["player"]["speed"].get<double>() * 5, 1);

  // Restarted: all three as they were left; switched back, the race reads in mph again.
  const Dumps b = game.Play("settings_back.jsonl");
  ASSERT_TRUE(b.contains("racing"));
  const nlohmann::json& restarted = b.at("home");
  EXPECT_EQ(restarted["game"]["settings"]["sound"], false);
  EXPECT_EQ(restarted["game"]["settings"]["vibration"], false);
  EXPECT_EQ(restarted["game"]["settings"]["units"], "kmh");
  EXPECT_EQ(restarted["game"]["audio"]["engineVolume"], 0);
  EXPECT_EQ(b.at("panel")["ui"]["SoundSwitcher.image"]["anchoredPosition"][0], -58);
  ExpectUnitLabels(b.at("back")["ui"], "mph");
  EXPECT_NEAR(b.at("back")["game"]["audio"]["engineVolume"].get<double>(), 0.1, 1e-6);
  const nlohmann::json& racingMph = b.at("racing");
  EXPECT_NEAR(racingMph["game"]["audio"]["engineVolume"].get<double>(), 0.1, 1e-6);
  ExpectShows(racingMph["ui"], "speedText",
              racingMph["game"]["drag"]["player"]["speed"].get<double>() * 5, kMphPerKmh);

  const Dumps r = game.Play("settings_restart.jsonl");
  ASSERT_TRUE(r.contains("home"));
  const nlohmann::json& last = r.at("home")["game"]["settings"];
  EXPECT_EQ(last["sound"], true);
  EXPECT_EQ(last["vibration"], true);
  EXPECT_EQ(last["units"], "mph");
}

}  // namespace
