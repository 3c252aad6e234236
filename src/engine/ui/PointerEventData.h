// What the UI knows about the pointer for one event: where it is in screen pixels (origin
// bottom-left, as the engine reports it), where it went down, how far it moved this frame, and
// what the raycasts found under it now and at the press.
#pragma once

#include <glm/glm.hpp>

#include "engine/ui/RaycastResult.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class EventSystem;

class PointerEventData {
 public:
  explicit PointerEventData(const EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}

  const EventSystem* eventSystem() const { return eventSystem_; }

  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  glm::vec2 delta{0};
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that took the press (its down handler, or else its click handler).
  GameObject* pointerPress = nullptr;

 private:
  const EventSystem* eventSystem_;
};

}  // namespace engine::ui
