// A directional light: it shines along its object's forward axis with a colour and intensity.
// The renderer lights the scene with the first active light it finds.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class Light : public Behaviour<Light> {
 public:
  float intensity = 1;
  glm::vec4 color{1};

  // The direction light travels in world space.
  glm::vec3 direction() const;
};

}  // namespace engine
