// A drift arena: the template each league names for its home screen, carrying the arena's look.
#pragma once

#include "engine/Component.h"
#include "shared/RenderState.h"

namespace tl {

class DriftEnvironment : public engine::Behaviour<DriftEnvironment> {
 public:
  static void DescribeFields(engine::Fields<DriftEnvironment>& fields);
  RenderState renderState;
};

}  // namespace tl
