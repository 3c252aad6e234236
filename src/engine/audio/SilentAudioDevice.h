// The headless audio device: nothing is heard and nothing is rendered, so headless frames pay
// nothing for sound.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
 public:
  void Pump(AudioMixer&) override {}
};

}  // namespace engine
