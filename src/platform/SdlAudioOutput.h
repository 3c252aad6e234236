// platform/SdlAudioOutput — the default audio device, fed from the game's own thread.
// Supports:
//  [x] 48 kHz float stereo on the default output device
//  [x] queueing instead of a callback: once a frame Pump tops the queue up to ~80 ms from the
//      mixer, so the mixer never runs on another thread
//  [x] no device (none present, or SDL audio failing) is reported once and the game runs silent
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace platform {

class SdlAudioOutput : public engine::AudioDevice {
 public:
  static constexpr double kQueueSeconds = 0.08;

  // Null with `error` set when no device opens.
  static std::unique_ptr<SdlAudioOutput> Open(std::string* error);
  ~SdlAudioOutput() override;

  void Pump(engine::AudioMixer& mixer) override;

 private:
  SdlAudioOutput() = default;

  SDL_AudioDeviceID device_ = 0;
  std::vector<float> buffer_;
};

}  // namespace platform
