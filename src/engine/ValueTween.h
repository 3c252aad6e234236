// A tween of one value from its start (read when the tween starts) to an end value, through a
// getter and a setter, following the tween's ease. Floats and vectors interpolate component by
// component without clamping, so overshooting eases overshoot; rotations take the shortest arc.
#pragma once

#include <concepts>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <type_traits>
#include <utility>

#include "engine/TweenCore.h"

namespace engine {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> ||
    std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

template <TweenValue T>
T TweenInterpolate(const T& from, const T& to, float progress) {
  if constexpr (std::is_same_v<T, glm::quat>) {
    return glm::slerp(from, to, progress);
  } else {
    return from + (to - from) * progress;
  }
}

template <TweenValue T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), seconds_(seconds) {}

  double DurationSeconds() const override { return seconds_; }

 protected:
  void Startup() override { start_ = getter_(); }
  void ApplyAt(double seconds) override {
    const float t = seconds_ > 0 ? static_cast<float>(seconds / seconds_) : 1.0f;
    setter_(TweenInterpolate(start_, end_, ApplyEase(ease, t)));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
  double seconds_;
};

}  // namespace engine
