// The easing curves a tween can follow. Each maps the normalised time t in [0, 1] to progress,
// with f(0) = 0 and f(1) = 1; the Back and Elastic curves overshoot in between. Tweens default
// to OutQuad, f(t) = 1 - (1 - t)^2, which is what the game's animations were tuned against.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic,
  InOutElastic,
};

constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress along `ease` at normalised time t (clamped to [0, 1]).
float ApplyEase(Ease ease, float t);

}  // namespace engine
