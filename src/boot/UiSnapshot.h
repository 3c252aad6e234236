// What automation needs of the UI: the state of every named element, where a named element
// can be pressed, and the conversion from canvas units (origin top left, y down) to the
// pointer's screen pixels.
#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace engine {
class World;
}

namespace tl {

nlohmann::json SnapshotUi(engine::World& world);
// The part of SnapshotUi that a path into it ("allLevelsText.2.text") can reach: the elements
// whose name is the path or runs up to one of its dots.
nlohmann::json SnapshotUi(engine::World& world, const std::string& path);

struct PressTarget {
  glm::vec2 screenPosition{0};
  std::string problem;  // empty when the element can be pressed
};
// The centre of the named element, if it is shown and nothing else covers it there.
PressTarget FindPressTarget(engine::World& world, const std::string& name);

glm::vec2 CanvasToScreen(engine::World& world, glm::vec2 canvasPosition);

}  // namespace tl
