// The game's sound setting and its one-shot effects. In this game the setting governs the cars'
// engine sounds only: on (saved "AudioState" 1, the default) every car's engine plays at a tenth
// of full volume, off mutes them; the gear-shift and tuning sounds play whatever the setting.
// The setting is read once when the service is created; from then on _isMusicOn is the truth
// and every change is saved at once. Cars read IsMusicOn() when they set up their own engine.
#pragma once

#include <string>

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace engine {
class AudioSource;
}

namespace tl {

class AudioService : public engine::Behaviour<AudioService>, public SnapshotSource {
 public:
  static void DescribeFields(engine::Fields<AudioService>& fields);
  static constexpr const char* kAudioStateKey = "AudioState";

  engine::AudioSource* audioSource = nullptr;
  std::string goodSwitch;  // clip names
  std::string badSwitch;
  std::string tuning;

  // The saved setting: 1 on, anything else off.
  int audioState() const;
  void SetAudioState(int state);

  void LoadLastState();
  bool IsMusicOn() const { return _isMusicOn; }
  void SetMusicOn(bool isOn) { _isMusicOn = isOn; }
  void MusicOn();
  void MusicOff();
  // Sets every active car's engine volume from the setting: 0.1 on, 0 off.
  void ChangeMusicState();
  void PlayGoodSwitchClip();
  void PlayBadSwitchClip();
  void PlayTuningClip();

  // settings.sound, and audio.engineVolume: the loudest engine the mixer is sounding.
  void WriteSnapshot(nlohmann::json& game) const override;

 protected:
  void Awake() override { LoadLastState(); }

 private:
  bool _isMusicOn = true;
};

}  // namespace tl
