/*
 * Fixes the screen at 1080 by 1920 and answers both requests for pixels with a logged error and a
 * failure value, false or an empty optional, which callers must handle.
 */
#include "platform/HeadlessFrontEnd.h"

#include "engine/Debug.h"
#include "engine/Input.h"

namespace platform {

HeadlessFrontEnd::HeadlessFrontEnd() { engine::Screen::SetSize(1080, 1920); }

bool HeadlessFrontEnd::SaveScreenshot(const std::string& pngPath) {
  engine::Debug::LogError(pngPath + ": no screenshot in a headless run (nothing is drawn)");
  return false;
}

std::optional<engine::ui::LayoutFrame> HeadlessFrontEnd::DrawLayoutFrame(const engine::World&) {
  engine::Debug::LogError("no layout check in a headless run (nothing is drawn)");
  return std::nullopt;
}

}  // namespace platform
