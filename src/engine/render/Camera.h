// A perspective camera looking along its object's forward axis. The world is left-handed
// (x right, y up, z forward); the view matrix flips z so the projection can use the usual
// right-handed clip conventions. The main camera is the first enabled camera marked `isMain`,
// else the first enabled one.
#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace engine {

class Camera : public Behaviour<Camera> {
 public:
  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool isMain = true;

  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  static Camera* main();

  // World to eye space (eye looks down -z).
  glm::mat4 worldToCameraMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // Screen pixels (origin bottom left, of engine::Screen's size); z is the distance in front of
  // the camera along its forward axis (negative behind it).
  glm::vec3 WorldToScreenPoint(const glm::vec3& worldPosition) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
