/*
 * Keeps one compile-time list of the game scene's services and derives three start-up steps from
 * it: registering their content types, binding them into a container, and checking the injection
 * afterwards. Because all three functions go through the same GameServices alias, the steps cannot
 * disagree about which services exist or in what order they come. The alias sits in an unnamed
 * namespace, so callers see only the three plain functions and need none of the service headers.
 */
#include "boot/GameServices.h"

#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drift/CircularMovement.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "economy/CarUpgradeService.h"
#include "economy/IncomeReward.h"
#include "economy/IncomeUpgrade.h"
#include "economy/LeagueControlService.h"
#include "economy/LevelPanelSwitcher.h"
#include "economy/ModelLoader.h"
#include "economy/NitroHandler.h"
#include "economy/PowerUpgrade.h"
#include "economy/SdkEventHandler.h"
#include "economy/SpeedReward.h"
#include "economy/TireReward.h"
#include "economy/TireUpgrade.h"
#include "engine/Composition.h"
#include "home/CarTuningService.h"
#include "home/EndRaceScreen.h"
#include "home/EnemyCarUpgradeService.h"
#include "home/TuningUpgrades.h"
#include "home/TutorialControlService.h"
#include "home/UiController.h"
#include "shared/AudioService.h"
#include "shared/LoadingScreenService.h"
#include "shared/PlayerInputService.h"
#include "shared/RenderingSettings.h"
#include "shared/SpeedUnitService.h"

namespace tl {

namespace {

using engine::InScene;
using engine::Made;

// The composition order: a new service is one line here.
using GameServices = engine::Composition<  //
    InScene<CarTuningService>,             //
    InScene<HoodTuningUpgrade>,            //
    InScene<BumpersTuningUpgrade>,         //
    InScene<BaseColorTuningUpgrade>,       //
    InScene<WindowTuningUpgrade>,          //
    InScene<AirventTuningUpgrade>,         //
    InScene<SpoilerTuningUpgrade>,         //
    InScene<TiresTuningUpgrade>,           //
    InScene<NeonTuningUpgrade>,            //
    InScene<SponsorTuningUpgrade>,         //
    InScene<LoadingScreenService>,         //
    InScene<SpeedUnitService>,             //
    InScene<EndRaceScreen>,                //
    InScene<UiController>,                 //
    InScene<CarStatsUI>,                   //
    InScene<LevelPanelSwitcher>,           //
    InScene<NitroHandler>,                 //
    InScene<DriftRaceController>,          //
    InScene<DriftCarController>,           //
    InScene<CircularMovement>,             //
    InScene<EngineLimiter>,                //
    InScene<DriftReward>,                  //
    Made<EnemyCarUpgradeService>,          //
    InScene<DragRaceController>,           //
    InScene<DragCarMovement>,              //
    InScene<AiDragMovement>,               //
    InScene<CarUpgradeService>,            //
    InScene<IncomeUpgrade>,                //
    InScene<PowerUpgrade>,                 //
    InScene<TireUpgrade>,                  //
    InScene<LeagueControlService>,         //
    Made<PlayerInputService>,              //
    Made<ModelLoader>,                     //
    InScene<IncomeReward>,                 //
    InScene<SpeedReward>,                  //
    InScene<TireReward>,                   //
    Made<RenderingSettings>,               //
    InScene<CameraStateChanger>,           //
    InScene<CameraFollow>,                 //
    InScene<CameraEffect>,                 //
    InScene<TutorialControlService>,       //
    InScene<AudioService>,                 //
    Made<SdkEventHandler>>;

}  // namespace

// Needs neither a scene nor a container, only the type list, so it can run before any scene
// exists. RegisterGameComponents calls it along with the other component groups.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  GameServices::RegisterComponents(registry);
}

// Comes after the scene's objects exist, since InScene entries are looked up among them, and
// before injection, which works on what is bound here. Moving a line in the list above therefore
// changes both the binding and the injection order.
void InstallGameServices(engine::Container& container, engine::GameObject& scene,
                         const std::string& sceneFile) {
  // The scene file's name goes along so that an error can point at the content to correct.
  GameServices::Install(container, scene, sceneFile);
}

// Meaningful only once the container has injected; straight after InstallGameServices the services
// are bound but have not yet received their collaborators. The container is taken as const, so
// this step adds no bindings.
void CheckGameServicesInjected(const engine::Container& container) {
  GameServices::CheckInjected(container);
}

}  // namespace tl
