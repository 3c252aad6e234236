// Where the mix goes. The front end owns one: the SDL device in a window, the silent one
// headless. Once a frame the game loop calls Pump, which tops the device's queue up from the
// mixer, so audio runs on the game's thread and never races it.
#pragma once

namespace engine {

class AudioMixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual void Pump(AudioMixer& mixer) = 0;
};

}  // namespace engine
