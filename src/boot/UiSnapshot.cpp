/*
 * Walks the scene's object tree to report UI elements as JSON and to work out where a named
 * element can be pressed. Both snapshots and the press lookup share one depth-first walk, so a
 * duplicated name means the same element to them all. The press lookup then goes from the
 * element's rectangle through its canvas to screen pixels and casts a UI ray there to see what
 * would take the touch. Nothing is cached between calls.
 */
#include "boot/UiSnapshot.h"

#include <functional>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace tl {

namespace {

namespace ui = engine::ui;

engine::ui::Canvas* MainCanvas(engine::World& world) {
  auto canvases = ui::Canvas::ActiveCanvases(world);
  return canvases.empty() ? nullptr : canvases.front();
}

// Every UI element in hierarchy order, inactive ones included.
void ForEachElement(engine::World& world, const std::function<void(engine::GameObject&)>& visit) {
  // A std::function, because the lambda has to name itself to recurse. A parent is visited before
  // its children.
  std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& object) {
    if (object.GetComponent<ui::RectTransform>()) visit(object);
    for (const auto& child : object.children()) walk(*child);
  };
  for (const auto& root : world.roots()) walk(*root);
}

nlohmann::json Vec(glm::vec2 v) { return {v.x, v.y}; }

// An object counts as inside itself.
bool IsInside(const engine::GameObject& object, const engine::GameObject& ancestor) {
  for (const engine::GameObject* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

// The object must have a RectTransform, which ForEachElement ensures; it is read without a null
// test. Keys for other components appear if the object has them.
nlohmann::json Element(engine::GameObject& object) {
  nlohmann::json e;
  e["active"] = object.activeInHierarchy();
  const auto* rect = object.GetComponent<ui::RectTransform>();
  e["anchoredPosition"] = Vec(rect->anchoredPosition());
  if (const auto* text = object.GetComponent<ui::Text>()) e["text"] = text->text();
  if (const auto* image = object.GetComponent<ui::Image>()) e["fill"] = image->fillAmount();
  if (const auto* graphic = object.GetComponent<ui::Graphic>()) {
    const glm::vec4 c = graphic->color();
    e["colour"] = {c.r, c.g, c.b, c.a};
  }
  if (const auto* selectable = object.GetComponent<ui::Selectable>()) {
    e["interactable"] = selectable->interactable();
  }
  return e;
}

}  // namespace

nlohmann::json SnapshotUi(engine::World& world) {
  // Starts as an object, so a scene without elements gives {} and not null.
  nlohmann::json elements = nlohmann::json::object();
  ForEachElement(world, [&](engine::GameObject& object) {
    // The first of a name is the one scripts see.
    if (!elements.contains(object.name())) elements[object.name()] = Element(object);
  });
  return elements;
}

nlohmann::json SnapshotUi(engine::World& world, const std::string& path) {
  nlohmann::json elements = nlohmann::json::object();
  ForEachElement(world, [&](engine::GameObject& object) {
    const std::string& name = object.name();
    // For "allLevelsText.2.text" the names "allLevelsText" and "allLevelsText.2" pass, but
    // "allLevels" fails because a "T" follows it instead of a dot.
    const bool reaches =
        path.starts_with(name) && (path.size() == name.size() || path[name.size()] == '.');
    if (reaches && !elements.contains(name)) elements[name] = Element(object);
  });
  return elements;
}

// The checks run in order and the first failure is returned, with a zero position that means
// nothing.
PressTarget FindPressTarget(engine::World& world, const std::string& name) {
  engine::GameObject* found = nullptr;
  ForEachElement(world, [&](engine::GameObject& object) {
    if (!found && object.name() == name) found = &object;
  });
  if (!found) return {{0, 0}, "no UI element named \"" + name + "\""};
  if (!found->activeInHierarchy()) return {{0, 0}, "\"" + name + "\" is hidden"};
  auto* rect = found->GetComponent<ui::RectTransform>();
  ui::Canvas* canvas = rect->canvas();
  if (!canvas) return {{0, 0}, "\"" + name + "\" is on no canvas"};
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 are opposite, so their mean is the centre: (100, 200) and (300, 260) give
  // (200, 230).
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const glm::vec2 screen = canvas->CanvasToScreen(centre);

  ui::EventSystem* events = ui::EventSystem::current();
  if (!events) return {{0, 0}, "the scene has no UI event system"};
  ui::PointerEventData probe(events);
  probe.position = screen;
  std::vector<ui::RaycastResult> hits;
  events->RaycastAll(probe, hits);
  if (hits.empty()) return {{0, 0}, "\"" + name + "\" does not take touches"};
  // A hit on a descendant, such as a label on a button, still counts as the element.
  if (!IsInside(*hits.front().gameObject, *found)) {
    return {{0, 0}, "\"" + name + "\" is covered by \"" + hits.front().gameObject->name() + "\""};
  }
  return {screen, ""};
}

// Without a canvas just y is flipped: on a screen 1080 high, y 100 becomes 980.
glm::vec2 CanvasToScreen(engine::World& world, glm::vec2 canvasPosition) {
  if (ui::Canvas* canvas = MainCanvas(world)) return canvas->TopLeftToScreen(canvasPosition);
  // Without a canvas the reference canvas is the screen.
  return {canvasPosition.x, static_cast<float>(engine::Screen::height()) - canvasPosition.y};
}

}  // namespace tl
