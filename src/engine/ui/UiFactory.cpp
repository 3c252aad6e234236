/*
 * Builds UI objects in layers: CreateRect makes the child with its layer and RectTransform,
 * CreateImage and CreateText add a graphic to it, and the button and slider are put together from
 * images. The returned references are to components on the new objects, so callers can go on to
 * adjust them.
 */
#include "engine/ui/UiFactory.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine::ui {

GameObject& CreateCanvas(World& world, std::string name) {
  GameObject& canvas = world.CreateGameObject(std::move(name));
  canvas.SetLayer(Layers::kUI);
  canvas.AddComponent<RectTransform>();
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<GraphicRaycaster>();
  return canvas;
}

EventSystem& CreateEventSystem(World& world) {
  return world.CreateGameObject("EventSystem").AddComponent<EventSystem>();
}

RectTransform& CreateRect(GameObject& parent, std::string name) {
  GameObject& element = parent.CreateChild(std::move(name));
  element.SetLayer(Layers::kUI);
  return element.AddComponent<RectTransform>();
}

Image& CreateImage(GameObject& parent, std::string name, std::string sprite) {
  Image& image = CreateRect(parent, std::move(name)).gameObject().AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  return image;
}

Text& CreateText(GameObject& parent, std::string name, std::string text) {
  return CreateRect(parent, std::move(name)).gameObject().AddComponent<Text>(std::move(text));
}

Button& CreateButton(GameObject& parent, std::string name, std::string sprite) {
  Image& image = CreateImage(parent, std::move(name), std::move(sprite));
  Button& button = image.gameObject().AddComponent<Button>();
  // Without a target graphic the button would still take presses but show no tint.
  button.SetTargetGraphic(&image);
  return button;
}

Slider& CreateSlider(GameObject& parent, std::string name) {
  Image& background = CreateImage(parent, std::move(name));
  GameObject& root = background.gameObject();
  root.GetComponent<RectTransform>()->SetSizeDelta({600, 60});
  Image& fillImage = CreateImage(root, "Fill");
  // Presses over the fill pass through to the background, which is on the slider's own object.
  fillImage.SetRaycastTarget(false);
  RectTransform& fill = *fillImage.rectTransform();
  // Both x anchors start at the left edge and y spans the full height; the slider then moves the
  // right anchor, so a value of 0.25 makes the fill 150 of the 600 units wide.
  fill.SetAnchors({0, 0}, {0, 1});
  fill.SetPivot({0, 0.5f});
  // Replaces the default 100 x 100, which would be added to the span between the anchors.
  fill.SetSizeDelta({0, 0});
  Image& handleImage = CreateImage(root, "Handle");
  RectTransform& handle = *handleImage.rectTransform();
  handle.SetAnchors({0, 0}, {0, 1});
  // The x anchors coincide, so the handle stays 60 wide at any value, while its height follows the
  // track.
  handle.SetSizeDelta({60, 0});
  Slider& slider = root.AddComponent<Slider>();
  slider.SetTargetGraphic(&handleImage);
  // Set after the anchors above, since this call and the next place their part at the current
  // value straight away.
  slider.SetFillRect(&fill);
  slider.SetHandleRect(&handle);
  return slider;
}

}  // namespace engine::ui
