/*
 * Keeps the sound setting in memory and in the saved preferences, applies it to the cars and plays
 * the one-shot clips. MusicOn and MusicOff do all three steps of a change: save, update the flag,
 * then push it to the cars.
 */
#include "shared/AudioService.h"

#include "car/CarEffectHolder.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace tl {

int AudioService::audioState() const { return engine::PlayerPrefs::GetInt(kAudioStateKey, 1); }

// Writes the saved value only; _isMusicOn and the cars stay as they were until they are updated
// separately.
void AudioService::SetAudioState(int state) { engine::PlayerPrefs::SetInt(kAudioStateKey, state); }

void AudioService::LoadLastState() { _isMusicOn = audioState() == 1; }

void AudioService::MusicOn() {
  SetAudioState(1);
  _isMusicOn = true;
  ChangeMusicState();
}

void AudioService::MusicOff() {
  SetAudioState(0);
  // Must be set before ChangeMusicState, which passes this flag on to each car.
  _isMusicOn = false;
  ChangeMusicState();
}

// Searches the whole world on each call, so no list of cars has to be kept up to date.
void AudioService::ChangeMusicState() {
  for (const auto& root : world().roots()) {
    for (CarEffectHolder* car : root->GetComponentsInChildren<CarEffectHolder>()) {
      car->IsSoundEnable(_isMusicOn);
    }
  }
}

void AudioService::PlayGoodSwitchClip() { audioSource->PlayOneShot(goodSwitch); }

void AudioService::PlayBadSwitchClip() { audioSource->PlayOneShot(badSwitch); }

void AudioService::PlayTuningClip() { audioSource->PlayOneShot(tuning); }

void AudioService::WriteSnapshot(nlohmann::json& game) const {
  // This is the setting, while the volume below is measured at the mixer.
  game["settings"]["sound"] = _isMusicOn;
  game["audio"]["engineVolume"] = engine::AudioMixer::Global().loudestEngineVolume();
}

void AudioService::DescribeFields(engine::Fields<AudioService>& fields) {
  fields.Link("audioSource", &AudioService::audioSource);
  fields.Required("goodSwitch", &AudioService::goodSwitch);
  fields.Required("badSwitch", &AudioService::badSwitch);
  fields.Required("tuning", &AudioService::tuning);
}

}  // namespace tl
