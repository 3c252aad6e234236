// The one test the drag car, the race countdown and the drift car use to ignore touches on
// the user interface: whether a UI element on the layer named "UI" lies under the pointer now.
// Only the given raycaster's canvas is looked at; a play-area press (a key or a pad button) is on
// the UI only where a play-area surface (a tap-anywhere overlay) is shown.
#pragma once

namespace engine::ui {
class EventSystem;
class GraphicRaycaster;
}  // namespace engine::ui

namespace tl {

bool IsUiTap(engine::ui::EventSystem* eventSystem, engine::ui::GraphicRaycaster* graphicRaycaster);

}  // namespace tl
