// platform/SceneRenderer — draws the 3D scene of a world with OpenGL ES 3.0.
// Supports:
//  [x] the main camera's field of view, near and far planes, on the world's left-handed axes
//  [x] every active, enabled MeshRenderer, lit by the first active Light plus ambient light
//  [x] fog on/off, colour, linear / exponential / exponential-squared, density, start and end
//  [x] the sky material's gradient (or the fog colour) behind everything, drawn last and only
//      on the rows no opaque floor hides (CoveredRows)
//  [x] the car body material's seven feature switches (see SceneShaders)
//  [x] skid marks, trails, soft blob shadows and particles, batched into one dynamic buffer
//  [ ] real-time shadow maps (blob shadows keep Mesa's software rasteriser fast)
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/CoveredRows.h"
#include "platform/GlProgram.h"
#include "platform/GpuMeshCache.h"
#include "platform/Viewport.h"

namespace engine {
class Camera;
class GameObject;
class Light;
class Material;
class MeshRenderer;
class ParticleSystem;
class Skidmarks;
class TrailRenderer;
class World;
}  // namespace engine

namespace platform {

class SceneRenderer {
 public:
  SceneRenderer() = default;
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool Init(bool gles, std::string* error);
  // Draws into the bound framebuffer of `width` x `height` pixels.
  void Draw(const engine::World& world, const Viewport& viewport);
  int drawCalls() const { return drawCalls_; }

 private:
  struct QuadVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 corner;
    glm::vec2 params;
  };

  void Collect(const engine::GameObject& object);
  void SetFrameUniforms(GlProgram& program, const glm::mat4& viewProjection, glm::vec3 eye);
  void SetLightUniforms(GlProgram& program);
  // The mesh program of the material's shading model, made current.
  GlProgram& UseMeshProgram(const engine::Material& material);
  void DrawSky(const glm::mat4& viewProjection, glm::vec3 eye, const Viewport& viewport);
  // Opaque meshes also tell coveredRows_ where their flat quads hide the sky.
  void DrawMesh(const engine::MeshRenderer& renderer, bool opaque);
  void SetMaterial(const engine::Material& material);
  void AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 color, bool soft,
               bool additive);
  void AddBlobShadow(const engine::MeshRenderer& renderer);
  void AddTrail(const engine::TrailRenderer& trail, glm::vec3 eye);
  void AddParticles(const engine::ParticleSystem& system, glm::vec3 right, glm::vec3 up);
  void FlushQuads();

  // Lit, car body and unlit, each compiled for its own model (see SceneShaders).
  GlProgram meshPrograms_[3];
  GlProgram* meshProgram_ = nullptr;  // the one in use
  GlProgram skyProgram_;
  GlProgram quadProgram_;
  GpuMeshCache meshes_;
  CoveredRows coveredRows_;
  GLuint skyVao_ = 0;
  GLuint quadVao_ = 0;
  GLuint quadBuffer_ = 0;
  size_t quadCapacity_ = 0;
  int drawCalls_ = 0;

  // Gathered each frame; the vectors keep their capacity between frames.
  const engine::Light* light_ = nullptr;
  std::vector<const engine::MeshRenderer*> opaque_;
  std::vector<const engine::MeshRenderer*> blended_;
  std::vector<const engine::Skidmarks*> skids_;
  std::vector<const engine::TrailRenderer*> trails_;
  std::vector<const engine::ParticleSystem*> particles_;
  std::vector<QuadVertex> quads_;
};

}  // namespace platform
