/*
 * Builds a RenderState from a content node, turning the fog mode's text into the engine's enum and
 * loading the sky material when one is named.
 */
#include "shared/RenderState.h"

#include "engine/ContentLoader.h"
#include "engine/ContentNode.h"
#include "engine/render/MaterialLibrary.h"

namespace tl {

namespace {

engine::FogMode ReadFogMode(const engine::ContentNode& node) {
  const std::string mode = node.String("fogMode");
  if (mode == "Linear") return engine::FogMode::kLinear;
  if (mode == "Exponential") return engine::FogMode::kExponential;
  if (mode == "ExponentialSquared") return engine::FogMode::kExponentialSquared;
  // Matching is exact, so "linear" in lower case ends here. Nothing is returned after this call,
  // so the function relies on Fail not returning.
  node.Field("fogMode").Fail("\"" + mode + "\" is not Linear, Exponential or ExponentialSquared");
}

}  // namespace

RenderState RenderState::Read(const engine::ContentNode& node, engine::ContentLoader& content) {
  RenderState state;
  state.lightIntensity = node.Float("lightIntensity");
  state.lightRotation = node.Vec3("lightRotation");
  state.lightColor = node.Color("lightColor");
  state.isFog = node.Bool("isFog");
  state.fogColor = node.Color("fogColor");
  state.fogMode = ReadFogMode(node);
  state.density = node.FloatIn("density", 0, 1);
  // An absent sky leaves the pointer null, which RenderingSettings later passes on as no sky.
  if (node.Has("skyboxMaterial")) {
    state.skyboxMaterial = engine::MaterialLibrary::Read(content, node.Field("skyboxMaterial"));
  }
  return state;
}

}  // namespace tl
