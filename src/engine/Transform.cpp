/*
 * Stores position, rotation and scale relative to the parent only, and works out world values by
 * recursing up the parent chain on each call. World setters go the other way, converting through
 * the parent's current transform before storing, so a later move of the parent carries the child
 * along. The Quaternion functions below supply the angle conversions, with angles in degrees.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return Quaternion::ToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  localRotation_ = Quaternion::Euler(degrees);
}

// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 Transform::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p ? p->localToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
  const Transform* p = parent();
  // The parent's matrix is inverted here, which needs nonzero scales all the way up the chain.
  localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
  const Transform* p = parent();
  // World rotation is parent * local, so the local part is inverse(parent) * world.
  localRotation_ = p ? glm::inverse(p->rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::eulerAngles() const { return Quaternion::ToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(Quaternion::Euler(degrees));
}

// A product per axis, which does not show the skew that a rotated child gets under an unevenly
// scaled parent.
glm::vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetForward(const glm::vec3& direction) {
  SetRotation(Quaternion::LookRotation(direction));
}

// A target at the object's own position gives a near-zero direction, which LookRotation turns into
// the identity world rotation.
void Transform::LookAt(const glm::vec3& worldTarget) { SetForward(worldTarget - position()); }

void Transform::Rotate(const glm::vec3& degrees) {
  // Multiplying on the right turns about the object's own axes; normalizing keeps rounding from
  // building up over repeated calls.
  localRotation_ = glm::normalize(localRotation_ * Quaternion::Euler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(worldPoint, 1));
}

namespace Quaternion {

// The axis may have any length except zero, since it is normalized here.
glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Read from right to left: the turn about z is applied first, then x, then y. ToEuler depends on
// this order.
glm::quat Euler(const glm::vec3& degrees) {
  return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
         AngleAxis(degrees.z, {0, 0, 1});
}

glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }

glm::vec3 ToEuler(const glm::quat& q) {
  // Inverse of Euler(): rotation matrix R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Column-major: m[col][row].
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  // The clamp above matters because rounding can push the sine slightly past 1, where asin returns
  // NaN.
  float x = std::asin(sinX);
  float y, z;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart, so
    // the whole turn is given to y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  // Brings negative angles into the positive range: -30 becomes 330.
  auto wrap = [](float radians) {
    float d = glm::degrees(radians);
    return d < 0 ? d + 360.0f : d;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = glm::normalize(forward);
  glm::vec3 r = glm::cross(up, f);
  // Forward is parallel to up, so their cross product vanishes. For a forward of (0, 1, 0) the
  // substitute up is (0, 0, -1), which gives r = (1, 0, 0); straight down gives the same r.
  if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, -1) * (f.y > 0 ? 1.0f : -1.0f), f);
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  // The columns are where the x, y and z axes end up, so local z points along forward.
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Take the short way round, as the engine does.
  const glm::quat target = glm::dot(a, b) < 0 ? -b : b;
  // A weighted sum of two unit quaternions is generally shorter than 1, so it is scaled back to a
  // valid rotation.
  return glm::normalize(a * (1 - t) + target * t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  // glm::slerp takes the short way round by itself, so only t needs handling here.
  return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

}  // namespace Quaternion

}  // namespace engine
