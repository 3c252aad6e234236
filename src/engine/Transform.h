// Position, rotation and scale of a scene object relative to its parent.
// World space is left-handed, y up, z forward, x right, as the authored content is; angles in
// degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) { localPosition_ = position; }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation) { localRotation_ = rotation; }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) { localScale_ = scale; }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const;
  void SetPosition(const glm::vec3& worldPosition);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& worldRotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  // Turns the object so that its forward axis points along `direction`, keeping world up.
  void SetForward(const glm::vec3& direction);
  void LookAt(const glm::vec3& worldTarget);

  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  // Rotates by Euler angles about the object's own axes.
  void Rotate(const glm::vec3& degrees);

  glm::mat4 localToWorldMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
  glm::vec3 TransformDirection(const glm::vec3& localDirection) const {
    return rotation() * localDirection;
  }

 private:
  glm::mat4 LocalMatrix() const;

  GameObject* owner_;
  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
};

// The engine's rotation helpers, in degrees and with its axis conventions.
namespace Quaternion {
// Rotation by z, then x, then y degrees about the world axes, as the engine defines Euler angles.
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);
glm::vec3 ToEuler(const glm::quat& rotation);
// The rotation whose forward axis is `forward` and whose up axis is as close to `up` as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// Component-wise interpolation with t clamped to [0, 1], then normalised: cheap, and close to a
// spherical one for the small steps the game takes.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
}  // namespace Quaternion

}  // namespace engine
