/*
 * Counts presented frames and has the subclass save the chosen one as a PNG.
 */
#include "platform/FrontEnd.h"

#include <algorithm>

namespace platform {

void FrontEnd::ScreenshotAfterFrames(std::string pngPath, int frames) {
  screenshotPath_ = std::move(pngPath);
  // Counting starts at 1, so 0 would never match.
  screenshotFrame_ = std::max(frames, 1);
  screenshotDone_ = false;
}

void FrontEnd::CountPresentedFrame() {
  ++presented_;
  if (!screenshotPath_.empty() && presented_ == screenshotFrame_) {
    screenshotFailed_ = !SaveScreenshot(screenshotPath_);
    screenshotDone_ = true;
  }
}

}  // namespace platform
