/*
 * Turns the active objects of a world into one frame of OpenGL draws, in two phases. Prepare walks
 * the hierarchy, fixes camera, light, fog and sky in frame_, and builds lists of mesh draws plus
 * one array of quads for shadows, trails and particles, reporting their screen rectangles to
 * FrameDamage. Draw reads those results without going back to the world, so it can run once per
 * changed rectangle after a single Prepare. Init must have succeeded before either.
 */
#include "platform/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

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

// Two triangles.
constexpr size_t kQuadVertices = 6;

void SetVec3(GLint location, glm::vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

}  // namespace

SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &skyVao_);
  glDeleteVertexArrays(1, &quadVao_);
  glDeleteBuffers(1, &quadBuffer_);
}

bool SceneRenderer::Init(bool gles, std::string* error) {
  using namespace SceneShaders;
  // The order is a contract with ValuesOf, whose model number indexes meshPrograms_: 0 lit, 1 car
  // body, 2 unlit.
  const char* models[] = {kLitShading, kBodyShading, kUnlitShading};
  for (int i = 0; i < 3; ++i) {
    const std::string fragment = std::string(models[i]) + kFog + kMeshFragment;
    if (!meshPrograms_[i].Build("mesh", kMeshVertex, fragment, gles, error)) return false;
  }
  if (!skyProgram_.Build("sky", kSkyVertex, kSkyFragment, gles, error) ||
      !quadProgram_.Build("quad", std::string(kFog) + kQuadVertex, kQuadFragment, gles, error)) {
    return false;
  }
  // The sky's vertex array gets no attributes: DrawSky draws three vertices without a buffer, but
  // a core profile still needs a vertex array bound.
  glGenVertexArrays(1, &skyVao_);
  glGenVertexArrays(1, &quadVao_);
  glGenBuffers(1, &quadBuffer_);
  // Attributes are recorded in the bound vertex array together with the bound buffer, so both are
  // bound before the attributes are set.
  glBindVertexArray(quadVao_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  SetFloatAttribute<QuadVertex>(0, 3, offsetof(QuadVertex, position));
  SetFloatAttribute<QuadVertex>(1, 4, offsetof(QuadVertex, color));
  SetFloatAttribute<QuadVertex>(2, 2, offsetof(QuadVertex, corner));
  SetFloatAttribute<QuadVertex>(3, 2, offsetof(QuadVertex, params));
  glBindVertexArray(0);
  return true;
}

// Walks depth first. Returning at an inactive object leaves out its children too, and meshes
// within a list are later drawn in the order found here.
void SceneRenderer::Collect(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    const engine::Component* c = component.get();
    if (!c->enabled()) continue;
    if (auto* r = dynamic_cast<const engine::MeshRenderer*>(c)) {
      if (!r->mesh || !r->sharedMaterial) continue;
      // Additive materials blend whatever their alpha. For the others 0.999 is the limit: alpha 1
      // is opaque, 0.9 goes to the blended list.
      const Material& m = *r->sharedMaterial;
      (m.additive || m.color.a < 0.999f ? blended_ : opaque_).push_back(r);
    } else if (auto* p = dynamic_cast<const engine::ParticleSystem*>(c)) {
      if (p->particleCount() > 0) particles_.push_back(p);
    } else if (auto* t = dynamic_cast<const engine::TrailRenderer*>(c)) {
      if (t->pointCount() > 0) trails_.push_back(t);
    } else if (auto* s = dynamic_cast<const engine::Skidmarks*>(c)) {
      skids_.push_back(s);
    } else if (auto* l = dynamic_cast<const engine::Light*>(c)) {
      // The first enabled light met in the walk lights the whole scene; later ones are ignored.
      if (!light_) light_ = l;
    }
  }
  for (const auto& child : object.children()) Collect(*child);
}

// Uniform calls write to the current program, hence Use. SetLightUniforms has no Use of its own
// and must follow this call for the same program.
void SceneRenderer::SetFrameUniforms(GlProgram& program) {
  program.Use();
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(frame_.viewProjection));
  SetVec3(program.Uniform("uCameraPosition"), frame_.eye);
  glUniform1i(program.Uniform("uFogMode"), frame_.fogMode);
  SetVec3(program.Uniform("uFogColor"), frame_.fogColor);
  SetVec3(program.Uniform("uFogParams"), frame_.fogParams);
}

void SceneRenderer::SetLightUniforms(GlProgram& program) {
  SetVec3(program.Uniform("uLightDirection"), frame_.lightDirection);
  SetVec3(program.Uniform("uLightColor"), frame_.lightColor);
  SetVec3(program.Uniform("uAmbient"), frame_.ambient);
  SetVec3(program.Uniform("uGroundAmbient"), frame_.ambient * glm::vec3(0.62f, 0.58f, 0.55f));
}

void SceneRenderer::DrawSky(const Viewport& viewport, const FrameDamage::Rect& area) {
  if (skyRuns_.empty()) return;
  skyProgram_.Use();
  glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE,
                     glm::value_ptr(glm::inverse(frame_.viewProjection)));
  SetVec3(skyProgram_.Uniform("uEye"), frame_.eye);
  SetVec3(skyProgram_.Uniform("uTop"), frame_.skyTop);
  SetVec3(skyProgram_.Uniform("uHorizon"), frame_.skyHorizon);
  SetVec3(skyProgram_.Uniform("uBottom"), frame_.skyBottom);
  SetVec3(skyProgram_.Uniform("uSunDirection"), frame_.sunDirection);
  SetVec3(skyProgram_.Uniform("uSunColor"), frame_.lightColor);
  // On the far plane, behind everything drawn so far, on the rows where anything can show.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(skyVao_);
  for (const auto& [row, count] : skyRuns_) {
    // Rows count from the bottom of the viewport, ends excluded. A run of 50 rows from 100 against
    // an area from 120 to 200 leaves 120 to 150. A run outside the area is skipped, as a negative
    // scissor height is a GL error.
    const int from = std::max(row, area.y0), to = std::min(row + count, area.y1);
    if (from >= to) continue;
    glScissor(viewport.x + area.x0, viewport.y + from, area.x1 - area.x0, to - from);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
  }
  // The runs narrowed the scissor; the skids, blended meshes and quads drawn next need the whole
  // area again.
  glScissor(viewport.x + area.x0, viewport.y + area.y0, area.x1 - area.x0, area.y1 - area.y0);
  glEnable(GL_CULL_FACE);
}

SceneRenderer::MaterialValues SceneRenderer::ValuesOf(const Material& m) {
  // Starts from zeroes because PrepareMesh hashes all of it: body fields that other materials
  // leave unset must be equal from frame to frame, or an unchanged mesh would count as changed.
  MaterialValues v{};
  v.color = m.color;
  v.emission = m.emission;
  v.model = m.shading() == Material::Shading::kCarBody ? 1
            : m.shading() == Material::Shading::kUnlit ? 2
                                                       : 0;
  if (m.shading() != Material::Shading::kCarBody) return v;
  v.body = 1;
  v.bodyA = {m.GetFloat("_Hood"), m.GetFloat("_Bumper"), m.GetFloat("_Base"),
             m.GetFloat("_Windows")};
  v.bodyB = {m.GetFloat("_Rim"), m.GetFloat("_SponsorWinows"), m.GetFloat("_SponsorsFull")};
  v.paintAlt = glm::vec3(m.GetColor("_BaseColor2"));
  v.stripe = glm::vec3(m.GetColor("_StripeColor"));
  v.bumperColor = glm::vec3(m.GetColor("_BumperColor"));
  v.rimColor = glm::vec3(m.GetColor("_RimColor"));
  v.accent = glm::vec3(m.GetColor("_AccentColor"));
  return v;
}

FrameDamage::Rect SceneRenderer::ScreenRect(const glm::mat4& toClip, const glm::vec3* points,
                                            size_t count) const {
  const FrameDamage::Rect whole{0, 0, frame_.size.x, frame_.size.y};
  glm::vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (size_t i = 0; i < count; ++i) {
    const glm::vec4 clip = toClip * glm::vec4(points[i], 1);
    // A point level with or behind the eye has no usable position after the division by w, so the
    // box becomes the whole frame, too large rather than too small.
    if (clip.w <= 1e-4f) return whole;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    low = glm::min(low, ndc);
    high = glm::max(high, ndc);
  }
  if (count == 0) return {};
  // A pixel past every side: a triangle's edge pixels may lie just outside its corners' box.
  const glm::vec2 size(frame_.size);
  // Maps -1..1 to 0..size, then widens by a pixel: at 1080 wide, low -0.5 gives 270 and so 269,
  // high 0.5 gives 810 and so 811.
  const glm::vec2 from = glm::floor((low * 0.5f + 0.5f) * size) - 1.0f;
  const glm::vec2 to = glm::ceil((high * 0.5f + 0.5f) * size) + 1.0f;
  // Far off screen stays off screen without overflowing an int.
  const auto pixel = [](float v, int limit) {
    // The clamp precedes the cast because converting a float beyond int's range is undefined. With
    // limit 1080, a box far to the right becomes 1081 to 1081, which is empty.
    return static_cast<int>(std::clamp(v, -1.0f, static_cast<float>(limit) + 1));
  };
  return {pixel(from.x, whole.x1), pixel(from.y, whole.y1), pixel(to.x, whole.x1),
          pixel(to.y, whole.y1)};
}

FrameDamage::Rect SceneRenderer::ScreenRectOfBox(const glm::mat4& model, glm::vec3 low,
                                                 glm::vec3 high) const {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i choose high or low for x, y and z: 5 is binary 101, so high x, low y,
    // high z.
    corners[static_cast<size_t>(i)] = {i & 1 ? high.x : low.x, i & 2 ? high.y : low.y,
                                       i & 4 ? high.z : low.z};
  }
  return ScreenRect(frame_.viewProjection * model, corners.data(), corners.size());
}

// Binds the mesh, works out its draw values and reports it to the damage. The result points into
// the mesh cache, so that entry must stay in place until the frame's last Draw.
SceneRenderer::MeshDraw SceneRenderer::PrepareMesh(const std::shared_ptr<const engine::Mesh>& mesh,
                                                   const glm::mat4& model, const Material& material,
                                                   bool opaque, FrameDamage& damage) {
  const GpuMeshCache::Entry& entry = meshes_.Bind(mesh);
  MeshDraw draw{&entry,
                model,
                glm::transpose(glm::inverse(glm::mat3(model))),
                ValuesOf(material),
                static_cast<GLenum>(material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA),
                glm::determinant(glm::mat3(model)) < 0,
                ScreenRectOfBox(model, entry.boundsMin, entry.boundsMax)};
  FrameDamage::Hash key;
  key.Add(entry.identity).Add(model).Add(draw.material).Add(draw.blendTo).Add(opaque);
  // A mesh edited as it is drawn is the same thing from frame to frame; its edits say where it
  // changed. Its box would grow with every edit.
  damage.Add(key.value(), entry.edited ? damage.frame() : draw.bounds);
  // changedBoxes holds pairs, low corner then high corner, in the mesh's own space. Writing i + 1
  // < size also handles an empty list, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < entry.changedBoxes.size(); i += 2) {
    damage.AddChanged(ScreenRectOfBox(model, entry.changedBoxes[i], entry.changedBoxes[i + 1]));
  }
  // The sky shows through blended meshes, so just the opaque ones may mark rows as covered.
  if (opaque) coveredRows_.AddTriangles(model, meshes_.LargestTriangles(mesh));
  return draw;
}

void SceneRenderer::DrawMesh(const MeshDraw& draw, const FrameDamage::Rect& area) {
  if (!draw.bounds.Overlaps(area)) return;
  const MaterialValues& m = draw.material;
  GlProgram& program = meshPrograms_[m.model];
  // Saves a program switch when the last mesh used the same model. Draw resets meshProgram_ to
  // null wherever something else may have changed the current program.
  if (meshProgram_ != &program) program.Use();
  meshProgram_ = &program;
  glUniformMatrix4fv(program.Uniform("uModel"), 1, GL_FALSE, glm::value_ptr(draw.model));
  glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE,
                     glm::value_ptr(draw.normalMatrix));
  glUniform4f(program.Uniform("uColor"), m.color.r, m.color.g, m.color.b, m.color.a);
  SetVec3(program.Uniform("uEmission"), m.emission);
  if (m.body) {
    glUniform4f(program.Uniform("uBodyA"), m.bodyA.x, m.bodyA.y, m.bodyA.z, m.bodyA.w);
    SetVec3(program.Uniform("uBodyB"), m.bodyB);
    SetVec3(program.Uniform("uPaintAlt"), m.paintAlt);
    SetVec3(program.Uniform("uStripe"), m.stripe);
    SetVec3(program.Uniform("uBumperColor"), m.bumperColor);
    SetVec3(program.Uniform("uRimColor"), m.rimColor);
    SetVec3(program.Uniform("uAccent"), m.accent);
  }
  // A mirroring scale turns the winding over; the outward faces then wind the other way.
  if (draw.mirrored) glFrontFace(GL_CCW);
  glBindVertexArray(draw.entry->vao);
  glDrawElements(GL_TRIANGLES, draw.entry->indexCount, GL_UNSIGNED_INT, nullptr);
  if (draw.mirrored) glFrontFace(GL_CW);
  ++drawCalls_;
}

// right and up are half extents, so the quad is twice as wide and high as they are long. The two
// triangles share the diagonal from a to c.
void SceneRenderer::AddQuad(glm::vec3 centre, glm::vec3 right, glm::vec3 up, glm::vec4 color,
                            bool soft, bool additive) {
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
  // With w at 0 the translation drops out and rotation and scale remain. A box 2 wide gives a half
  // extent of 1.24, so its shadow is 2.48 wide and reaches past the object.
  const glm::vec3 halfX = glm::vec3(model * glm::vec4((high.x - low.x) * 0.62f, 0, 0, 0));
  const glm::vec3 halfZ = glm::vec3(model * glm::vec4(0, 0, (high.z - low.z) * 0.6f, 0));
  // Flattened onto the ground plane under the object.
  const glm::vec3 right(halfX.x, 0, halfX.z), forward(halfZ.x, 0, halfZ.z);
  // The height is fixed just above y = 0, however high the object is.
  AddQuad(glm::vec3(centre.x, 0.015f, centre.z), right, forward, {0.05f, 0.06f, 0.12f, 0.42f}, true,
          false);
}

void SceneRenderer::AddTrail(const engine::TrailRenderer& trail, glm::vec3 eye) {
  const int count = trail.pointCount();
  const float lifetime = std::max(trail.time, 1e-4f);
  // Gives half the ribbon's width, at right angles to the segment and to the up axis (flat) or the
  // line to the eye. A segment without length, or one along that direction, has no such side; the
  // zero offset avoids dividing by zero.
  auto side = [&](glm::vec3 from, glm::vec3 to, float width) {
    glm::vec3 along = to - from;
    const glm::vec3 facing = trail.flat ? glm::vec3(0, 1, 0) : eye - from;
    glm::vec3 across = glm::cross(along, facing);
    const float length = glm::length(across);
    return length > 1e-6f ? across / length * (width * 0.5f) : glm::vec3(0);
  };
  for (int i = 0; i + 1 < count; ++i) {
    const auto& p0 = trail.point(i);
    const auto& p1 = trail.point(i + 1);
    // 1 at the newest point, 0 where a point is about to vanish.
    const float f0 = 1 - std::clamp((trail.now() - p0.birthTime) / lifetime, 0.0f, 1.0f);
    const float f1 = 1 - std::clamp((trail.now() - p1.birthTime) / lifetime, 0.0f, 1.0f);
    const glm::vec4 c0 = glm::mix(trail.endColor, trail.startColor, f0);
    const glm::vec4 c1 = glm::mix(trail.endColor, trail.startColor, f1);
    // With startWidth 0.4, endWidth 0 and a point halfway through its lifetime, f0 is 0.5, the
    // width 0.2 and the offset to each side 0.1.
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
    // The last factor makes this the half extent AddQuad takes. With size 0.2, endSizeMultiplier 3
    // and t 0.5 the puff has doubled: half extent 0.2, so 0.4 wide.
    const float size = p.size * (1 + (system.endSizeMultiplier - 1) * t) * 0.5f;
    const float c = std::cos(p.spin), s = std::sin(p.spin);
    const glm::vec3 r = (right * c + up * s) * size;
    const glm::vec3 u = (up * c - right * s) * size;
    AddQuad(p.position, r, u, glm::mix(system.startColor, system.endColor, t), true,
            system.additive);
  }
}

// Reports the quads from first to the end in groups of verticesEach, so it must run before the
// next object adds its own. A trail that added nothing passes 0 as verticesEach; the loop then has
// no turn, and so cannot get stuck.
void SceneRenderer::ReportQuads(size_t first, size_t verticesEach, FrameDamage& damage) {
  std::vector<glm::vec3> corners;
  for (size_t from = first; from < quads_.size(); from += verticesEach) {
    const size_t count = std::min(verticesEach, quads_.size() - from);
    FrameDamage::Hash key;
    // Hashing the raw vertices makes a new key for a change in position, colour or flags.
    // QuadVertex must have no padding, whose bytes could differ between equal quads.
    key.AddBytes(&quads_[from], count * sizeof(QuadVertex));
    corners.clear();
    for (size_t i = from; i < from + count; ++i) corners.push_back(quads_[i].position);
    const FrameDamage::Rect bounds =
        ScreenRect(frame_.viewProjection, corners.data(), corners.size());
    damage.Add(key.value(), bounds);
    quadBounds_ = quadBounds_.United(bounds);
  }
}

void SceneRenderer::UploadQuads() {
  if (quads_.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  const size_t bytes = quads_.size() * sizeof(QuadVertex);
  // Storage at least doubles when it grows and is otherwise reused: with a capacity of 1000 bytes,
  // 1200 allocate 2000 and 5000 allocate 5000.
  if (bytes > quadCapacity_) {
    quadCapacity_ = std::max(bytes, quadCapacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), quads_.data());
}

void SceneRenderer::Prepare(const engine::World& world, const Viewport& viewport,
                            FrameDamage& damage) {
  meshes_.Sweep();
  // Reset here and not in Draw, so the count adds up over the areas of a frame; a mesh drawn in
  // two areas counts twice.
  drawCalls_ = 0;
  light_ = nullptr;
  opaque_.clear();
  blended_.clear();
  skids_.clear();
  trails_.clear();
  particles_.clear();
  quads_.clear();
  quadBounds_ = {};
  skyRuns_.clear();
  opaqueDraws_.clear();
  skidDraws_.clear();
  blendedDraws_.clear();
  for (const auto& root : world.roots()) Collect(*root);

  // The whole struct is hashed into the frame key, so a value left over from the last frame would
  // blur what changed.
  frame_ = FrameValues{};
  frame_.size = {viewport.width, viewport.height};
  const engine::Camera* camera = engine::Camera::main();
  if (!camera || !camera->isActiveAndEnabled()) {
    // hasCamera is set further down, so gaining or losing the camera changes the key. Without one,
    // Draw just clears to black.
    damage.SetFrameKey(FrameDamage::Hash().Add(frame_).value());
    return;
  }
  const auto& settings = engine::RenderSettings::Current();
  frame_.hasCamera = 1;
  frame_.viewProjection =
      camera->ProjectionMatrix(static_cast<float>(viewport.width) /
                               static_cast<float>(std::max(viewport.height, 1))) *
      camera->worldToCameraMatrix();
  frame_.eye = camera->transform().position();
  frame_.fogMode = settings.fog ? static_cast<int>(settings.fogMode) : 0;
  frame_.fogColor = glm::vec3(settings.fogColor);
  frame_.fogParams = {settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance};
  if (light_) {
    frame_.lightDirection = light_->direction();
    frame_.lightColor = glm::vec3(light_->color) * light_->intensity;
    frame_.sunDirection = -light_->direction();
  }
  frame_.ambient = glm::vec3(settings.ambientLight);
  frame_.skyTop = kDefaultTop;
  frame_.skyHorizon = frame_.skyBottom = kDefaultHorizon;
  if (settings.skybox) {
    frame_.skyTop = glm::vec3(settings.skybox->GetColor("_TopColor"));
    frame_.skyHorizon = glm::vec3(settings.skybox->GetColor("_HorizonColor"));
    frame_.skyBottom = glm::vec3(settings.skybox->GetColor("_BottomColor"));
  } else if (settings.fog) {
    // A sky in the plain fog colour lets distant fogged objects fade into it without an edge.
    frame_.skyTop = frame_.skyHorizon = frame_.skyBottom = frame_.fogColor;
  }
  damage.SetFrameKey(FrameDamage::Hash().Add(frame_).value());
  // Has to come before the opaque meshes, whose triangles PrepareMesh adds; UncoveredRuns is asked
  // once they are in.
  coveredRows_.Reset(viewport.width, viewport.height, frame_.viewProjection, frame_.eye);

  for (const auto* r : opaque_) {
    opaqueDraws_.push_back(PrepareMesh(r->mesh, r->transform().localToWorldMatrix(),
                                       *r->sharedMaterial, true, damage));
  }
  static const Material kSkidMaterial("skid", Material::Shading::kUnlit);
  for (const auto* s : skids_) {
    // The identity matrix takes the skid vertices as world positions.
    skidDraws_.push_back(PrepareMesh(s->mesh(), glm::mat4(1), kSkidMaterial, false, damage));
  }
  for (const auto* r : blended_) {
    blendedDraws_.push_back(PrepareMesh(r->mesh, r->transform().localToWorldMatrix(),
                                        *r->sharedMaterial, false, damage));
  }
  for (const auto* r : opaque_) {
    if (!r->castsBlobShadow) continue;
    const size_t first = quads_.size();
    AddBlobShadow(*r);
    ReportQuads(first, kQuadVertices, damage);
  }
  for (const auto* t : trails_) {
    const size_t first = quads_.size();
    AddTrail(*t, frame_.eye);
    // Every point of a trail fades as it ages: it changes as a whole.
    ReportQuads(first, quads_.size() - first, damage);
  }
  const glm::vec3 right = camera->transform().right(), up = camera->transform().up();
  for (const auto* p : particles_) {
    const size_t first = quads_.size();
    AddParticles(*p, right, up);
    // Each puff on its own, so a spreading cloud is redrawn where its puffs are.
    ReportQuads(first, kQuadVertices, damage);
  }
  skyRuns_ = coveredRows_.UncoveredRuns();
  // Waits until the last quad is added, so one upload serves each Draw of the frame.
  UploadQuads();
  for (GlProgram& program : meshPrograms_) {
    SetFrameUniforms(program);
    SetLightUniforms(program);
  }
  SetFrameUniforms(quadProgram_);
}

void SceneRenderer::Draw(const Viewport& viewport, const FrameDamage::Rect& area) {
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // The scissor confines the clear as well as the draws, so pixels outside the area keep the last
  // frame. Depth writes must be on, or the depth clear would do nothing.
  glEnable(GL_SCISSOR_TEST);
  glScissor(viewport.x + area.x0, viewport.y + area.y0, area.x1 - area.x0, area.y1 - area.y0);
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!frame_.hasCamera) return;

  glEnable(GL_DEPTH_TEST);
  // Equal depth has to pass: the sky lies on the far plane, the very depth the buffer was cleared
  // to.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // The view matrix mirrors z (left-handed world), so outward faces wind clockwise on screen.
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  meshProgram_ = nullptr;
  for (const MeshDraw& draw : opaqueDraws_) DrawMesh(draw, area);
  DrawSky(viewport, area);
  meshProgram_ = nullptr;  // the sky's program is current now

  // Everything from here blends premultiplied over the opaque scene and writes no depth.
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Pulls the skids slightly towards the viewer in depth, so they win against the ground they lie
  // on instead of flickering with it.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1, -1);
  for (const MeshDraw& draw : skidDraws_) DrawMesh(draw, area);
  glDisable(GL_POLYGON_OFFSET_FILL);
  for (const MeshDraw& draw : blendedDraws_) {
    // Additive meshes have GL_ONE here, which adds their light without dimming what is behind.
    glBlendFunc(GL_SRC_ALPHA, draw.blendTo);
    DrawMesh(draw, area);
  }

  // One call draws the quads of shadows, trails and particles together, with soft and additive
  // carried per vertex in params; the scissor cuts them to the area. Culling is off because a
  // ribbon can show either side.
  if (!quads_.empty() && quadBounds_.Overlaps(area)) {
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    quadProgram_.Use();
    glBindVertexArray(quadVao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.size()));
    ++drawCalls_;
  }

  // Depth writes go back on because later depth clears depend on them.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace platform
