// platform/Window — the SDL2 window, its OpenGL context and its input.
// Supports:
//  [x] portrait 540 x 960 by default, resizable, high-DPI: engine::Screen always holds the
//      drawable size in pixels
//  [x] OpenGL ES 3.0 context first, desktop OpenGL 3.3 core when ES is not available
//  [x] mouse left button and the first finger both feed pointer 0, in drawable pixels with the
//      origin at the bottom left (touch-synthesised mouse events are ignored, so a tap counts once)
//  [x] quit on window close, Escape and Android back
//  [ ] further fingers (the game is played with one)
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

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
  };

  // Null with `error` set when SDL, the window or every GL context fails.
  static std::unique_ptr<Window> Open(const Options& options, std::string* error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Handles pending events, feeding the world's pointer; false once the player asked to quit.
  bool PumpEvents(engine::World& world);
  void SwapBuffers();

  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  // True for an OpenGL ES context, false for the desktop fallback.
  bool isGles() const { return gles_; }
  bool quitRequested() const { return quit_; }

 private:
  Window() = default;
  void RefreshSize();
  // Window points to drawable pixels, bottom-left origin.
  float ToPixelX(float pointX) const;
  float ToPixelY(float pointY) const;

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool gles_ = true;
  bool quit_ = false;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  // The finger that drives pointer 0, or -1; while one is down other fingers are ignored.
  SDL_FingerID activeFinger_ = -1;
  bool mouseDown_ = false;
};

}  // namespace platform
