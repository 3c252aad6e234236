#include "shared/UiTap.h"

#include <vector>

#include "engine/Check.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace tl {

UiTapTargets FindUiTapTargets(engine::World& world) {
  return {world.FindObjectOfType<engine::ui::EventSystem>(true),
          world.FindObjectOfType<engine::ui::GraphicRaycaster>(true)};
}

bool IsUiTap(engine::ui::EventSystem* eventSystem, engine::ui::GraphicRaycaster* graphicRaycaster) {
  TORQUE_CHECK(graphicRaycaster, "a scene that takes touches has a UI raycaster to test them");
  engine::ui::PointerEventData pointerEvent(eventSystem);
  const glm::vec3 position = engine::Input::mousePosition();
  pointerEvent.position = {position.x, position.y};
  std::vector<engine::ui::RaycastResult> results;
  graphicRaycaster->Raycast(pointerEvent, results);
  const int uiLayer = engine::Layers::NameToLayer("UI");
  // A key or pad press passes buttons and panels by; only a surface standing for the play area
  // (a tap-anywhere overlay) takes it as the UI's.
  const bool playArea = engine::Input::IsPlayAreaPress();
  for (const auto& hit : results) {
    if (hit.gameObject->layer() != uiLayer) continue;
    if (!playArea || engine::ui::EventSystem::TakesPlayAreaPresses(hit.gameObject)) return true;
  }
  return false;
}

}  // namespace tl
