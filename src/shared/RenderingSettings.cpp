/*
 * Copies a RenderState onto the scene's light and the engine's current render settings. The light
 * is looked up in the constructor and kept as a non-owning pointer; without one, fog and sky are
 * still applied.
 */
#include "shared/RenderingSettings.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Light.h"

namespace tl {

RenderingSettings::RenderingSettings() {
  if (engine::World* world = engine::World::Current()) {
    // The search goes by type alone, so which light it returns in a scene with several is not
    // decided here.
    _directionalLight = world->FindObjectOfType<engine::Light>();
  }
  if (!_directionalLight) engine::Debug::LogWarning("RenderingSettings: the scene has no light");
}

void RenderingSettings::ChangeRenderSettings(const RenderState& renderState) {
  if (_directionalLight) {
    _directionalLight->intensity = renderState.lightIntensity;
    _directionalLight->transform().SetLocalRotation(
        engine::Quaternion::Euler(renderState.lightRotation));
    _directionalLight->color = renderState.lightColor;
  }
  engine::RenderSettings& settings = engine::RenderSettings::Current();
  settings.fog = renderState.isFog;
  if (renderState.isFog) {
    settings.fogColor = renderState.fogColor;
    settings.fogMode = renderState.fogMode;
    settings.fogDensity = renderState.density;
  }
  settings.skybox = renderState.skyboxMaterial;
}

}  // namespace tl
