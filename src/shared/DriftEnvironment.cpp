/*
 * Fills a drift arena's look from the "renderState" object of its content node, handing
 * RenderState::Read the content loader it needs for the sky.
 */
#include "shared/DriftEnvironment.h"

#include "engine/Prefab.h"

namespace tl {

void DriftEnvironment::DescribeFields(engine::Fields<DriftEnvironment>& fields) {
  fields.Read(
      [](DriftEnvironment& e, const engine::ContentNode& node, engine::PrefabContext& context) {
        e.renderState = RenderState::Read(node.Object("renderState"), context.content());
      });
}

}  // namespace tl
