#include "screens/AudioService.h"

#include "engine/PlayerPrefs.h"
#include "engine/audio/AudioSource.h"

namespace tl {

void AudioService::Awake() { _isMusicOn = engine::PlayerPrefs::GetInt(kAudioStateKey, 1) == 1; }

void AudioService::PlayGoodSwitchClip() { audioSource->PlayOneShot(goodSwitch); }

void AudioService::PlayBadSwitchClip() { audioSource->PlayOneShot(badSwitch); }

}  // namespace tl
