/*
 * Draws the 3D part of a frame. Draw walks the object tree once, sorting what is visible into
 * lists, and then works through them in a fixed order: opaque meshes, sky, skid marks, blended
 * meshes, and last one batch of quads for shadows, trails and particles. The opaque pass also
 * tells coveredRows_ which rows are hidden, which lets the sky skip them. The lists hold raw
 * pointers into the world and are rebuilt on each call, so they must not be used after the world
 * changes.
 */
#include "platform/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skidmarks.h"
#include "engine/render/TrailRenderer.h"
#include "platform/SceneShaders.h"

namespace platform {
namespace {

using engine::Material;

// What the sky shows when the scene names no sky material.
constexpr glm::vec3 kDefaultTop(0.22f, 0.52f, 0.95f);
constexpr glm::vec3 kDefaultHorizon(0.72f, 0.88f, 1.0f);

void SetVec3(GLint location, glm::vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadBuffer_);
}

bool SceneRenderer::Init(bool gles, std::string* error) {
  using namespace SceneShaders;
  // The order has to match the indices UseMeshProgram picks: 0 lit, 1 car body, 2 unlit.
  const char* models[] = {kLitShading, kBodyShading, kUnlitShading};
  for (int i = 0; i < 3; ++i) {
    // The three programs share a vertex shader and the end of the fragment shader; only the
    // shading part in front differs.
    const std::string fragment = std::string(models[i]) + kFog + kMeshFragment;
    if (!meshPrograms_[i].Build("mesh", kMeshVertex, fragment, gles, error)) return false;
  }
  if (!skyProgram_.Build("sky", kSkyVertex, kSkyFragment, gles, error) ||
      !quadProgram_.Build("quad", std::string(kFog) + kQuadVertex, kQuadFragment, gles, error)) {
    return false;
  }
  // The sky's vertex array has no attributes. It exists because a core profile refuses to draw
  // without one bound.
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadBuffer_);
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  // Only the layout is set here; FlushQuads gives the buffer its storage.
  SetFloatAttribute<QuadVertex>(0, 3, offsetof(QuadVertex, position));
  SetFloatAttribute<QuadVertex>(1, 4, offsetof(QuadVertex, color));
  SetFloatAttribute<QuadVertex>(2, 2, offsetof(QuadVertex, corner));
  SetFloatAttribute<QuadVertex>(3, 2, offsetof(QuadVertex, params));
  glBindVertexArray(0);
  return true;
}

void SceneRenderer::Collect(const engine::GameObject& object) {
  // Returning here also skips the children, so an inactive object hides its whole subtree.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (!c->enabled()) continue;
    if (auto* r = dynamic_cast<const engine::MeshRenderer*>(c)) {
      if (!r->mesh || !r->sharedMaterial) continue;
      // An additive material is blended even at alpha 1. Otherwise an alpha of 0.999 or more
      // counts as opaque, which leaves room for rounding.
      const Material& m = *r->sharedMaterial;
      (m.additive || m.color.a < 0.999f ? blended_ : opaque_).push_back(r);
    } else if (auto* p = dynamic_cast<const engine::ParticleSystem*>(c)) {
      if (p->particleCount() > 0) particles_.push_back(p);
    } else if (auto* t = dynamic_cast<const engine::TrailRenderer*>(c)) {
      if (t->pointCount() > 0) trails_.push_back(t);
    } else if (auto* s = dynamic_cast<const engine::Skidmarks*>(c)) {
      skids_.push_back(s);
    } else if (auto* l = dynamic_cast<const engine::Light*>(c)) {
      // The first enabled light met in the walk, parents before children, lights the scene; later
      // ones are ignored.
      if (!light_) light_ = l;
    }
  }
  for (const auto& child : object.children()) Collect(*child);
}

void SceneRenderer::SetFrameUniforms(GlProgram& program, const glm::mat4& viewProjection,
                                     glm::vec3 eye) {
  const auto& settings = engine::RenderSettings::Current();
  // glUniform calls write to the program in use, so this must come first. It also changes the
  // current program behind UseMeshProgram's back, which is why Draw resets meshProgram_
  // afterwards.
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(viewProjection));
  SetVec3(program.Uniform("uCameraPosition"), eye);
  glUniform1i(program.Uniform("uFogMode"), settings.fog ? static_cast<int>(settings.fogMode) : 0);
  SetVec3(program.Uniform("uFogColor"), glm::vec3(settings.fogColor));
  glUniform3f(program.Uniform("uFogParams"), settings.fogDensity, settings.fogStartDistance,
              settings.fogEndDistance);
}

void SceneRenderer::SetLightUniforms(GlProgram& program) {
  // Without a light the colour is black, and the direction is still a unit vector rather than
  // zero.
  const glm::vec3 direction = light_ ? light_->direction() : glm::vec3(0, -1, 0);
  const glm::vec3 color = light_ ? glm::vec3(light_->color) * light_->intensity : glm::vec3(0);
  SetVec3(program.Uniform("uLightDirection"), direction);
  SetVec3(program.Uniform("uLightColor"), color);
  const glm::vec3 ambient(engine::RenderSettings::Current().ambientLight);
  SetVec3(program.Uniform("uAmbient"), ambient);
  // An ambient of 0.5 grey gives 0.31, 0.29, 0.275: darker, and slightly warm.
  SetVec3(program.Uniform("uGroundAmbient"), ambient * glm::vec3(0.62f, 0.58f, 0.55f));
}

void SceneRenderer::DrawSky(const glm::mat4& viewProjection, glm::vec3 eye,
                            const Viewport& viewport) {
  // Relies on the opaque meshes having been drawn, since DrawMesh fills coveredRows_. If they hide
  // every row, there is no sky to draw.
  const auto runs = coveredRows_.UncoveredRuns();
  if (runs.empty()) return;
  const auto& settings = engine::RenderSettings::Current();
  // A skybox material decides the colours if there is one; failing that, fog paints the whole sky
  // in its own colour so that distant objects fade into it; failing both, the defaults stay.
  glm::vec3 top = kDefaultTop, horizon = kDefaultHorizon, bottom = kDefaultHorizon;
  if (settings.skybox) {
    top = glm::vec3(settings.skybox->GetColor("_TopColor"));
    horizon = glm::vec3(settings.skybox->GetColor("_HorizonColor"));
    bottom = glm::vec3(settings.skybox->GetColor("_BottomColor"));
  } else if (settings.fog) {
    top = horizon = bottom = glm::vec3(settings.fogColor);
  }
  skyProgram_.Use();
  glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(glm::inverse(viewProjection)));
  SetVec3(skyProgram_.Uniform("uEye"), eye);
  SetVec3(skyProgram_.Uniform("uTop"), top);
  SetVec3(skyProgram_.Uniform("uHorizon"), horizon);
  SetVec3(skyProgram_.Uniform("uBottom"), bottom);
  const glm::vec3 sunColor = light_ ? glm::vec3(light_->color) * light_->intensity : glm::vec3(0);
  // The light's direction points away from the sun, so it is negated to point towards it.
  SetVec3(skyProgram_.Uniform("uSunDirection"), light_ ? -light_->direction() : glm::vec3(0, 1, 0));
  SetVec3(skyProgram_.Uniform("uSunColor"), sunColor);
  // On the far plane, behind everything drawn so far, on the rows where anything can show.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glBindVertexArray(skyVao_);
  for (const auto& [row, count] : runs) {
    // Runs count rows from the bottom of the viewport, while the scissor box counts from the
    // bottom of the target: a run at row 600 with viewport.y at 40 starts at 640. The same full
    // triangle is drawn for each run and cut to its rows.
    glScissor(viewport.x, viewport.y + row, viewport.width, count);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
  }
  glDisable(GL_SCISSOR_TEST);
  // Depth writes stay off, as the blended passes that follow want them off too; Draw turns them on
  // again at its end.
  glEnable(GL_CULL_FACE);
}

GlProgram& SceneRenderer::UseMeshProgram(const Material& m) {
  const int model = m.shading() == Material::Shading::kCarBody ? 1
                    : m.shading() == Material::Shading::kUnlit ? 2
                                                               : 0;
  GlProgram& program = meshPrograms_[model];
  // Saves switching programs between meshes of the same shading. It holds only while meshProgram_
  // matches GL's current program, so it must be set to null whenever another program is used.
  if (meshProgram_ != &program) program.Use();
  meshProgram_ = &program;
  return program;
}

void SceneRenderer::SetMaterial(const Material& m) {
  // Writes to the program UseMeshProgram chose last, so that call has to come first and with the
  // same material.
  GlProgram& program = *meshProgram_;
  glUniform4f(program.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
  SetVec3(program.Uniform("uEmission"), m.emission);
  // The uniforms below are set for the car body program alone.
  if (m.shading() != Material::Shading::kCarBody) return;
  glUniform4f(program.Uniform("uBodyA"), m.GetFloat("_Hood"), m.GetFloat("_Bumper"),
              m.GetFloat("_Base"), m.GetFloat("_Windows"));
  glUniform3f(program.Uniform("uBodyB"), m.GetFloat("_Rim"), m.GetFloat("_SponsorWinows"),
              m.GetFloat("_SponsorsFull"));
  SetVec3(program.Uniform("uPaintAlt"), glm::vec3(m.GetColor("_BaseColor2")));
  SetVec3(program.Uniform("uStripe"), glm::vec3(m.GetColor("_StripeColor")));
  SetVec3(program.Uniform("uBumperColor"), glm::vec3(m.GetColor("_BumperColor")));
  SetVec3(program.Uniform("uRimColor"), glm::vec3(m.GetColor("_RimColor")));
  SetVec3(program.Uniform("uAccent"), glm::vec3(m.GetColor("_AccentColor")));
}

void SceneRenderer::DrawMesh(const engine::MeshRenderer& renderer, bool opaque) {
  const glm::mat4 model = renderer.transform().localToWorldMatrix();
  // The inverse transpose keeps normals perpendicular to their surface when the scale differs
  // between axes.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
  GlProgram& program = UseMeshProgram(*renderer.sharedMaterial);
  glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
  glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
  SetMaterial(*renderer.sharedMaterial);
  // A mirroring scale turns the winding over; the outward faces then wind the other way.
  const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
  if (mirrored) glFrontFace(GL_CCW);
  const auto& entry = meshes_.Bind(renderer.mesh);
  glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
  // Put back at once, because the following draws expect clockwise fronts.
  if (mirrored) glFrontFace(GL_CW);
  ++drawCalls_;
  if (!opaque) return;
  // Must follow Bind, which creates the entry LargestTriangles looks up. Blended meshes stop
  // above, as the sky shows through them.
  coveredRows_.AddTriangles(model, meshes_.LargestTriangles(renderer.mesh));
}

void SceneRenderer::AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 color,
                            bool soft, bool additive) {
  // Soft and additive travel with each vertex rather than as uniforms, so quads of all kinds fit
  // into one draw call.
  const glm::vec2 params(soft ? 1.0f : 0.0f, additive ? 1.0f : 0.0f);
  const QuadVertex a{centre - right - up, color, {-1, -1}, params};
  const QuadVertex b{centre + right - up, color, {1, -1}, params};
  const QuadVertex c{centre + right + up, color, {1, 1}, params};
  const QuadVertex d{centre - right + up, color, {-1, 1}, params};
  quads_.insert(quads_.end(), {a, b, c, a, c, d});
}

void SceneRenderer::AddBlobShadow(const engine::MeshRenderer& renderer) {
  const glm::mat4 model = renderer.transform().localToWorldMatrix();
  const glm::vec3 low = renderer.mesh->boundsMin(), high = renderer.mesh->boundsMax();
  const glm::vec3 centre = glm::vec3(model * glm::vec4((low + high) * 0.5f, 1));
  // A w of 0 leaves out the translation. The factor applies to the full width and yields a half
  // extent: a mesh 2 wide gets 1.24 instead of 1, so the shadow reaches 24% past it, and along z
  // 20%.
  const glm::vec3 halfX = glm::vec3(model * glm::vec4((high.x - low.x) * 0.62f, 0, 0, 0));
  const glm::vec3 halfZ = glm::vec3(model * glm::vec4(0, 0, (high.z - low.z) * 0.6f, 0));
  // Flattened onto the ground plane under the object.
  const glm::vec3 right(halfX.x, 0, halfX.z), forward(halfZ.x, 0, halfZ.z);
  // The height is fixed just above y = 0, however high the object is, so the shadow does not
  // flicker against ground at that level.
  AddQuad(glm::vec3(centre.x, 0.015f, centre.z), right, forward, {0.05f, 0.06f, 0.12f, 0.42f}, true,
          false);
}

void SceneRenderer::AddTrail(const engine::TrailRenderer& trail, glm::vec3 eye) {
  const int count = trail.pointCount();
  // Keeps a trail time of zero from dividing by zero below.
  const float lifetime = std::max(trail.time, 1e-4f);
  auto side = [&](glm::vec3 from, glm::vec3 to, float width) {
    glm::vec3 along = to - from;
    // A flat trail lies level, like a stripe on the ground; any other turns its broad side to the
    // camera.
    const glm::vec3 facing = trail.flat ? glm::vec3(0, 1, 0) : eye - from;
    glm::vec3 across = glm::cross(along, facing);
    const float length = glm::length(across);
    // Two points in the same place, or a segment pointing straight along `facing`, have no
    // sideways direction; the ribbon then shrinks to nothing instead of dividing by zero.
    return length > 1e-6f ? across / length * (width * 0.5f) : glm::vec3(0);
  };
  for (int i = 0; i + 1 < count; ++i) {
    const auto& p0 = trail.point(i);
    const auto& p1 = trail.point(i + 1);
    // 1 at the newest point, 0 where a point is about to vanish.
    const float f0 = 1 - std::clamp((trail.now() - p0.birthTime) / lifetime, 0.0f, 1.0f);
    const float f1 = 1 - std::clamp((trail.now() - p1.birthTime) / lifetime, 0.0f, 1.0f);
    // With a lifetime of 2 s, a point 0.5 s old has f0 = 0.75 and so gets three quarters of
    // startColor and one quarter of endColor.
    const glm::vec4 c0 = glm::mix(trail.endColor, trail.startColor, f0);
    const glm::vec4 c1 = glm::mix(trail.endColor, trail.startColor, f1);
    const glm::vec3 s0 =
        side(p0.position, p1.position, glm::mix(trail.endWidth, trail.startWidth, f0));
    const glm::vec3 s1 =
        side(p0.position, p1.position, glm::mix(trail.endWidth, trail.startWidth, f1));
    const glm::vec2 params(0, 0);
    const QuadVertex a{p0.position - s0, c0, {-1, 0}, params};
    const QuadVertex b{p0.position + s0, c0, {1, 0}, params};
    const QuadVertex c{p1.position + s1, c1, {1, 0}, params};
    const QuadVertex d{p1.position - s1, c1, {-1, 0}, params};
    quads_.insert(quads_.end(), {a, b, c, a, c, d});
  }
}

void SceneRenderer::AddParticles(const engine::ParticleSystem& system, glm::vec3 right,
                                 glm::vec3 up) {
  for (const auto& p : system.particles()) {
    const float t = p.age / p.lifetime;
    // Half the side length, as AddQuad wants: a size of 0.2 with an end multiplier of 3 starts at
    // 0.1 and reaches 0.2 at half its life.
    const float size = p.size * (1 + (system.endSizeMultiplier - 1) * t) * 0.5f;
    const float c = std::cos(p.spin), s = std::sin(p.spin);
    // Turns the camera's right and up axes by the spin within their own plane, so the particle
    // rotates but still faces the camera.
    const glm::vec3 r = (right * c + up * s) * size;
    const glm::vec3 u = (up * c - right * s) * size;
    AddQuad(p.position, r, u, glm::mix(system.startColor, system.endColor, t), true,
            system.additive);
  }
}

void SceneRenderer::FlushQuads() {
  if (quads_.empty()) return;
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  const size_t bytes = quads_.size() * sizeof(QuadVertex);
  if (bytes > quadCapacity_) {
    // At least doubles, so a slowly growing batch does not reallocate each frame: 1000 bytes that
    // must hold 1100 become 2000.
    quadCapacity_ = std::max(bytes, quadCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads_.data());
  // Quads are drawn in the order they were added, without sorting by depth.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size()));
  ++drawCalls_;
}

void SceneRenderer::Draw(const engine::World& world, const Viewport& viewport) {
  const int width = viewport.width;
  const int height = viewport.height;
  drawCalls_ = 0;
  light_ = nullptr;
  opaque_.clear();
  blended_.clear();
  skids_.clear();
  trails_.clear();
  particles_.clear();
  quads_.clear();
  for (const auto& root : world.roots()) Collect(*root);

  glViewport(viewport.x, viewport.y, width, height);
  glClearColor(0, 0, 0, 1);
  // Clearing ignores the viewport, so the bars around the play area turn black too. It does obey
  // the depth mask, which must be on here.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const engine::Camera* camera = engine::Camera::main();
  // Without an active camera the frame ends here, with a black target.
  if (!camera || !camera->isActiveAndEnabled()) return;

  const glm::mat4 viewProjection =
      camera->ProjectionMatrix(static_cast<float>(width) /
                               static_cast<float>(std::max(height, 1))) *
      camera->worldToCameraMatrix();
  const glm::vec3 eye = camera->transform().position();
  // Has to precede the opaque pass, which adds its triangles to these rows.
  coveredRows_.Reset(width, height, viewProjection, eye);

  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass, or the sky on the far plane would lose against the cleared depth of
  // 1.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  // The view matrix mirrors z (left-handed world), so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  // Uniforms stay with their program, so setting them once per frame serves all the meshes drawn
  // with it.
  for (GlProgram& program : meshPrograms_) {
    SetFrameUniforms(program, viewProjection, eye);
    SetLightUniforms(program);
  }
  meshProgram_ = nullptr;
  for (const auto* r : opaque_) DrawMesh(*r, true);
  DrawSky(viewProjection, eye, viewport);
  meshProgram_ = nullptr;  // the sky's program is current now

  // Everything from here blends premultiplied over the opaque scene and writes no depth.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // Skid marks and blended meshes weight their colour by its alpha here; the quads switch to
  // another blend function below.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pulls the marks slightly towards the camera in depth, so they win over the ground they lie on.
  glPolygonOffset(-1, -1);
  static const Material kSkidMaterial("skid", Material::Shading::kUnlit);
  for (const auto* s : skids_) {
    GlProgram& program = UseMeshProgram(kSkidMaterial);
    // The vertices of skid marks are already in world space, hence the identity matrices.
    glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(glm::mat4(1)));
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(glm::mat3(1)));
    SetMaterial(kSkidMaterial);
    const auto& entry = meshes_.Bind(s->mesh());
    glDrawElements(GL_TRIANGLES, entry.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  for (const auto* r : blended_) {
    glBlendFunc(GL_SRC_ALPHA, r->sharedMaterial->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    DrawMesh(*r, false);
  }

  for (const auto* r : opaque_) {
    if (r->castsBlobShadow) AddBlobShadow(*r);
  }
  for (const auto* t : trails_) AddTrail(*t, eye);
  const glm::vec3 right = camera->transform().right(), up = camera->transform().up();
  for (const auto* p : particles_) AddParticles(*p, right, up);
  // Ribbons and flattened shadows can wind either way, so culling would drop some of them.
  glDisable(GL_CULL_FACE);
  // The source colour is added in full and alpha only dims what lies behind: alpha 0 adds light,
  // alpha 1 replaces. Additive and ordinary quads can therefore share one batch.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetFrameUniforms(quadProgram_, viewProjection, eye);
  FlushQuads();

  // The next frame's depth clear needs depth writes on.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  // Runs after the last draw, when no entry returned by Bind is in use any more.
  meshes_.Sweep();
}

}  // namespace platform
