#include "boot/UiSnapshot.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace tl {

namespace {

engine::ui::Canvas* MainCanvas(engine::World& world) {
  auto canvases = engine::ui::Canvas::ActiveCanvases(world);
  return canvases.empty() ? nullptr : canvases.front();
}

}  // namespace

nlohmann::json SnapshotUi(engine::World&) { return nlohmann::json::object(); }

PressTarget FindPressTarget(engine::World&, const std::string& name) {
  return {{0, 0}, "no UI element named \"" + name + "\""};
}

glm::vec2 CanvasToScreen(engine::World& world, glm::vec2 canvasPosition) {
  if (engine::ui::Canvas* canvas = MainCanvas(world)) return canvas->TopLeftToScreen(canvasPosition);
  // Without a canvas the reference canvas is the screen.
  return {canvasPosition.x, static_cast<float>(engine::Screen::height()) - canvasPosition.y};
}

}  // namespace tl
