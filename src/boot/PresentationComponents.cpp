/*
 * Turns the JSON of the car visuals, camera rig and effects into component fields. Each reader
 * gets a component, its content node and a context that resolves names to objects in the same
 * prefab tree, while plain values are read straight from the node. Broken content fails at load
 * time with a message tied to the node, so the components can rely on the limits checked here. The
 * registration function at the end connects each type name to its reader.
 */
#include "boot/PresentationComponents.h"

#include <memory>
#include <string>
#include <utility>

#include "boot/ServiceBindings.h"
#include "camera/CameraEffect.h"
#include "camera/CameraFollow.h"
#include "camera/CameraStateChanger.h"
#include "car/CarEffectHolder.h"
#include "car/CarModelAnimator.h"
#include "car/Rotator.h"
#include "car/WheelSkid.h"
#include "drift/FXManager.h"
#include "engine/ContentLoader.h"
#include "engine/Prefab.h"
#include "engine/Resources.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace tl {

namespace {

using engine::ContentNode;
using engine::PrefabContext;
using Helpers::FxManagment::FxData;
using Helpers::FxManagment::FXManager;
using Helpers::FxManagment::FxSettings;

void ReadAnimator(CarModelAnimator& a, const ContentNode& n, PrefabContext& context) {
  context.Link(n, "frontRightWheel", a.frontRightWheel);
  context.Link(n, "frontLeftWheel", a.frontLeftWheel);
  context.Link(n, "frontRotatorLeft", a.frontRotatorLeft);
  context.Link(n, "frontRotatorRight", a.frontRotatorRight);
  context.Link(n, "backRotatorLeft", a.backRotatorLeft);
  context.Link(n, "backRotatorRight", a.backRotatorRight);
}

// The material check, the optional parts and the effects are handled separately, because only
// spoiler, airvent and neon may be left out.
void ReadEffectHolder(CarEffectHolder& e, const ContentNode& n, PrefabContext& context) {
  context.Link(n, "engineSound", e.engineSound);
  // Resolved with a callback rather than Link because the body needs a check of its own. The node
  // is captured by value so that the callback can still report on it after this reader has
  // returned; the component is captured by reference and must still exist then.
  context.ResolveComponent<engine::MeshRenderer>(
      n, "bodyMeshRenderer", [&e, n](engine::MeshRenderer& body) {
        // The tuning switches live on the body's material.
        if (!body.sharedMaterial) n.Fail("bodyMeshRenderer: the body has no material");
        e.bodyMeshRenderer = &body;
      });
  // A car without one of these parts omits the field, and the pointer then keeps its default. Code
  // that uses the three must allow for that.
  for (auto [field, slot] : {std::pair{"spoiler", &e.spoiler}, std::pair{"airvent", &e.airvent},
                             std::pair{"neon", &e.neon}}) {
    if (n.Has(field)) context.Link(n, field, *slot);
  }
  context.Link(n, "hoodDust", e.hoodDust);
  context.Link(n, "upgradeSparks", e.upgradeSparks);
  context.Link(n, "rightSmoke", e.rightSmoke);
  context.Link(n, "leftSmoke", e.leftSmoke);
  context.Link(n, "antiLag", e.antiLag);
  context.Link(n, "rightSkidMark", e.rightSkidMark);
  context.Link(n, "leftSkidMark", e.leftSkidMark);
}

// States are appended in file order, and that order carries meaning: the drift view comes first
// and the drag view second.
void ReadStateChanger(CameraStateChanger& c, const ContentNode& n, PrefabContext& context) {
  context.Link(n, "camera", c.camera);
  for (const ContentNode& state : n.Array("allCameraStates")) {
    // The ranges keep the projection valid. A perspective view needs an angle above 0 and below
    // 180 degrees, so 180 is rejected, and a near plane above zero, so the smallest accepted
    // distance is 0.001.
    c.allCameraStates.push_back({state.String("name", ""), state.Vec3("position"),
                                 state.Vec3("rotation"), state.FloatIn("fieldOfView", 1, 179),
                                 state.FloatIn("nearClippingPlanes", 0.001f, 1000)});
  }
  // One state is refused, two or more pass. The name is optional and takes no part in this check.
  if (c.allCameraStates.size() < 2) {
    n.Field("allCameraStates").Fail("expected the drift view and the drag view");
  }
}

void ReadFollow(CameraFollow& f, const ContentNode& n, PrefabContext& context) {
  context.Link(n, "lookAtTarget", f.lookAtTarget);
  context.Link(n, "target", f.target);
  if (n.Has("offset")) f.offset = n.Vec3("offset");
}

// Reads a separate settings file named by the node and returns it as shared, read-only data.
// Entries keep the file's order, which matters because each one stands for an FxEnum value.
std::shared_ptr<const FxSettings> ReadFxSettings(const ContentNode& n, PrefabContext& context) {
  const ContentNode file = context.content().Load(n.String("fxSettings"));
  auto settings = std::make_shared<FxSettings>();
  for (const ContentNode& entry : file.Array("fxDatas")) {
    const std::string path = entry.String("prefab");
    // The template is looked up at once rather than linked, since it is a resource and not an
    // object of this tree. Resources::Use must therefore have been called before an FXManager is
    // read.
    const engine::GameObject* prefab = engine::Resources::Load(path);
    if (!prefab) entry.Fail("prefab: no resource \"" + path + "\"");
    const auto* particles = prefab->GetComponent<engine::ParticleSystem>();
    if (!particles) entry.Fail("prefab: \"" + path + "\" has no ParticleSystem");
    // Stores a pointer to the template's own particle system, not a copy, so the template has to
    // outlive these settings.
    settings->fxDatas.push_back(FxData{particles, entry.IntIn("pooledByDefaultCount", 0, 1000)});
  }
  return settings;
}

}  // namespace

// The three camera components are both bound as services and registered as content types: the
// scene creates them from content, and the container then hands them to others. The remaining
// types are only registered.
void RegisterPresentationComponents(engine::ComponentRegistry& registry) {
  ServiceBindings& services = ServiceBindings::Global();
  services.SceneObject<CameraStateChanger>("CameraStateChanger");
  services.SceneObject<CameraFollow>("CameraFollow");
  services.SceneObject<CameraEffect>("CameraEffect");

  registry.Register<CarModelAnimator>("CarModelAnimator", &ReadAnimator);
  registry.Register<Rotator>("Rotator", [](Rotator& r, const ContentNode& n, PrefabContext&) {
    r.speedModifier = n.Float("speedModifier", 0);
  });
  registry.Register<CarEffectHolder>("CarEffectHolder", &ReadEffectHolder);
  registry.RegisterWithoutFields<WheelSkid>("WheelSkid");
  registry.Register<CameraStateChanger>("CameraStateChanger", &ReadStateChanger);
  registry.Register<CameraFollow>("CameraFollow", &ReadFollow);
  registry.Register<CameraEffect>(
      "CameraEffect", [](CameraEffect& e, const ContentNode& n, PrefabContext& context) {
        context.Link(n, "mainCamera", e.mainCamera);
      });
  registry.Register<FXManager>("FXManager",
                               [](FXManager& m, const ContentNode& n, PrefabContext& context) {
                                 m.SetFxSettings(ReadFxSettings(n, context));
                               });
}

}  // namespace tl
