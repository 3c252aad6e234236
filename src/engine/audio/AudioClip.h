// A short sound (a good shift, a bad shift, a purchase) as mono samples. Clips are generated
// from recipes kept in content/sounds: a list of tones, each a waveform whose pitch slides from
// one frequency to another under an attack/decay envelope, mixed together.
#pragma once

#include <string>
#include <vector>

#include "engine/ContentNode.h"

namespace engine {

class AudioClip {
 public:
  enum class Wave { kSine, kSquare, kTriangle, kSaw, kNoise };

  struct Tone {
    Wave wave = Wave::kSine;
    float startSeconds = 0;
    float durationSeconds = 0.2f;
    float fromHz = 440;
    float toHz = 440;
    float volume = 0.5f;
    float attackSeconds = 0.005f;
  };

  std::string name;
  int sampleRate = 48000;
  std::vector<float> samples;

  float lengthSeconds() const {
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
  }

  static AudioClip Synthesize(std::string name, const std::vector<Tone>& tones, int sampleRate);
  // Reads a recipe file's root: { "tones": [ { "wave": "sine", "start": 0, "duration": 0.2,
  // "from": 440, "to": 880, "volume": 0.5, "attack": 0.005 }, ... ] }. Throws ContentError.
  static AudioClip FromRecipe(std::string name, const ContentNode& recipe, int sampleRate);
};

}  // namespace engine
