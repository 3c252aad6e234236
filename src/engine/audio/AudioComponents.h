// Registers the audio components under the type names content uses, with their JSON fields:
//   "EngineSound"  masterVolume (0..1), rpm
//   "AudioSource"  clip (a sound name from content/sounds), volume (0..1)
#pragma once

namespace engine {

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
