#include "boot/SceneBootstrapper.h"

#include "boot/ServiceBindings.h"
#include "engine/GameObject.h"

namespace tl {

void SceneBootstrapper::InstallBindings(engine::Container& container) {
  // The installer sits on the scene's root; the services are the scene's objects.
  engine::GameObject* scene = &gameObject();
  while (scene->parent()) scene = scene->parent();
  ServiceBindings::Global().Install(container, *scene);
}

}  // namespace tl
