/*
 * Ties each audio component's type name to a function that copies JSON fields onto a component, so
 * content can configure it by name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/EngineSound.h"

namespace engine {

void RegisterAudioComponents(ComponentRegistry& registry) {
  registry.Register<EngineSound>("EngineSound",
                                 [](EngineSound& e, const ContentNode& n, PrefabContext&) {
                                   // Volume and rpm are assigned just when the node has them;
                                   // otherwise the component keeps the value it already holds,
                                   // such as the class default of 900 rpm.
                                   if (n.Has("masterVolume")) {
                                     e.masterVolume = n.FloatIn("masterVolume", 0, 1);
                                   }
                                   if (n.Has("rpm")) e.rpm = n.FloatIn("rpm", 0, 20000);
                                 });
  registry.Register<AudioSource>("AudioSource",
                                 [](AudioSource& s, const ContentNode& n, PrefabContext&) {
                                   s.clip = n.String("clip", "");
                                   if (n.Has("volume")) s.volume = n.FloatIn("volume", 0, 1);
                                 });
}

}  // namespace engine
