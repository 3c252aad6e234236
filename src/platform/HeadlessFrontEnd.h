// platform/HeadlessFrontEnd — the front end of --headless runs.
// Supports:
//  [x] no window, no GL, no audio device: nothing is drawn or heard
//  [x] fixed steps of 1/30 s, as fast as the CPU allows (no waiting)
//  [x] engine::Screen at the 1080 x 1920 reference size
//  [ ] screenshots and layout frames (there are no pixels; both report it and fail)
#pragma once

#include "engine/audio/SilentAudioDevice.h"
#include "platform/FrontEnd.h"

namespace platform {

class HeadlessFrontEnd : public FrontEnd {
 public:
  static constexpr double kStepSeconds = 1.0 / 30.0;

  HeadlessFrontEnd();

  bool PumpEvents(engine::World&) override { return true; }
  void Draw(const engine::World&) override {}
  void Present() override { CountPresentedFrame(); }
  double WaitForNextFrame() override { return kStepSeconds; }
  bool SaveScreenshot(const std::string& pngPath) override;
  std::optional<engine::ui::LayoutFrame> DrawLayoutFrame(const engine::World& world) override;
  engine::AudioDevice& audio() override { return silent_; }

 private:
  engine::SilentAudioDevice silent_;
};

}  // namespace platform
