// platform/SceneRenderer — draws the 3D scene of a world with OpenGL ES 3.0.
// Supports:
//  [x] the main camera's field of view, near and far planes, on the world's left-handed axes
//  [x] every active, enabled MeshRenderer, lit by the first active Light plus ambient light
//  [x] fog on/off, colour, linear / exponential / exponential-squared, density, start and end
//  [x] the sky material's gradient (or the fog colour) behind everything, drawn last and only
//      on the rows no opaque floor hides (CoveredRows)
//  [x] the car body material's seven feature switches (see SceneShaders)
//  [x] skid marks, trails, soft blob shadows and particles, batched into one dynamic buffer
//  [x] gathered once a frame (Prepare, which reports every thing drawn to a FrameDamage) and
//      drawn over any number of scissor rectangles (Draw), each drawn exactly as in a whole frame
//  [ ] real-time shadow maps (blob shadows keep Mesa's software rasteriser fast)
#pragma once

#include <epoxy/gl.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/CoveredRows.h"
#include "platform/FrameDamage.h"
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
  // Gathers the world's scene for a frame of the viewport's size and reports to `damage` what
  // the frame depends on and every thing it draws.
  void Prepare(const engine::World& world, const Viewport& viewport, FrameDamage& damage);
  // Clears the part `area` (pixels of the viewport) of the bound framebuffer and draws the
  // prepared scene into it.
  void Draw(const Viewport& viewport, const FrameDamage::Rect& area);
  int drawCalls() const { return drawCalls_; }

 private:
  // What every pixel of the frame depends on, as the shaders take it.
  struct FrameValues {
    glm::mat4 viewProjection{1};
    glm::vec3 eye{0};
    glm::vec3 fogColor{0};
    glm::vec3 fogParams{0};  // density, start, end
    glm::vec3 lightDirection{0, -1, 0};
    glm::vec3 lightColor{0};
    glm::vec3 ambient{0};
    glm::vec3 skyTop{0};
    glm::vec3 skyHorizon{0};
    glm::vec3 skyBottom{0};
    glm::vec3 sunDirection{0, 1, 0};
    glm::ivec2 size{0};
    int fogMode = 0;
    int hasCamera = 0;
  };
  // A material as the mesh shaders take it.
  struct MaterialValues {
    glm::vec4 color{1};
    glm::vec3 emission{0};
    glm::vec4 bodyA{0};  // hood, bumper, base, windows
    glm::vec3 bodyB{0};  // rim, sponsor windows, sponsors full
    glm::vec3 paintAlt{0};
    glm::vec3 stripe{0};
    glm::vec3 bumperColor{0};
    glm::vec3 rimColor{0};
    glm::vec3 accent{0};
    int model = 0;  // index of meshPrograms_
    int body = 0;
  };
  // A mesh as it is drawn this frame.
  struct MeshDraw {
    const GpuMeshCache::Entry* entry;
    glm::mat4 model;
    glm::mat3 normalMatrix;
    MaterialValues material;
    GLenum blendTo;  // the destination factor when blended
    bool mirrored;
    // The pixels it can touch: a pass over an area outside them skips it.
    FrameDamage::Rect bounds;
  };
  struct QuadVertex {
    glm::vec3 position;
    glm::vec4 color;
    glm::vec2 corner;
    glm::vec2 params;
  };

  void Collect(const engine::GameObject& object);
  void SetFrameUniforms(GlProgram& program);
  void SetLightUniforms(GlProgram& program);
  static MaterialValues ValuesOf(const engine::Material& material);
  // The mesh as drawn this frame, reported to `damage`; opaque meshes also tell coveredRows_
  // where their flat quads hide the sky.
  MeshDraw PrepareMesh(const std::shared_ptr<const engine::Mesh>& mesh, const glm::mat4& model,
                       const engine::Material& material, bool opaque, FrameDamage& damage);
  // The pixels of the frame that points of world space (clip space once multiplied by
  // `toClip`) can touch: all of it when any lies behind the eye.
  FrameDamage::Rect ScreenRect(const glm::mat4& toClip, const glm::vec3* points,
                               size_t count) const;
  FrameDamage::Rect ScreenRectOfBox(const glm::mat4& model, glm::vec3 low, glm::vec3 high) const;
  // Reports the quad vertices added since `first`, each `verticesEach` of them as one thing.
  void ReportQuads(size_t first, size_t verticesEach, FrameDamage& damage);
  void DrawSky(const Viewport& viewport, const FrameDamage::Rect& area);
  void DrawMesh(const MeshDraw& draw, const FrameDamage::Rect& area);
  void AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 color, bool soft,
               bool additive);
  void AddBlobShadow(const engine::MeshRenderer& renderer);
  void AddTrail(const engine::TrailRenderer& trail, glm::vec3 eye);
  void AddParticles(const engine::ParticleSystem& system, glm::vec3 right, glm::vec3 up);
  void UploadQuads();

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
  FrameValues frame_;
  const engine::Light* light_ = nullptr;
  std::vector<const engine::MeshRenderer*> opaque_;
  std::vector<const engine::MeshRenderer*> blended_;
  std::vector<const engine::Skidmarks*> skids_;
  std::vector<const engine::TrailRenderer*> trails_;
  std::vector<const engine::ParticleSystem*> particles_;
  std::vector<QuadVertex> quads_;
  FrameDamage::Rect quadBounds_;
  std::vector<std::pair<int, int>> skyRuns_;  // CoveredRows::UncoveredRuns of the frame
  std::vector<MeshDraw> opaqueDraws_;
  std::vector<MeshDraw> skidDraws_;
  std::vector<MeshDraw> blendedDraws_;
};

}  // namespace platform
