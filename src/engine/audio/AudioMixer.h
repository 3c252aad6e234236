// Mixes everything the game is sounding into one stereo stream: the engine sounds of the cars
// in the scene and one-shot clips. The front end's audio device pulls from it once a frame, on
// the game's own thread, so nothing here needs a lock. The clip library holds the clips the
// game plays by name.
//
// Levels, as a phone game's: the engines make one bus that drones under the effects (its peaks
// held near -13 dBFS however many cars rev at once), the one-shot clips play over it, and the mix
// peaks near -6 dBFS. Above that a soft knee rounds peaks off well short of full scale, so the
// mix never clips; below it nothing is shaped.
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
  // The engines' level: a car the game sets to master volume 0.1 at drifting revs peaks near
  // -14 dBFS.
  static constexpr float kEngineBusGain = 4.0f;
  // Where the engine bus starts to round off, and the level it never passes (about -13 dBFS).
  static constexpr float kEngineBusKnee = 0.15f;
  static constexpr float kEngineBusCeiling = 0.22f;
  static constexpr float kEffectsBusGain = 0.7f;
  // The mix is untouched up to -6 dBFS and never passes -1 dBFS.
  static constexpr float kMixKnee = 0.5f;
  static constexpr float kMixCeiling = 0.89f;

  // `sample` unchanged up to `knee`, then bent smoothly towards `ceiling`, which it never
  // passes; the sign is kept.
  static float SoftKnee(float sample, float knee, float ceiling);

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
  // The master volume of the loudest engine in the mix; 0 when none sounds.
  float loudestEngineVolume() const;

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
