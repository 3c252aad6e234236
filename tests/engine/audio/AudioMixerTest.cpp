/*
 * Renders audio mixers into float buffers and judges the result by the loudest sample. Clips are
 * built from JSON recipes held in memory, then started as voices that play out while Render is
 * called. Two of the tests go through AudioMixer::Global(), since engine sound components reach
 * the mix there without being handed over. The last test checks recipe errors and the clips in the
 * content folder.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Content.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/EngineSound.h"

namespace {

// The document carries the path sounds/test.json, which the first broken recipe further down
// expects to find in its error text.
engine::ContentNode Parse(const std::string& json) {
  return engine::ContentNode(std::make_shared<engine::ContentDocument>(
      engine::ContentDocument{"sounds/test.json", nlohmann::json::parse(json)}));
}

// Looks at both channels together and takes absolute values, so a negative swing counts as much as
// a positive one. An empty buffer gives 0.
float Peak(const std::vector<float>& buffer) {
  float peak = 0;
  for (float s : buffer) peak = std::max(peak, std::abs(s));
  return peak;
}

TEST(AudioMixerTest, OneShotClipsPlayOnceAndUnknownNamesWarn) {
  engine::AudioMixer mixer;
  mixer.AddClip(engine::AudioClip::FromRecipe(
      "ding",
      Parse(R"({"tones": [{"wave": "sine", "duration": 0.05, "from": 880, "volume": 0.8}]})"),
      engine::AudioMixer::kSampleRate));
  // Render counts frames, while the buffer counts floats: 4800 stereo frames need 9600 of them.
  std::vector<float> buffer(4800 * 2);
  mixer.PlayOneShot("ding");
  EXPECT_EQ(mixer.activeVoices(), 1);
  mixer.Render(buffer.data(), 4800);  // 0.1 s: longer than the clip
  EXPECT_GT(Peak(buffer), 0.1f);
  EXPECT_EQ(mixer.activeVoices(), 0);
  // The buffer still holds the ding from the first call, so a peak of 0 also shows that Render
  // overwrites old samples and does not add to them.
  mixer.Render(buffer.data(), 4800);
  EXPECT_EQ(Peak(buffer), 0);

  std::string warning;
  // The sink refers to a local string, so it has to be replaced before the test returns.
  engine::Debug::SetSink([&](engine::LogLevel, const std::string& m) { warning = m; });
  mixer.PlayOneShot("no_such_sound");
  engine::Debug::SetSink({});
  EXPECT_NE(warning.find("no_such_sound"), std::string::npos);
  EXPECT_EQ(mixer.activeVoices(), 0);
}

TEST(AudioMixerTest, EnabledEngineSoundsAreInTheMixAndLeaveItWhenDisabled) {
  engine::World world;
  auto& mixer = engine::AudioMixer::Global();
  auto& engineSound = world.CreateGameObject("Car").AddComponent<engine::EngineSound>();
  engineSound.rpm = 4000;
  engineSound.masterVolume = 0.5f;
  std::vector<float> buffer(2048 * 2);
  mixer.Render(buffer.data(), 2048);
  EXPECT_GT(Peak(buffer), 0.01f);
  // No world frame runs between the two renders: the very next block has to be silent, without a
  // fade left over.
  engineSound.gameObject().SetActive(false);
  mixer.Render(buffer.data(), 2048);
  EXPECT_EQ(Peak(buffer), 0);
}

TEST(AudioMixerTest, TheSoftKneeLeavesQuietSamplesAloneAndNeverPassesItsCeiling) {
  using engine::AudioMixer;
  // Up to and including the knee the sample must come back exactly, hence no tolerance.
  for (float s : {0.0f, 0.2f, -0.49f, 0.5f}) EXPECT_EQ(AudioMixer::SoftKnee(s, 0.5f, 0.9f), s);
  float previous = 0.5f;
  // The input grows by half each round (0.51, 0.765, 1.1475 and so on), which samples the curve
  // both close to the knee and far above the ceiling.
  for (float s = 0.51f; s < 40; s *= 1.5f) {
    const float shaped = AudioMixer::SoftKnee(s, 0.5f, 0.9f);
    EXPECT_GE(shaped, previous) << "louder in, never quieter out: " << s;
    EXPECT_LE(shaped, 0.9f);
    EXPECT_EQ(AudioMixer::SoftKnee(-s, 0.5f, 0.9f), -shaped);
    previous = shaped;
  }
  // Just past the knee the curve carries on with the same slope: no kink to hear.
  EXPECT_NEAR(AudioMixer::SoftKnee(0.501f, 0.5f, 0.9f), 0.501f, 1e-5f);
}

TEST(AudioMixerTest, EveryVoiceAndEveryEngineAtFullVolumeStillStaysBelowClipping) {
  engine::World world;
  auto& mixer = engine::AudioMixer::Global();
  mixer.AddClip(engine::AudioClip::FromRecipe(
      "blare",
      Parse(R"({"tones": [{"wave": "square", "duration": 0.2, "from": 300, "volume": 1}]})"),
      engine::AudioMixer::kSampleRate));
  for (int i = 0; i < 4; ++i) {
    auto& car = world.CreateGameObject("Car").AddComponent<engine::EngineSound>();
    car.rpm = 8000;
    car.masterVolume = 1;
  }
  // Each voice lasts 0.2 s and the render below covers 0.1 s, so all of them sound through the
  // whole block.
  for (int i = 0; i < engine::AudioMixer::kMaxVoices; ++i) mixer.PlayOneShot("blare");
  std::vector<float> buffer(4800 * 2);
  mixer.Render(buffer.data(), 4800);
  // Without this lower bound a mixer that gave silence would pass the ceiling check too.
  EXPECT_GT(Peak(buffer), engine::AudioMixer::kMixKnee);
  EXPECT_LE(Peak(buffer), engine::AudioMixer::kMixCeiling);
}

TEST(AudioClipTest, BrokenRecipesNameTheFieldAndShippedOnesLoad) {
  const struct {
    const char* json;
    const char* message;
  } cases[] = {
      {R"({"tones": []})", "sounds/test.json: tones: a sound needs at least one tone"},
      {R"({"tones": [{"wave": "buzz", "duration": 1, "from": 100, "volume": 1}]})", "wave"},
      {R"({"tones": [{"duration": 1, "from": 100, "volume": 3}]})", "volume"},
      {R"({"tones": [{"from": 100, "volume": 1}]})", "duration"},
  };
  for (const auto& c : cases) {
    try {
      engine::AudioClip::FromRecipe("x", Parse(c.json), 48000);
      // Reached when FromRecipe did not throw. It records the failure and lets the loop go on to
      // the next recipe.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const engine::ContentError& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  engine::ContentLoader content(TORQUE_SOURCE_DIR "/content");
  engine::AudioMixer mixer;
  mixer.LoadClips(content);
  for (const char* name : {"good_shift", "bad_shift", "purchase"})
    EXPECT_TRUE(mixer.HasClip(name)) << name;
}

}  // namespace
