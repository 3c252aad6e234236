/*
 * Sets the screen size for runs without a window and answers each screenshot request with a logged
 * error and false.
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

}  // namespace platform
