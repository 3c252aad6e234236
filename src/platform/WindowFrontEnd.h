// platform/WindowFrontEnd — the game in an SDL2 window with OpenGL ES 3.0 and sound.
// Supports:
//  [x] everything Window supports (size, high DPI, pointer 0 from mouse and touch, quit)
//  [x] the renderer drawing the world into the window each frame
//  [x] 30 fps pacing (FramePacer), screenshots, SDL audio (silent when no device opens)
//  [x] the desktop's clipboard (SdlClipboard) for the game while the window is open
//  [x] a quick first frame: the sprites decode while the window and its GL context open, and the
//      sound device opens only once the first frame is shown
#pragma once

#include <memory>
#include <string>

#include "engine/audio/SilentAudioDevice.h"
#include "platform/FramePacer.h"
#include "platform/FrontEnd.h"
#include "platform/Renderer.h"
#include "platform/SdlAudioOutput.h"
#include "platform/SdlClipboard.h"
#include "platform/Window.h"

namespace platform {

class WindowFrontEnd : public FrontEnd {
 public:
  struct Options {
    Window::Options window;
    Renderer::Paths paths;
    bool audio = true;
  };

  // Null with `error` set when the window or the renderer cannot start.
  static std::unique_ptr<WindowFrontEnd> Create(const Options& options, std::string* error);
  ~WindowFrontEnd() override;

  bool PumpEvents(engine::World& world) override;
  void Draw(const engine::World& world) override;
  void Present() override;
  double WaitForNextFrame() override { return pacer_.WaitForNextFrame(); }
  bool SaveScreenshot(const std::string& pngPath) override;
  engine::AudioDevice& audio() override;

  Window& window() { return *window_; }
  Renderer& renderer() { return *renderer_; }

 private:
  WindowFrontEnd() = default;
  // Once the first frame is on screen, so that opening the device never delays it.
  void OpenSound();

  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<SdlAudioOutput> sound_;
  SdlClipboard clipboard_;
  engine::SilentAudioDevice silent_;
  FramePacer pacer_;
  bool drawn_ = false;
  bool wantsSound_ = false;
  bool soundOpened_ = false;
  bool loaded_ = false;  // the first frame is shown
};

}  // namespace platform
