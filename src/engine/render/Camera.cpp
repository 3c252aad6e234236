/*
 * Tracks the enabled cameras and does the view, projection and screen maths for them. OnEnable and
 * OnDisable maintain one shared list, and main() picks from it afresh on each call, so enabling
 * order decides between equals. WorldToScreenPoint chains the two matrix methods and then maps the
 * result to pixels.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera::Camera(const Camera& other)
    : Behaviour<Camera>(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      isMain(other.isMain) {}

// The list holds raw pointers, so a destroyed camera must leave it or main() could return a
// dangling one.
Camera::~Camera() { std::erase(Enabled(), this); }

Camera* Camera::main() {
  auto& cameras = Enabled();
  auto it = std::find_if(cameras.begin(), cameras.end(), [](Camera* c) { return c->isMain; });
  if (it != cameras.end()) return *it;
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) {
    Enabled().push_back(this);
  }
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

glm::mat4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
  // The z flip is applied last, after the move into camera space: a point 5 units ahead becomes z
  // = -5.
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // The clamps keep near above zero and far at least twice near, so the projection never divides
  // by a zero depth range.
  const float nearPlane = std::max(nearClipPlane, 0.001f);
  return glm::perspective(glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f)),
                          std::max(aspect, 0.01f), nearPlane,
                          std::max(farClipPlane, nearPlane * 2));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPosition) const {
  const float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(worldPosition, 1);
  const glm::vec4 clip = ProjectionMatrix(width / height) * eye;
  // Points level with the camera have w near 0; the substitute avoids dividing by zero.
  const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
  return {(clip.x / w * 0.5f + 0.5f) * width, (clip.y / w * 0.5f + 0.5f) * height, -eye.z};
}

}  // namespace engine
