// A drag strip: one of the templates a league draws its races from, with its look and the
// transform that marks the finish line.
#pragma once

#include "engine/Component.h"
#include "shared/RenderState.h"

namespace engine {
class Transform;
}

namespace tl {

class DragEnvironment : public engine::Behaviour<DragEnvironment> {
 public:
  static void DescribeFields(engine::Fields<DragEnvironment>& fields);
  RenderState renderState;
  engine::Transform* finish = nullptr;
};

}  // namespace tl
