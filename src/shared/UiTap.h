// The one test the drag car, the race countdown and the drift car use to ignore touches on
// the user interface: whether a UI element on the layer named "UI" lies under the pointer now.
// The given raycaster's canvas is looked at, and every canvas drawn above it (the advertisements'
// overlay), so nothing under an open advertisement reaches the game; a play-area press (a key or
// a pad button) is on the UI only where a play-area surface (a tap-anywhere overlay) is shown.
#pragma once

namespace engine {
class World;
namespace ui {
class EventSystem;
class GraphicRaycaster;
}  // namespace ui
}  // namespace engine

namespace tl {

// What the test looks at, found once by each user when it is injected: the scene's event system
// and the UI canvas's raycaster, inactive ones included (the scene is still loading then).
struct UiTapTargets {
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::ui::GraphicRaycaster* graphicRaycaster = nullptr;
};
UiTapTargets FindUiTapTargets(engine::World& world);

// A scene that takes touches has a raycaster; its absence is a broken scene, checked.
bool IsUiTap(engine::ui::EventSystem* eventSystem, engine::ui::GraphicRaycaster* graphicRaycaster);
// Whether a cover (EventSystem::IsCover) of any canvas lies under the pointer now: a press held
// there reaches the game only once the cover is gone.
bool IsUnderCover(engine::ui::EventSystem* eventSystem);

}  // namespace tl
