// One UI graphic found under the pointer by a raycaster.
#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  // The graphic's place in its canvas's drawing order (higher is drawn later, on top).
  int depth = 0;
  int sortingOrder = 0;

  bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine::ui
