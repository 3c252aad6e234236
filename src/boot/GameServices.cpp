/*
 * Holds one compile-time list of the game scene's services and derives three steps from it:
 * registering their content types, binding them into a container, and checking the injection.
 * InScene marks a service that is a component authored in the scene; Made marks one the container
 * creates itself. Because all three steps read the same list, a service cannot be bound here and
 * forgotten by the check. The steps run in that order: registration at start-up before content is
 * read, binding once the scene's objects exist, and the check after the container has injected.
 */
#include "boot/GameServices.h"

#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drag/EnemyCarUpgradeService.h"
#include "drag/ModelLoader.h"
#include "drift/CircularMovement.h"
#include "drift/DriftCarController.h"
#include "drift/DriftRaceController.h"
#include "drift/DriftReward.h"
#include "drift/EngineLimiter.h"
#include "engine/Composition.h"
#include "progression/CarTuningService.h"
#include "progression/CarUpgradeService.h"
#include "progression/EndRaceScreen.h"
#include "progression/IncomeReward.h"
#include "progression/IncomeUpgrade.h"
#include "progression/LeagueControlService.h"
#include "progression/LevelPanelSwitcher.h"
#include "progression/NitroHandler.h"
#include "progression/PowerUpgrade.h"
#include "progression/SdkEventHandler.h"
#include "progression/SpeedReward.h"
#include "progression/TireReward.h"
#include "progression/TireUpgrade.h"
#include "progression/TuningUpgrades.h"
#include "progression/UiController.h"
#include "screens/AudioService.h"
#include "screens/LoadingScreenService.h"
#include "screens/SpeedUnitService.h"
#include "screens/TutorialControlService.h"
#include "shared/PlayerInputService.h"
#include "shared/RenderingSettings.h"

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

// Concerns the InScene entries, since those are the ones content names. It has to run before the
// scene file is loaded, and RegisterGameComponents calls it for that reason.
void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  GameServices::RegisterComponents(registry);
}

// The scene must already be loaded, because the InScene entries are looked up among its objects.
// The file name serves the error message only. Binding follows the list from top to bottom, and
// injection uses the same order, so moving an entry changes when its service receives its
// collaborators relative to the others.
void InstallGameServices(engine::Container& container, engine::GameObject& scene,
                         const std::string& sceneFile) {
  GameServices::Install(container, scene, sceneFile);
}

// Game calls this between InjectAll and EndLoading, so a service left without its collaborators is
// caught before any scene object runs its creation-time code.
void CheckGameServicesInjected(const engine::Container& container) {
  GameServices::CheckInjected(container);
}

}  // namespace tl
