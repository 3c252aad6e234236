/*
 * Binds a drag strip's authored content to its members: "finish" is linked to a transform, while
 * the look is parsed from "renderState", with the context's content loader for its sky material.
 */
#include "shared/DragEnvironment.h"

#include "engine/GameObject.h"
#include "engine/Prefab.h"

namespace tl {

void DragEnvironment::DescribeFields(engine::Fields<DragEnvironment>& fields) {
  fields.Link("finish", &DragEnvironment::finish);
  fields.Read(
      [](DragEnvironment& e, const engine::ContentNode& node, engine::PrefabContext& context) {
        e.renderState = RenderState::Read(node.Object("renderState"), context.content());
      });
}

}  // namespace tl
