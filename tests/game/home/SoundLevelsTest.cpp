// The game's sound, as a player hears it: a scripted drift and a scripted race played in-process,
// every frame's 1/30 s of sound rendered through the mixer as the audio device would pull it,
// and the mix measured. A phone game peaks near -6 dBFS, never clips, and keeps its engine drone
// under the one-shot effects.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "boot/Game.h"
#include "boot/ScriptRunner.h"
#include "engine/audio/AudioMixer.h"
#include "support/SavedGame.h"
#include "support/TempDir.h"

namespace {

constexpr int kFramesPerStep = engine::AudioMixer::kSampleRate / 30;

double Decibels(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

struct MixLevels {
  double peak = 0;        // the largest sample, full scale = 1
  double enginePeak = 0;  // the largest sample of a frame with no one-shot playing
  double loudestRms = 0;  // the loudest 400 ms stretch
  double sessionRms = 0;
  long long samples = 0;
};

MixLevels PlayThroughTheMixer(const char* script) {
  testing_support::TempDir dir;
  tl::GameOptions options;
  options.contentDir = TORQUE_SOURCE_DIR "/content";
  options.dataDir = dir / "data";
  // A returning player: no tutorial windows between the sounds.
  testing_support::SaveFinishedTutorial(options.dataDir);
  options.seed = 1;
  tl::Game game(options);
  engine::AudioMixer& mixer = engine::AudioMixer::Global();

  MixLevels levels;
  std::vector<float> buffer(kFramesPerStep * 2);
  double sessionSquares = 0;
  double windowSquares = 0;
  std::vector<double> windowSteps;  // the squares of the last 12 frames (400 ms)
  auto step = [&] {
    game.Frame(tl::Game::kHeadlessFrameSeconds);
    const bool engineAlone = mixer.activeVoices() == 0;
    mixer.Render(buffer.data(), kFramesPerStep);
    double squares = 0;
    for (float s : buffer) {
      levels.peak = std::max(levels.peak, static_cast<double>(std::abs(s)));
      if (engineAlone) levels.enginePeak = std::max(levels.enginePeak, double(std::abs(s)));
      squares += static_cast<double>(s) * s;
    }
    sessionSquares += squares;
    levels.samples += static_cast<long long>(buffer.size());
    windowSteps.push_back(squares);
    windowSquares += squares;
    if (windowSteps.size() > 12) {
      windowSquares -= windowSteps[windowSteps.size() - 13];
    }
    if (windowSteps.size() >= 12) {
      levels.loudestRms =
          std::max(levels.loudestRms, std::sqrt(windowSquares / (12.0 * buffer.size())));
    }
    return true;
  };
  game.Start();
  const std::filesystem::path file = std::string(TORQUE_SOURCE_DIR "/tests/game/scripts/") + script;
  const int result = tl::ScriptRunner(game, file, tl::ScriptRunner::Read(file), dir / "dump.jsonl",
                                      step, [](const std::string&) { return false; })
                         .Run();
  EXPECT_EQ(result, 0) << script;
  game.Quit();
  levels.sessionRms = std::sqrt(sessionSquares / static_cast<double>(levels.samples));
  return levels;
}

TEST(SoundLevels, ADriftAndARacePeakNearMinusSixNeverClipAndTheEngineSitsUnderTheEffects) {
  // The drift session has the engine alone; the race has two engines, shifts and their sounds.
  const struct {
    const char* script;
    double lowestPeakDb, highestPeakDb;
  } sessions[] = {{"drift_home.txt", -17, -11}, {"drag_race.jsonl", -8, -4}};
  for (const auto& session : sessions) {
    SCOPED_TRACE(session.script);
    const MixLevels levels = PlayThroughTheMixer(session.script);
    std::printf(
        "%s: peak %.1f dBFS, engine alone %.1f dBFS, loudest 400 ms %.1f dBFS RMS, "
        "session %.1f dBFS RMS\n",
        session.script, Decibels(levels.peak), Decibels(levels.enginePeak),
        Decibels(levels.loudestRms), Decibels(levels.sessionRms));
    ASSERT_GT(levels.samples, 0);
    EXPECT_LT(levels.peak, 0.9) << "no sample comes near clipping";
    EXPECT_GE(Decibels(levels.peak), session.lowestPeakDb) << "too faint beside other programs";
    EXPECT_LE(Decibels(levels.peak), session.highestPeakDb);
    EXPECT_GT(Decibels(levels.loudestRms), -25.0) << "heard, not just peaking";
    EXPECT_LT(Decibels(levels.loudestRms), -12.0);
    EXPECT_LE(Decibels(levels.enginePeak), -12.0) << "the engine stays under the effects";
    EXPECT_GE(Decibels(levels.enginePeak), -17.0) << "the engine is heard";
  }
}

}  // namespace
