// Building UI in code. Every object made here is on the "UI" layer and carries a RectTransform;
// a canvas also carries its raycaster. Defaults: point anchors at the parent's centre, pivot at
// the centre, size 100 x 100.
//   GameObject& canvas = ui::CreateCanvas(world);
//   ui::CreateEventSystem(world);
//   ui::Button& drag = ui::CreateButton(canvas, "dragButton", "button_drag");
//   drag.onClick.AddListener([this] { StartDragRace(); });
//   ui::Text& label = ui::CreateText(drag.gameObject(), "label", "<b>RACE</b>");
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine::ui {

class Button;
class EventSystem;
class Image;
class RectTransform;
class Slider;
class Text;

// A root object with a Canvas, a RectTransform and a GraphicRaycaster.
GameObject& CreateCanvas(World& world, std::string name = "Canvas");
EventSystem& CreateEventSystem(World& world);
// An empty UI element under `parent`.
RectTransform& CreateRect(GameObject& parent, std::string name);
Image& CreateImage(GameObject& parent, std::string name, std::string sprite = "");
Text& CreateText(GameObject& parent, std::string name, std::string text = "");
// An image with a button that tints it.
Button& CreateButton(GameObject& parent, std::string name, std::string sprite = "");
// A background image, a fill stretched from the left and a handle, 600 x 60.
Slider& CreateSlider(GameObject& parent, std::string name);

}  // namespace engine::ui
