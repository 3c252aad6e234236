#include "boot/GameComponents.h"

#include "boot/FpsLimiter.h"
#include "boot/PlayerInputService.h"
#include "boot/Preloader.h"
#include "boot/SceneBootstrapper.h"
#include "boot/ServiceBindings.h"
#include "boot/UiComponents.h"
#include "drag/CarInfo.h"
#include "drag/CarModel.h"
#include "drag/DragDriveComponents.h"
#include "drag/RaceComponents.h"
#include "drift/DriftComponents.h"
#include "drift/PresentationComponents.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
#include "screens/ScreenWidgetComponents.h"

namespace tl {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  ServiceBindings& services = ServiceBindings::Global();
  services.ContainerMade<PlayerInputService>("PlayerInputService");
  RegisterUiComponents(registry);
  engine::RegisterRenderComponents(registry);
  engine::RegisterAudioComponents(registry);
  RegisterPresentationComponents(registry);
  RegisterScreenWidgetComponents(registry);
  RegisterDriftComponents(registry, services);
  RegisterDragDriveComponents(registry, services);
  RegisterRaceComponents(registry, services);

  registry.RegisterWithoutFields<SceneBootstrapper>("SceneBootstrapper");
  registry.RegisterWithoutFields<FpsLimiter>("FpsLimiter");
  registry.Register<MyNamespace::Preloader>("Preloader", &MyNamespace::Preloader::Read);
  registry.Register<CarInfo>("CarInfo", &CarInfo::Read);
  registry.Register<CarModel>("CarModel", &CarModel::Read);
}

}  // namespace tl
