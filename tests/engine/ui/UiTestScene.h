// A 1080 x 1920 screen with one canvas and an event system, and taps in canvas units.
#pragma once

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace ui_test {

class UiScene : public testing::Test {
 protected:
  // Members are built before this body runs, so the canvas already exists when the size is set and
  // has to follow the change.
  UiScene() { engine::Screen::SetSize(1080, 1920); }
  ~UiScene() override { engine::Screen::SetSize(1080, 1920); }

  // An element of `size` centred at `center` (canvas units, origin bottom-left).
  engine::ui::RectTransform& Place(engine::ui::RectTransform& rect, glm::vec2 center,
                                   glm::vec2 size) {
    // Anchoring to the parent's bottom-left corner makes the anchored position a plain coordinate.
    // It is a canvas coordinate only for direct children of the canvas.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetAnchoredPosition(center);
    rect.SetSizeDelta(size);
    return rect;
  }
  template <class T>
  T& Place(T& component, glm::vec2 center, glm::vec2 size) {
    // The component's object must already have a RectTransform, as the result is not checked.
    Place(*component.gameObject().template GetComponent<engine::ui::RectTransform>(), center, size);
    return component;
  }

  void Down(glm::vec2 canvasPoint) {
    world.pointer().QueueDown(canvas().CanvasToScreen(canvasPoint));
    world.Frame(kFrame);
  }
  void Move(glm::vec2 canvasPoint) {
    world.pointer().QueueMove(canvas().CanvasToScreen(canvasPoint));
    world.Frame(kFrame);
  }
  void Up(glm::vec2 canvasPoint) {
    world.pointer().QueueUp(canvas().CanvasToScreen(canvasPoint));
    world.Frame(kFrame);
  }
  void Tap(glm::vec2 down, glm::vec2 up) {
    // The press and the release take a frame each.
    Down(down);
    Up(up);
  }

  engine::ui::Canvas& canvas() { return *canvasObject.GetComponent<engine::ui::Canvas>(); }

  static constexpr double kFrame = 1.0 / 30;
  // Must stay above the two references below, whose initialisers build their objects in this
  // world.
  engine::World world;
  engine::GameObject& canvasObject = engine::ui::CreateCanvas(world);
  engine::ui::EventSystem& eventSystem = engine::ui::CreateEventSystem(world);
};

}  // namespace ui_test
