// A scene built from the shipped kits for render tests and benchmarks: the sun, the main camera,
// the skid-mark service, an environment (drift arena or drag strip) with its lighting applied,
// and a car. The environment's "renderState" block is applied the way the game applies it.
#pragma once

#include <string>

#include "engine/Content.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "engine/audio/AudioComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderSettings.h"

namespace demo {

class DemoScene {
 public:
  explicit DemoScene(const std::string& environment = "kits/arenas/drift_arena.json",
                     const std::string& car = "kits/cars/street_car.json")
      : content_(TORQUE_CONTENT_DIR), loader_(content_, registry_) {
    engine::RegisterRenderComponents(registry_);
    engine::RegisterAudioComponents(registry_);
    world.MakeCurrent();
    engine::RenderSettings::Reset();
    sun = &loader_.LoadInto(world, "kits/scene/sun.json");
    cameraObject = &loader_.LoadInto(world, "kits/scene/camera.json");
    loader_.LoadInto(world, "kits/scene/skidmarks.json");
    this->environment = &loader_.LoadInto(world, environment);
    ApplyRenderState(content_.Load(environment).Object("renderState"));
    if (!car.empty()) {
      // Where the drift camera sees the circling car: in front of the centre, side on.
      this->car = &loader_.LoadInto(world, car);
      this->car->transform().SetLocalPosition(kCarPosition);
      this->car->transform().SetLocalEulerAngles({0, 90, 0});
    }
    camera = cameraObject->GetComponent<engine::Camera>();
  }

  static constexpr glm::vec3 kCarPosition{0, 0, -13};

  engine::ContentLoader& content() { return content_; }

  engine::World world;
  engine::GameObject* sun = nullptr;
  engine::GameObject* cameraObject = nullptr;
  engine::GameObject* environment = nullptr;
  engine::GameObject* car = nullptr;
  engine::Camera* camera = nullptr;

 private:
  void ApplyRenderState(const engine::ContentNode& state) {
    auto* light = sun->GetComponent<engine::Light>();
    light->intensity = state.Float("lightIntensity");
    sun->transform().SetLocalEulerAngles(state.Vec3("lightRotation"));
    light->color = state.Color("lightColor");
    auto& settings = engine::RenderSettings::Current();
    settings.fog = state.Bool("isFog");
    if (settings.fog) {
      settings.fogColor = state.Color("fogColor");
      const std::string mode = state.String("fogMode");
      settings.fogMode = mode == "Linear"        ? engine::FogMode::kLinear
                         : mode == "Exponential" ? engine::FogMode::kExponential
                                                 : engine::FogMode::kExponentialSquared;
      settings.fogDensity = state.Float("density");
    }
    settings.skybox = engine::MaterialLibrary::Read(content_, state.Field("skyboxMaterial"));
  }

  engine::ContentLoader content_;
  engine::ComponentRegistry registry_;
  engine::PrefabLoader loader_;
};

}  // namespace demo
