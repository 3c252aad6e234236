/*
 * Shares one boost sequence between components without holding state: the caller owns the step
 * counter and the view's widgets, and its callbacks give the boost its effect.
 * RequestAdvertisement leads to the caller's `completed`, which is where the caller shows the
 * panel and starts Countdown.
 */
#include "economy/TimedBoost.h"

#include <glm/vec4.hpp>
#include <string>
#include <utility>

#include "economy/NitroHandler.h"
#include "engine/Ease.h"
#include "engine/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kRed{1, 0, 0, 1};
}  // namespace

engine::Routine TimedBoost::Countdown(View view, int& remainingSteps, std::function<void()> begin,
                                      std::function<void()> eachStep, std::function<void()> end) {
  // Set before `begin`, so whatever it triggers already sees the full time.
  remainingSteps = kSteps;
  begin();
  while (remainingSteps > 0) {
    if (eachStep) eachStep();
    if (view.timerText) {
      // The label is written before the wait, so it runs from "20.0 s" down to "0.1 s" and never
      // shows zero. Red starts at 50 steps, with "5.0 s".
      view.timerText->SetText(TimerLabel(remainingSteps));
      if (remainingSteps <= kWarningSteps) view.timerText->SetColor(kRed);
    }
    co_await engine::WaitForSeconds{kStepSeconds};
    --remainingSteps;
  }
  // The effect ends before the UI starts sliding back, and the button stays locked until that
  // slide is over.
  end();
  HideUiAnimation(view);
}

std::string TimedBoost::TimerLabel(int remainingSteps) {
  return engine::NumberFormat::Fixed(static_cast<float>(remainingSteps) * kStepSeconds, 1) + " s";
}

void TimedBoost::RequestAdvertisement(const char* placement, NitroHandler& nitroHandler,
                                      std::function<void()> completed) {
  // The handler is captured by reference and must outlive the advertisement. The boost starts
  // first, then the charge is added; the last callback does nothing.
  ToluToolKit::Instance().adManager()->ShowRewardedAd(
      placement,
      [&nitroHandler, completed = std::move(completed)] {
        completed();
        nitroHandler.IncreaseNitroCount();
      },
      [] {});
}

void TimedBoost::ShowUiAnimation(const View& view) {
  if (!view.textPanel || !view.buttonRectTransform) return;
  engine::ui::DOAnchorPosX(*view.textPanel, kOnScreenX, kSlideSeconds)
      .SetEase(engine::Ease::Linear);
  // Locked before the slide starts, so a press on the moving button cannot ask for a second boost.
  view.button->SetInteractable(false);
  engine::ui::DOAnchorPosX(*view.buttonRectTransform, kOffScreenX, kSlideSeconds)
      .SetEase(engine::Ease::Linear);
}

void TimedBoost::HideUiAnimation(const View& view) {
  if (!view.textPanel || !view.buttonRectTransform) return;
  engine::ui::DOAnchorPosX(*view.textPanel, kOffScreenX, kSlideSeconds)
      .SetEase(engine::Ease::Linear);
  // Copied out of the view, since the completion runs about a second later, when the referenced
  // view may be gone.
  engine::ui::Button* button = view.button;
  engine::ui::Text* timerText = view.timerText;
  engine::ui::DOAnchorPosX(*view.buttonRectTransform, kOnScreenX, kSlideSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([button, timerText] {
        button->SetInteractable(true);
        if (timerText) timerText->SetColor(kWhite);
      });
}

}  // namespace tl
