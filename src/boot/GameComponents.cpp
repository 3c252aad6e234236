#include "boot/GameComponents.h"

#include "boot/DragDriveComponents.h"
#include "boot/DriftComponents.h"
#include "boot/FpsLimiter.h"
#include "boot/Preloader.h"
#include "boot/PresentationComponents.h"
#include "boot/RaceComponents.h"
#include "boot/SceneBootstrapper.h"
#include "boot/ScreenWidgetComponents.h"
#include "boot/ServiceBindings.h"
#include "boot/UiComponents.h"
#include "car/CarInfo.h"
#include "car/CarModel.h"
#include "engine/Prefab.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/RenderComponents.h"
#include "shared/PlayerInputService.h"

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
