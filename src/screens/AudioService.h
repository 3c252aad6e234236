// The game's sound setting and its one-shot effects. Whether the engine sounds play is read from
// the saved "AudioState" (1 on, the default; 0 off) when the service is created; the one-shot
// effects play whatever the setting.
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace tl {

class AudioService : public engine::Behaviour<AudioService> {
 public:
  static void DescribeFields(engine::Fields<AudioService>& fields);
  static constexpr const char* kAudioStateKey = "AudioState";

  engine::AudioSource* audioSource = nullptr;
  std::string goodSwitch;  // clip names
  std::string badSwitch;

  bool IsMusicOn() const { return _isMusicOn; }
  void PlayGoodSwitchClip();
  void PlayBadSwitchClip();

 protected:
  void Awake() override;

 private:
  bool _isMusicOn = true;
};

}  // namespace tl
