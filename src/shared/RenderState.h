// The look of one environment: its main light, fog and sky. A value record authored on each
// drift arena and drag strip and applied by RenderingSettings when the environment is shown.
#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"

namespace engine {
class ContentLoader;
class ContentNode;
}  // namespace engine

namespace tl {

struct RenderState {
  float lightIntensity = 1;
  glm::vec3 lightRotation{0};  // Euler degrees
  glm::vec4 lightColor{1};
  bool isFog = false;
  glm::vec4 fogColor{1};
  engine::FogMode fogMode = engine::FogMode::kLinear;
  float density = 0;
  std::shared_ptr<engine::Material> skyboxMaterial;

  // Reads { "lightIntensity", "lightRotation", "lightColor", "isFog", "fogColor", "fogMode"
  // ("Linear" | "Exponential" | "ExponentialSquared"), "density", "skyboxMaterial" (a material
  // file or object; may be absent) }. Every field but the sky is required.
  static RenderState Read(const engine::ContentNode& node, engine::ContentLoader& content);
};

}  // namespace tl
