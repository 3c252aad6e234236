// platform/FrontEnd — what the game loop in main talks to, with or without a window.
// Supports:
//  [x] events in (pointer 0, back, resize, quit), the frame drawn, presented and paced
//  [x] --screenshot FILE --frames N: ScreenshotAfterFrames writes the frame drawn after N
//      frames, and screenshotDone() tells the loop it may stop
//  [x] the audio device the mixer plays through (silent when there is none)
// A loop reads:
//   double dt = 1.0 / 30;
//   while (frontEnd.PumpEvents(world)) {
//     world.Frame(dt);
//     frontEnd.Draw(world);
//     frontEnd.Present();
//     if (frontEnd.screenshotDone() || world.quitRequested()) break;
//     dt = frontEnd.WaitForNextFrame();
//   }
#pragma once

#include <string>

namespace engine {
class AudioDevice;
class World;
}  // namespace engine

namespace platform {

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Feeds the world's pointer, back presses and the screen size; false once the window was
  // closed (a back press with nothing to close ends the loop through World::quitRequested).
  virtual bool PumpEvents(engine::World& world) = 0;
  virtual void Draw(const engine::World& world) = 0;
  // Shows the drawn frame and tops up the sound.
  virtual void Present() = 0;
  // Waits until the next frame is due; returns the real seconds the frame covers.
  virtual double WaitForNextFrame() = 0;
  // Writes the frame drawn last (call between Draw and Present) as a PNG; false with a logged
  // message when there is nothing to read or the file cannot be written.
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
  virtual engine::AudioDevice& audio() = 0;

  // Arranges for the frame presented as number `frames` (from 1) to be saved to `pngPath`.
  void ScreenshotAfterFrames(std::string pngPath, int frames);
  bool screenshotDone() const { return screenshotDone_; }
  // The screenshot asked for was due but could not be written (the message is logged).
  bool screenshotFailed() const { return screenshotFailed_; }

 protected:
  // Called by Present implementations before they show a frame.
  void CountPresentedFrame();

 private:
  std::string screenshotPath_;
  int screenshotFrame_ = 0;
  int presented_ = 0;
  bool screenshotDone_ = false;
  bool screenshotFailed_ = false;
};

}  // namespace platform
