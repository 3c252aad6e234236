// The scene-wide look the game sets per environment: ambient light, fog and the sky material.
// One set of values for the process (one scene is shown at a time), reached through Current().
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Material.h"

namespace engine {

enum class FogMode { kLinear = 1, kExponential = 2, kExponentialSquared = 3 };

class RenderSettings {
 public:
  glm::vec4 ambientLight{0.45f, 0.47f, 0.55f, 1};
  bool fog = false;
  glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1};
  FogMode fogMode = FogMode::kExponentialSquared;
  float fogDensity = 0.01f;
  // Linear fog starts and ends at these distances from the camera.
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  // A Sky material; none draws the fog colour (or a plain blue) behind everything.
  std::shared_ptr<Material> skybox;

  static RenderSettings& Current();
  // Back to the defaults above (between tests, or when a scene is replaced).
  static void Reset() { Current() = RenderSettings{}; }
};

}  // namespace engine
