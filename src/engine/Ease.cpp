/*
 * Computes easing progress by mirroring a few base curves. Most families define only the in curve,
 * and Out and InOut derive the rest; Bounce and Elastic start from the out curve and mirror it
 * back. ApplyEase clamps the time first, so the curves receive values from 0 to 1.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// The classic overshoot of the Back curves: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

// Four parabolas that meet at height 1. As n is d squared, the first reaches 1 at t = 1 / d; the
// second, centred on 1.5 / d, is 0.25 + 0.75 = 1 at 2 / d.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t) {
  // The formula gives about 1.0005 at t = 1, so the ends are returned exactly.
  if (t <= 0 || t >= 1) return t;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

// The in-out form of a curve: its in half, then its out half mirrored.
template <class In>
float InOut(float t, In in) {
  // InQuad at 0.75 gives 1 - 0.25 / 2 = 0.875; both halves meet at 0.5.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return t * t * t * t; }
float InSine(float t) { return 1 - std::cos(t * kPi / 2); }
// Without the test the curve would start at 2^-10, about 0.001.
float InExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
// Dips below zero early on: t = 0.5 gives about -0.088.
float InBack(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InElastic(float t) { return 1 - OutElastic(1 - t); }

// Every out curve is its in curve played backwards.
template <class In>
float Out(float t, In in) {
  return 1 - in(1 - t);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return InSine(t);
    case Ease::OutSine:
      return Out(t, InSine);
    case Ease::InOutSine:
      return InOut(t, InSine);
    case Ease::InQuad:
      return InQuad(t);
    case Ease::OutQuad:
      return Out(t, InQuad);
    case Ease::InOutQuad:
      return InOut(t, InQuad);
    case Ease::InCubic:
      return InCubic(t);
    case Ease::OutCubic:
      return Out(t, InCubic);
    case Ease::InOutCubic:
      return InOut(t, InCubic);
    case Ease::InQuart:
      return InQuart(t);
    case Ease::OutQuart:
      return Out(t, InQuart);
    case Ease::InOutQuart:
      return InOut(t, InQuart);
    case Ease::InExpo:
      return InExpo(t);
    case Ease::OutExpo:
      return Out(t, InExpo);
    case Ease::InOutExpo:
      return InOut(t, InExpo);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return Out(t, InBack);
    case Ease::InOutBack:
      return InOut(t, InBack);
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, InBounce);
    case Ease::InElastic:
      return InElastic(t);
    case Ease::OutElastic:
      return OutElastic(t);
    case Ease::InOutElastic:
      return InOut(t, InElastic);
  }
  // Reached only by a value outside the enum, which then moves linearly.
  return t;
}

}  // namespace engine
