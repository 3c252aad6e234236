/*
 * Makes a cloned environment's finish point to the clone's own object.
 */
#include "drag/DragEnvironment.h"

#include "engine/GameObject.h"

namespace tl {

void DragEnvironment::OnCloned(const engine::CloneMap& map) {
  if (finish) finish = &map.Map(&finish->gameObject())->transform();
}

}  // namespace tl
