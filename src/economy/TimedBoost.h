// What the three timed boosts of the home screen share. A boost is bought with a rewarded
// advertisement; it then runs for 20 seconds of scaled game time, counted in 200 steps of 0.1 s
// (whole steps, so the boost lasts exactly 600 frames at 30 fps and pauses while the time scale
// is 0). While it runs its button slides off the screen's edge and a countdown panel takes its
// place; the countdown turns red for the last five seconds.
#pragma once

#include <functional>
#include <string>

#include "engine/Routine.h"

namespace engine::ui {
class Button;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace tl {

class NitroHandler;

class TimedBoost {
 public:
  static constexpr int kSteps = 200;
  static constexpr float kStepSeconds = 0.1f;
  // The countdown is red from this many steps left (5.0 s).
  static constexpr int kWarningSteps = 50;
  // Horizontal places on the screen's right edge, and the time to slide between them.
  static constexpr float kOnScreenX = -125;
  static constexpr float kOffScreenX = 300;
  static constexpr float kSlideSeconds = 1;

  struct View {
    engine::ui::RectTransform* textPanel = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::RectTransform* buttonRectTransform =
        nullptr;  // the button's, found on its first frame
  };

  // The countdown: `begin` once, `eachStep` before each of the 200 waits, `end` when the time is
  // up (the view then slides back). `remainingSteps` counts down as it runs.
  static engine::Routine Countdown(View view, int& remainingSteps, std::function<void()> begin,
                                   std::function<void()> eachStep, std::function<void()> end);
  // "20.0 s" for 200 steps left.
  static std::string TimerLabel(int remainingSteps);

  // Asks for the rewarded advertisement of `placement`; `completed` starts the boost and the
  // player gets one nitro charge on top.
  static void RequestAdvertisement(const char* placement, NitroHandler& nitroHandler,
                                   std::function<void()> completed);

  // The button slides out and locks; the countdown panel slides in.
  static void ShowUiAnimation(const View& view);
  // The reverse; the button unlocks and the countdown turns white again once it is back.
  static void HideUiAnimation(const View& view);
};

}  // namespace tl
