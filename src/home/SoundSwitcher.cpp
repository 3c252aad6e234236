/*
 * Both entry points read the stored setting from the audio service, as it is or inverted, and hand
 * it to Apply, which moves the knob and writes the setting back before applying it.
 */
#include "home/SoundSwitcher.h"

#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "shared/AudioService.h"

namespace tl {

void SoundSwitcher::LoadCurrentState() { Apply(audioService->IsMusicOn()); }

void SoundSwitcher::ChangeState() { Apply(!audioService->IsMusicOn()); }

void SoundSwitcher::Apply(bool isOn) {
  _knob.SlideTo(*image, isOn);
  audioService->SetAudioState(isOn ? 1 : 0);
  audioService->SetMusicOn(isOn);
  audioService->ChangeMusicState();
}

void SoundSwitcher::DescribeFields(engine::Fields<SoundSwitcher>& fields) {
  fields.Link("audioService", &SoundSwitcher::audioService);
  fields.Link("image", &SoundSwitcher::image);
}

}  // namespace tl
