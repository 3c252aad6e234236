#include "boot/GameComponents.h"

#include "boot/FpsLimiter.h"
#include "boot/PlayerInputService.h"
#include "boot/SceneBootstrapper.h"
#include "boot/ServiceBindings.h"
#include "drag/CarInfo.h"
#include "drag/CarModel.h"
#include "engine/Prefab.h"

namespace tl {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  ServiceBindings& services = ServiceBindings::Global();
  services.ContainerMade<PlayerInputService>("PlayerInputService");

  registry.Register<SceneBootstrapper>(
      "SceneBootstrapper",
      [](SceneBootstrapper&, const engine::ContentNode&, engine::PrefabContext&) {});
  registry.Register<FpsLimiter>("FpsLimiter",
                                [](FpsLimiter&, const engine::ContentNode&, engine::PrefabContext&) {});
  registry.Register<CarInfo>("CarInfo", &CarInfo::Read);
  registry.Register<CarModel>("CarModel", &CarModel::Read);
}

}  // namespace tl
