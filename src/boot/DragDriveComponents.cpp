/*
 * Ties the drag race's classes to the names used for them in two separate tables. The component
 * registry gets the two movement classes and the nitro handler, the last with a reader that fills
 * its widget references from a content node. The service bindings then get those same three, plus
 * the opponent's upgrade and the tutorial service.
 */
#include "boot/DragDriveComponents.h"

#include "boot/ServiceBindings.h"
#include "camera/CameraEffect.h"
#include "drag/AiDragMovement.h"
#include "drag/CarStatsUI.h"
#include "drag/DragCarMovement.h"
#include "drag/DragRaceController.h"
#include "drag/EnemyCarUpgradeService.h"
#include "drift/DriftRaceController.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/LeagueControlService.h"
#include "progression/NitroHandler.h"
#include "progression/PowerUpgrade.h"
#include "progression/UiController.h"
#include "screens/AudioService.h"
#include "screens/TutorialControlService.h"
#include "shared/PlayerInputService.h"

namespace tl {

void RegisterDragDriveComponents(engine::ComponentRegistry& registry, ServiceBindings& services) {
  registry.RegisterWithoutFields<DragCarMovement>("DragCarMovement");
  registry.RegisterWithoutFields<AiDragMovement>("AiDragMovement");
  // The nitro handler needs a reader because its button and count text are other components that
  // the node refers to; the movement classes take nothing from theirs.
  registry.Register<NitroHandler>(
      "NitroHandler",
      [](NitroHandler& nitro, const engine::ContentNode& node, engine::PrefabContext& context) {
        context.ResolveComponent<engine::ui::Button>(
            node, "nitroButton", [&nitro](engine::ui::Button& b) { nitro.nitroButton = &b; });
        context.ResolveComponent<engine::ui::Text>(
            node, "nitroCountText", [&nitro](engine::ui::Text& t) { nitro.nitroCountText = &t; });
      });

  services.SceneObject<NitroHandler>("NitroHandler");
  // Bound as container-made rather than as a scene object, and accordingly given no component
  // registration above.
  services.ContainerMade<EnemyCarUpgradeService>("EnemyCarUpgradeService");
  services.SceneObject<DragCarMovement>("DragCarMovement");
  services.SceneObject<AiDragMovement>("AiDragMovement");
  services.SceneObject<TutorialControlService>("TutorialControlService");
}

}  // namespace tl
