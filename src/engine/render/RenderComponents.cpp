/*
 * Connects content to the render components: for each type name it registers a reader that copies
 * JSON fields into a component. The readers mostly pass the component's current value as the
 * fallback, so an absent field keeps the default set in the class. Bounds are given here, next to
 * the field names, and apply only to values that content supplies.
 */
#include "engine/render/RenderComponents.h"

#include "engine/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skidmarks.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

// Accepts one number or a pair: 3 becomes {3, 3}, so each particle draws exactly 3, while [2, 5]
// becomes {2, 5}. An absent field returns the fallback.
ParticleSystem::Range RangeOf(const ContentNode& node, const char* field,
                              ParticleSystem::Range fallback) {
  if (!node.Has(field)) return fallback;
  const ContentNode value = node.Field(field);
  if (!value.IsArray()) {
    const float v = value.AsFloat();
    return {v, v};
  }
  const auto pair = value.AsFloats();
  // The size is tested first, so a short array is never indexed by the comparison.
  if (pair.size() != 2 || pair[0] > pair[1]) value.Fail("expected a number or [min, max]");
  return {pair[0], pair[1]};
}

void ReadParticles(ParticleSystem& p, const ContentNode& n) {
  p.duration = n.Float("duration", p.duration);
  p.looping = n.Bool("looping", p.looping);
  p.playOnAwake = n.Bool("playOnAwake", p.playOnAwake);
  p.startLifetime = RangeOf(n, "lifetime", p.startLifetime);
  p.startSpeed = RangeOf(n, "speed", p.startSpeed);
  p.startSize = RangeOf(n, "size", p.startSize);
  if (n.Has("startColor")) p.startColor = n.Color("startColor");
  if (n.Has("endColor")) p.endColor = n.Color("endColor");
  p.endSizeMultiplier = n.Float("endSize", p.endSizeMultiplier);
  p.gravityModifier = n.Float("gravity", p.gravityModifier);
  // Has is asked first because FloatIn and IntIn take bounds where Float takes a fallback.
  p.drag = n.Has("drag") ? n.FloatIn("drag", 0, 100) : p.drag;
  p.rateOverTime = n.Has("rate") ? n.FloatIn("rate", 0, 10000) : p.rateOverTime;
  // The burst is not checked against "max"; Emit cuts it to the room left. A burst of 200 with a
  // max of 64 starts 64 particles from an empty buffer.
  p.burstCount = n.Has("burst") ? n.IntIn("burst", 0, 10000) : p.burstCount;
  p.maxParticles = n.Has("max") ? n.IntIn("max", 1, 10000) : p.maxParticles;
  // An absent shape means cone, whatever the component held before.
  const std::string shape = n.String("shape", "cone");
  if (shape == "cone")
    p.shape = ParticleSystem::Shape::kCone;
  else if (shape == "sphere")
    p.shape = ParticleSystem::Shape::kSphere;
  else
    n.Field("shape").Fail("expected cone or sphere, got \"" + shape + "\"");
  // The upper bound matches the clamp in ParticleSystem::Emit, where the tangent would run away
  // towards 90 degrees.
  p.shapeAngle = n.Has("angle") ? n.FloatIn("angle", 0, 89) : p.shapeAngle;
  p.shapeRadius = n.Has("radius") ? n.FloatIn("radius", 0, 1000) : p.shapeRadius;
  p.additive = n.Bool("additive", p.additive);
  // The seed passes through a signed int, so -1 becomes 4294967295. A seed of 0 makes Random01
  // start from its built-in value.
  p.randomSeed = static_cast<std::uint32_t>(n.Int("seed", static_cast<int>(p.randomSeed)));
}

}  // namespace

void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<MeshRenderer>(
      "MeshRenderer", [](MeshRenderer& r, const ContentNode& n, PrefabContext& ctx) {
        // Mesh and material are read without a Has test or a fallback, unlike the optional fields
        // below. Only this reader needs the context, to reach the content loader.
        r.mesh = MeshLibrary::Read(ctx.content(), n.Field("mesh"));
        r.sharedMaterial = MaterialLibrary::Read(ctx.content(), n.Field("material"));
        r.castsBlobShadow = n.Bool("shadow", false);
        r.SetEnabled(n.Bool("enabled", true));
      });
  registry.Register<Camera>("Camera", [](Camera& c, const ContentNode& n, PrefabContext&) {
    c.fieldOfView = n.Has("fieldOfView") ? n.FloatIn("fieldOfView", 1, 179) : c.fieldOfView;
    // A perspective projection needs a near distance above zero, hence the small positive lower
    // bound.
    c.nearClipPlane = n.Has("near") ? n.FloatIn("near", 0.001f, 1000) : c.nearClipPlane;
    c.farClipPlane = n.Has("far") ? n.FloatIn("far", 0.01f, 100000) : c.farClipPlane;
    c.isMain = n.Bool("main", c.isMain);
  });
  registry.Register<Light>("Light", [](Light& l, const ContentNode& n, PrefabContext&) {
    l.intensity = n.Has("intensity") ? n.FloatIn("intensity", 0, 100) : l.intensity;
    if (n.Has("color")) l.color = n.Color("color");
  });
  registry.Register<ParticleSystem>("ParticleSystem", [](ParticleSystem& p, const ContentNode& n,
                                                         PrefabContext&) { ReadParticles(p, n); });
  registry.Register<TrailRenderer>(
      "TrailRenderer", [](TrailRenderer& t, const ContentNode& n, PrefabContext&) {
        // Zero is allowed and turns the trail off, since TrailRenderer::Advance then records
        // nothing.
        t.time = n.Has("time") ? n.FloatIn("time", 0, 1000) : t.time;
        t.startWidth = n.Float("startWidth", t.startWidth);
        t.endWidth = n.Float("endWidth", t.endWidth);
        if (n.Has("startColor")) t.startColor = n.Color("startColor");
        if (n.Has("endColor")) t.endColor = n.Color("endColor");
        t.emitting = n.Bool("emitting", t.emitting);
        t.flat = n.Bool("flat", t.flat);
        // Spacing also sets how much path the 96 points can cover: at 0.15, a full ring spans at
        // least 95 gaps, or 14.25 units.
        t.minVertexDistance = n.Float("minVertexDistance", t.minVertexDistance);
      });
  registry.Register<Skidmarks>("Skidmarks", [](Skidmarks& s, const ContentNode& n, PrefabContext&) {
    s.markWidth = n.Has("width") ? n.FloatIn("width", 0.01f, 10) : s.markWidth;
    // WriteQuad bakes the colour into the vertices, so it affects only marks laid after it is set.
    if (n.Has("color")) s.color = n.Color("color");
  });
}

}  // namespace engine
