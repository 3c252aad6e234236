// platform/Window — the SDL2 window, its OpenGL context and its input.
// Supports:
//  [x] portrait 540 x 960 by default, resizable, high-DPI: the game is drawn into the play area,
//      the widest portrait (9:16) rectangle that fits the drawable, centred between black bars,
//      and engine::Screen always holds the play area's size in pixels
//  [x] F11 switches full screen (the desktop's resolution) on and off
//  [x] OpenGL ES 3.0 context first, desktop OpenGL 3.3 core when ES is not available (or when
//      asked for); at most four threads for Mesa's software rasteriser unless LP_NUM_THREADS
//      says otherwise
//  [x] mouse, touch, keys and game pads as InputEvents turns them into pointer 0 and back
//  [x] quit on window close
//  [x] tells whether its back buffer still holds the last frame after a swap (tried once at
//      opening: Mesa's software rasteriser copies it out; a flipping driver or a browser does not)
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/InputEvents.h"
#include "platform/Viewport.h"

namespace engine {
class World;
}

namespace platform {

class Window {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    std::string title = "Torque Loop";
    // Hidden windows still render (tests and benchmarks under Xvfb).
    bool visible = true;
    // Desktop OpenGL 3.3 core even where OpenGL ES exists: benchmarks read driver statistics
    // that only desktop contexts offer.
    bool desktopGl = false;
  };

  // Null with `error` set when SDL, the window or every GL context fails.
  static std::unique_ptr<Window> Open(const Options& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events, feeding the world's pointer and back action; false once the window
  // was closed.
  bool PumpEvents(engine::World& world);
  void SwapBuffers();

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // Where the frame is drawn inside the drawable.
  const Viewport& playArea() const { return playArea_; }
  bool isFullScreen() const;
  void SetFullScreen(bool fullScreen);
  // True for an OpenGL ES context, false for the desktop fallback.
  bool isGles() const { return gles_; }
  // The back buffer keeps what was drawn into it across SwapBuffers.
  bool backBufferSurvivesSwaps() const { return backBufferSurvivesSwaps_; }
  bool quitRequested() const { return quit_; }

 private:
  Window() = default;
  void RefreshSize();

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = true;
  bool backBufferSurvivesSwaps_ = false;
  bool quit_ = false;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  Viewport playArea_;
  // The window's size before it went full screen, in points.
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  std::unique_ptr<InputEvents> input_;
};

}  // namespace platform
