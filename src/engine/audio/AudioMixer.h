// Mixes everything the game is sounding into one stereo stream: the engine sounds of the cars
// in the scene and one-shot clips. The front end's audio device pulls from it once a frame, on
// the game's own thread, so nothing here needs a lock. The clip library holds the clips the
// game plays by name.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ContentLoader;
class EngineSound;

class AudioMixer {
 public:
  static constexpr int kSampleRate = 48000;
  static constexpr int kMaxVoices = 16;

  static AudioMixer& Global();

  // Scales everything (the sound setting turns it to 0).
  float volume = 1;

  void AddClip(AudioClip clip);
  // Generates every recipe under content/sounds (name = file name without ".json").
  void LoadClips(ContentLoader& content);
  bool HasClip(std::string_view name) const;
  // Starts a clip; an unknown name logs a warning and plays nothing.
  void PlayOneShot(std::string_view clipName, float volumeScale = 1);

  void AddEngine(EngineSound& engine);
  void RemoveEngine(EngineSound& engine);

  // Overwrites `frames` interleaved stereo samples with the next stretch of the mix.
  void Render(float* stereo, int frames);
  int activeVoices() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    const AudioClip* clip;
    size_t position;
    float volume;
  };

  std::unordered_map<std::string, AudioClip> clips_;
  std::vector<Voice> voices_;
  std::vector<EngineSound*> engines_;
};

}  // namespace engine
