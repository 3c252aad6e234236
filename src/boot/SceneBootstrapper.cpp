#include "boot/SceneBootstrapper.h"

#include "boot/GameServices.h"
#include "engine/GameObject.h"

namespace tl {

void SceneBootstrapper::InstallBindings(engine::Container& container,
                                        const std::string& sceneFile) {
  // The installer sits on the scene's root; the services are the scene's objects.
  engine::GameObject* scene = &gameObject();
  while (scene->parent()) scene = scene->parent();
  InstallGameServices(container, *scene, sceneFile);
}

}  // namespace tl
