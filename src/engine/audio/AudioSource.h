// Plays clips from the mixer's library by name: its own `clip` with Play, or any clip with
// PlayOneShot (the good-shift, bad-shift and purchase sounds).
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
 public:
  std::string clip;
  float volume = 1;

  void Play() const;
  void PlayOneShot(std::string_view clipName, float volumeScale = 1) const;
};

}  // namespace engine
