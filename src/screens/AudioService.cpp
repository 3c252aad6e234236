/*
 * Reads the saved sound flag on creation and passes clip names to the linked audio source, which
 * must be set before a clip is played.
 */
#include "screens/AudioService.h"

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioSource.h"

namespace tl {

// A stored value other than 1 reads as off.
void AudioService::Awake() { _isMusicOn = engine::PlayerPrefs::GetInt(kAudioStateKey, 1) == 1; }

void AudioService::PlayGoodSwitchClip() { audioSource->PlayOneShot(goodSwitch); }

void AudioService::PlayBadSwitchClip() { audioSource->PlayOneShot(badSwitch); }

void AudioService::DescribeFields(engine::Fields<AudioService>& fields) {
  fields.Link("audioSource", &AudioService::audioSource);
  fields.Required("goodSwitch", &AudioService::goodSwitch);
  fields.Required("badSwitch", &AudioService::badSwitch);
}

}  // namespace tl
