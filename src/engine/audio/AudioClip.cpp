/*
 * Turns a list of tones into one mono sample buffer, either given directly or read from a recipe
 * node. The recipe path checks and defaults each tone's fields first, then hands the finished list
 * to the synthesis step, which sizes the buffer, adds each tone into it and limits the sum last.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A missing "wave" means sine, while an unknown name ends in Fail, which must throw because no
// value is returned after it.
AudioClip::Wave WaveNamed(const ContentNode& tone) {
  const std::string wave = tone.String("wave", "sine");
  if (wave == "sine") return AudioClip::Wave::kSine;
  if (wave == "square") return AudioClip::Wave::kSquare;
  if (wave == "triangle") return AudioClip::Wave::kTriangle;
  if (wave == "saw") return AudioClip::Wave::kSaw;
  if (wave == "noise") return AudioClip::Wave::kNoise;
  tone.Fail("wave: expected sine, square, triangle, saw or noise, got \"" + wave + "\"");
}

}  // namespace

AudioClip AudioClip::Synthesize(std::string name, const std::vector<Tone>& tones, int sampleRate) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sampleRate;
  float end = 0;
  for (const Tone& t : tones) end = std::max(end, t.startSeconds + t.durationSeconds);
  // The buffer reaches to the latest tone end, rounded up, so one tone of 0.2 s at 48000 Hz gets
  // 9600 samples. An empty tone list gives an empty clip.
  clip.samples.assign(static_cast<size_t>(std::ceil(end * static_cast<float>(sampleRate))), 0.0f);
  std::uint32_t noise = 0xA5A5A5u;
  for (const Tone& t : tones) {
    // Start and length are truncated separately from the rounded-up total, so the loop below also
    // checks the buffer's end before writing.
    const int first = static_cast<int>(t.startSeconds * static_cast<float>(sampleRate));
    const int count = static_cast<int>(t.durationSeconds * static_cast<float>(sampleRate));
    double phase = 0;
    for (int i = 0; i < count && first + i < static_cast<int>(clip.samples.size()); ++i) {
      const float time = static_cast<float>(i) / static_cast<float>(sampleRate);
      const float progress = static_cast<float>(i) / static_cast<float>(std::max(count, 1));
      // Exponential slide sounds even to the ear across octaves.
      const float hz = t.fromHz * std::pow(t.toHz / std::max(t.fromHz, 1.0f), progress);
      // Phase is summed sample by sample because the pitch moves: a 440 to 880 Hz slide is near
      // 622 Hz halfway. Multiplying time by the current pitch would give the wrong frequency
      // during a slide.
      phase += hz / sampleRate;
      const float p = static_cast<float>(phase - std::floor(phase));
      float wave = 0;
      switch (t.wave) {
        case Wave::kSine:
          wave = std::sin(2 * std::numbers::pi_v<float> * p);
          break;
        case Wave::kSquare:
          wave = p < 0.5f ? 0.7f : -0.7f;
          break;
        case Wave::kTriangle:
          wave = 4 * std::abs(p - 0.5f) - 1;
          break;
        case Wave::kSaw:
          wave = (2 * p - 1) * 0.8f;
          break;
        case Wave::kNoise:
          noise = noise * 1664525u + 1013904223u;
          // The top 24 bits fit a float exactly and map 0..16777215 onto -1 up to just below 1.
          wave = static_cast<float>(noise >> 8) * (2.0f / 16777216.0f) - 1.0f;
          break;
      }
      // Attack ramp, then a decay that reaches silence at the tone's end (no click).
      const float attack = t.attackSeconds > 0 ? std::min(1.0f, time / t.attackSeconds) : 1.0f;
      const float decay = (1 - progress) * (1 - progress);
      clip.samples[static_cast<size_t>(first + i)] += wave * t.volume * attack * decay;
    }
  }
  // Overlapping tones add up and can pass full scale, so the limit is applied once, after the last
  // tone is in.
  for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
  return clip;
}

AudioClip AudioClip::FromRecipe(std::string name, const ContentNode& recipe, int sampleRate) {
  std::vector<Tone> tones;
  const auto nodes = recipe.Array("tones");
  if (nodes.empty()) recipe.Fail("tones: a sound needs at least one tone");
  for (const ContentNode& node : nodes) {
    Tone tone;
    tone.wave = WaveNamed(node);
    tone.startSeconds = node.Has("start") ? node.FloatIn("start", 0, 10) : 0.0f;
    tone.durationSeconds = node.FloatIn("duration", 0.001f, 10);
    tone.fromHz = node.FloatIn("from", 1, 20000);
    // Without "to" the pitch ratio is 1 and the tone holds its starting pitch.
    tone.toHz = node.Has("to") ? node.FloatIn("to", 1, 20000) : tone.fromHz;
    tone.volume = node.FloatIn("volume", 0, 1);
    tone.attackSeconds = node.Has("attack") ? node.FloatIn("attack", 0, 1) : 0.005f;
    tones.push_back(tone);
  }
  return Synthesize(std::move(name), tones, sampleRate);
}

}  // namespace engine
