/*
 * Forwards play requests to the global mixer, scaled by the source's own volume, and drops them
 * while the component is inactive.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::Play() const { PlayOneShot(clip); }

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) const {
  if (!isActiveAndEnabled()) return;
  AudioMixer::Global().PlayOneShot(clipName, volume * volumeScale);
}

}  // namespace engine
