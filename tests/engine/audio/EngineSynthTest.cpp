/*
 * Renders engine synths into stereo buffers and measures pitch, sample-to-sample steps and mixing.
 * SetTarget gives the wanted rpm and volume, SnapToTarget skips the glide towards them, and
 * rendering moves the synth on in time. The glide test leaves out the snap after its second
 * target, so that the change itself ends up in the buffer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/EngineSynth.h"

namespace {

constexpr int kRate = 48000;

// MixInto adds to what the buffer holds, so it starts at zero to get this synth alone. A second
// call on the same synth carries on from where the first one ended.
std::vector<float> Render(engine::EngineSynth& synth, int frames) {
  std::vector<float> stereo(static_cast<size_t>(frames) * 2, 0.0f);
  synth.MixInto(stereo.data(), frames, kRate);
  return stereo;
}

// Strength of one frequency in the left channel (Goertzel).
float Strength(const std::vector<float>& stereo, float hz) {
  // This factor tunes a two-value resonator to hz, which saves a full Fourier transform when one
  // frequency is wanted.
  const float k = 2 * std::cos(2 * std::numbers::pi_v<float> * hz / kRate);
  float s1 = 0, s2 = 0;
  for (size_t i = 0; i < stereo.size(); i += 2) {
    const float s = stereo[i] + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  // The result is not divided by the number of samples, so compare strengths from buffers of equal
  // length only.
  return std::sqrt(s1 * s1 + s2 * s2 - k * s1 * s2);
}

// The limits count floats, not frames: 0 to 400 covers 200 stereo frames. The left neighbour of a
// left sample lies two floats back.
float LargestStep(const std::vector<float>& stereo, size_t from, size_t to) {
  float largest = 0;
  for (size_t i = from + 2; i < to; i += 2)
    largest = std::max(largest, std::abs(stereo[i] - stereo[i - 2]));
  return largest;
}

TEST(EngineSynthTest, PitchFollowsRpm) {
  for (float rpm : {2400.0f, 6000.0f}) {
    engine::EngineSynth synth;
    synth.SetTarget(rpm, 1);
    synth.SnapToTarget();
    const auto sound = Render(synth, kRate / 2);
    const float own = Strength(sound, engine::EngineSynth::FiringHz(rpm));
    const float other = Strength(sound, engine::EngineSynth::FiringHz(rpm == 2400 ? 6000 : 2400));
    EXPECT_GT(own, other * 5) << rpm << " rpm";
  }
}

TEST(EngineSynthTest, JumpsInVolumeAndRpmGlideWithoutClicks) {
  engine::EngineSynth synth;
  synth.SetTarget(7000, 1);
  synth.SnapToTarget();
  const auto steady = Render(synth, kRate / 4);
  // The yardstick for a click: the largest step the waveform makes by itself at the final rpm and
  // volume.
  const float steadyStep = LargestStep(steady, 0, steady.size());

  engine::EngineSynth jumping;
  jumping.SetTarget(1000, 0);
  jumping.SnapToTarget();
  Render(jumping, 1000);
  jumping.SetTarget(7000, 1);  // full throttle from silence in one step
  const auto sound = Render(jumping, kRate / 4);
  EXPECT_LE(LargestStep(sound, 0, 400), steadyStep * 0.5f) << "the first 200 samples ramp in";
  EXPECT_LE(LargestStep(sound, 0, sound.size()), steadyStep * 1.2f);
  // A quarter second is over six glide times: within half a percent of the targets.
  EXPECT_NEAR(jumping.currentRpm(), 7000, 35);
  EXPECT_NEAR(jumping.currentVolume(), 1, 5e-3f);
}

TEST(EngineSynthTest, SilentEngineAddsNothingAndTwoEnginesMix) {
  engine::EngineSynth silent;
  silent.SetTarget(3000, 0);
  silent.SnapToTarget();
  for (float s : Render(silent, 512)) EXPECT_EQ(s, 0);

  engine::EngineSynth a, b, a2, b2;
  // Rendering a and b alone moves their state on, so a2 and b2 are set up alike to replay the same
  // stretch for the mix.
  for (auto* s : {&a, &a2}) s->SetTarget(3000, 0.5f), s->SnapToTarget();
  for (auto* s : {&b, &b2}) s->SetTarget(5200, 0.3f), s->SnapToTarget();
  const auto aloneA = Render(a, 2048), aloneB = Render(b, 2048);
  std::vector<float> both(4096, 0.0f);
  a2.MixInto(both.data(), 2048, kRate);
  b2.MixInto(both.data(), 2048, kRate);
  for (size_t i = 0; i < both.size(); ++i) EXPECT_NEAR(both[i], aloneA[i] + aloneB[i], 1e-6f);
}

}  // namespace
