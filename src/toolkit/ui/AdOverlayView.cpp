/*
 * Creates one UI object per layout element and keeps these objects in step with the ad service.
 * Build fills _built, whose entries point into the elements of _layout, so the two must change
 * together. Update then evaluates each entry once a frame and writes only the values that differ.
 * Button clicks and the back action go straight to the ad service, and their effect on the screen
 * follows from the next evaluation.
 */
#include "toolkit/ui/AdOverlayView.h"

#include <map>

#include "engine/BackAction.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "toolkit/ads/AdManager.h"
#include "toolkit/core/ToluToolKit.h"
#include "toolkit/local/LocalServices.h"

namespace tl {

void AdOverlayView::Build(engine::GameObject& canvasObject, std::optional<AdOverlayLayout> layout) {
  namespace ui = engine::ui;
  _layout = std::move(layout);
  // The old entries point into the elements the assignment above has just replaced, so they have
  // to go before anything reads them.
  _built.clear();
  if (!_layout) {
    return;
  }
  std::map<std::string, engine::GameObject*> byName;
  for (const AdOverlayLayout::Element& element : _layout->elements()) {
    // Only elements built earlier in the list are found here, so a parent must be listed before
    // its children. An empty or unknown parent name puts the element directly under the canvas.
    const auto parent = byName.find(element.parent);
    engine::GameObject& under = parent != byName.end() ? *parent->second : canvasObject;
    Built built{&element, nullptr, nullptr, nullptr};
    switch (element.kind) {
      case AdOverlayLayout::Kind::Image: {
        ui::Image& image = ui::CreateImage(under, element.name);
        built.object = &image.gameObject();
        built.colourTarget = &image;
        break;
      }
      case AdOverlayLayout::Kind::Text: {
        ui::Text& text = ui::CreateText(under, element.name, element.text);
        built.object = &text.gameObject();
        built.colourTarget = &text;
        built.label = &text;
        break;
      }
      case AdOverlayLayout::Kind::Button: {
        ui::Button& button = ui::CreateButton(under, element.name);
        built.object = &button.gameObject();
        built.colourTarget = button.gameObject().GetComponent<ui::Image>();
        built.label = &ui::CreateText(button.gameObject(), element.name + "Label", element.text);
        // Anchors at opposite corners with no extra size make the label cover the button exactly,
        // whatever size the button gets below.
        built.label->rectTransform()->SetAnchors({0, 0}, {1, 1});
        built.label->rectTransform()->SetSizeDelta({0, 0});
        // The listener captures only this flag and looks the service up on each click, so it still
        // reaches the current service after LocalServices::Configure has replaced the set.
        const bool close = element.action == AdOverlayLayout::Action::Close;
        button.onClick.AddListener([close] {
          LocalAdService& ads = LocalServices::Instance().ads();
          close ? ads.CloseAd() : ads.ClickAd();
        });
        break;
      }
    }
    if (built.label != nullptr) {
      built.label->SetFontSize(static_cast<float>(element.fontSize));
    }
    ui::RectTransform* rect = built.object->GetComponent<ui::RectTransform>();
    rect->SetAnchors(element.anchorMin, element.anchorMax);
    rect->SetAnchoredPosition(element.position);
    rect->SetSizeDelta(element.size);
    // Hidden until the first Update has evaluated it, so raw tokens such as {seconds} don't show.
    built.object->SetActive(false);
    byName[element.name] = built.object;
    _built.push_back(built);
  }
}

void AdOverlayView::Awake() {
  _back = world().backAction().Add([this] { return PressBack(); },
                                   engine::BackAction::kAdvertisementPriority);
}

bool AdOverlayView::PressBack() {
  LocalAdService& ads = LocalServices::Instance().ads();
  if (!ads.overlay()) return false;
  // Looks at the buttons as the last Update left them, so back closes an ad only when a close
  // button is active. The loop stops at the first one: a layout may have several, and one press
  // must close one ad.
  for (const Built& built : _built) {
    if (built.element->kind == AdOverlayLayout::Kind::Button &&
        built.element->action == AdOverlayLayout::Action::Close && built.object->activeSelf()) {
      ads.CloseAd();
      break;
    }
  }
  return true;
}

void AdOverlayView::Update() {
  const LocalAdService& ads = LocalServices::Instance().ads();
  const float now = engine::Time::unscaledTime();
  if (const AdManager* manager = ToluToolKit::Instance().adManager()) {
    // A change in the count marks a new refusal, and one that comes while the line is showing
    // starts the two seconds again.
    if (manager->rewardedRefusals() != _refusalsSeen) {
      _refusalsSeen = manager->rewardedRefusals();
      _loadingSince = now;
    }
  }
  // Shown for whole frames: 2 s at 30 fps is the refusal's frame and the 59 after it.
  constexpr float kFrameTolerance = 1e-3f;
  // No refusal yet means no loading line. The tolerance ends the line at a frame that rounding
  // puts just short of the limit: 1.9995 s plus 0.001 is no longer below 2.
  const bool loading =
      _loadingSince && now - *_loadingSince + kFrameTolerance < AdOverlayLayout::kLoadingSeconds;
  for (const Built& built : _built) {
    const AdOverlayLayout::State state = AdOverlayLayout::Evaluate(*built.element, ads, loading);
    if (built.object->activeSelf() != state.active) {
      built.object->SetActive(state.active);
    }
    // Text and colour of a hidden element may go stale; they are brought up to date in the same
    // pass that shows it again.
    if (!state.active) {
      continue;
    }
    // The countdown text changes only when the rounded-up second does, so most frames leave the
    // label alone.
    if (built.label != nullptr && built.label->text() != state.text) {
      built.label->SetText(state.text);
    }
    if (built.colourTarget != nullptr && built.colourTarget->color() != state.colour) {
      built.colourTarget->SetColor(state.colour);
    }
  }
}

}  // namespace tl
