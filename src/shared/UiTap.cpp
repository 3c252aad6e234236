#include "shared/UiTap.h"

#include <vector>

#include "engine/Check.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace tl {

namespace {

engine::ui::PointerEventData PointerNow(engine::ui::EventSystem* eventSystem) {
  engine::ui::PointerEventData pointerEvent(eventSystem);
  const glm::vec3 position = engine::Input::mousePosition();
  pointerEvent.position = {position.x, position.y};
  return pointerEvent;
}

}  // namespace

UiTapTargets FindUiTapTargets(engine::World& world) {
  return {world.FindObjectOfType<engine::ui::EventSystem>(true),
          world.FindObjectOfType<engine::ui::GraphicRaycaster>(true)};
}

bool IsUiTap(engine::ui::EventSystem* eventSystem, engine::ui::GraphicRaycaster* graphicRaycaster) {
  TORQUE_CHECK(graphicRaycaster, "a scene that takes touches has a UI raycaster to test them");
  const engine::ui::PointerEventData pointerEvent = PointerNow(eventSystem);
  const int uiLayer = engine::Layers::NameToLayer("UI");
  // A key or pad press passes buttons and panels by; only a surface standing for the play area
  // (a tap-anywhere overlay) takes it as the UI's.
  const bool playArea = engine::Input::IsPlayAreaPress();
  std::vector<engine::ui::RaycastResult> results;
  if (eventSystem) {
    // An advertisement is shown on a canvas above the game's and takes every press while it is
    // open over the whole screen, a key's or a pad's too: the game under it is not playing. A
    // banner takes only touches.
    const engine::ui::Canvas* own = graphicRaycaster->canvas();
    const int ownOrder = own ? own->sortingOrder() : 0;
    eventSystem->RaycastAll(pointerEvent, results);
    for (const auto& hit : results) {
      if (hit.sortingOrder <= ownOrder || hit.gameObject->layer() != uiLayer) continue;
      if (!playArea || engine::ui::EventSystem::IsCover(hit)) return true;
    }
    results.clear();
  }
  graphicRaycaster->Raycast(pointerEvent, results);
  for (const auto& hit : results) {
    if (hit.gameObject->layer() != uiLayer) continue;
    if (!playArea || engine::ui::EventSystem::TakesPlayAreaPresses(hit.gameObject)) return true;
  }
  return false;
}

bool IsUnderCover(engine::ui::EventSystem* eventSystem) {
  if (!eventSystem) return false;
  std::vector<engine::ui::RaycastResult> results;
  eventSystem->RaycastAll(PointerNow(eventSystem), results);
  const int uiLayer = engine::Layers::NameToLayer("UI");
  for (const auto& hit : results) {
    if (hit.gameObject->layer() == uiLayer && engine::ui::EventSystem::IsCover(hit)) return true;
  }
  return false;
}

}  // namespace tl
