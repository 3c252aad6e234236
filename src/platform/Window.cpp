#include "platform/Window.h"

#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/Debug.h"
#include "engine/Input.h"
#include "engine/World.h"

namespace platform {
namespace {

SDL_GLContext CreateContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  return SDL_GL_CreateContext(window);
}

// Two black frames, each with one pixel of its own colour: after both are shown, a back buffer
// that survives swaps still has the second one's. A driver that flips between two buffers has
// the first one's, and more buffers or a cleared one have neither. A browser shows the page's
// frame only once control returns to it, so there the answer is no.
bool BackBufferSurvivesSwaps(SDL_Window* window) {
#ifdef __EMSCRIPTEN__
  (void)window;
  return false;
#else
  const float marks[2][3] = {{1, 0, 0}, {0, 1, 0}};
  for (const auto& mark : marks) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    glClearColor(mark[0], mark[1], mark[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
  }
  glDisable(GL_SCISSOR_TEST);
  unsigned char pixel[4] = {};
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  return pixel[0] < 64 && pixel[1] > 191 && pixel[2] < 64;
#endif
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
  // Mesa's software rasteriser starts a thread per core; a portrait frame shared among that many
  // costs more CPU in handing tiles out than it gains (measured by the window benchmarks), so it
  // gets four unless the player chose otherwise. Read when the driver loads, so set first.
  setenv("LP_NUM_THREADS", "4", 0);
  // Touches arrive as finger events; without this SDL would also turn them into mouse clicks.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<Window> w(new Window());
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return nullptr;
  }
  if (!options.desktopGl) w->context_ = CreateContext(w->window_, true);
  if (!w->context_) {
    w->gles_ = false;
    w->context_ = CreateContext(w->window_, false);
  }
  if (!w->context_) {
    *error = std::string("no OpenGL ES 3.0 or OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  // Pacing is ours (steady 30 fps); a vsync wait on top would only add jitter.
  SDL_GL_SetSwapInterval(0);
  w->backBufferSurvivesSwaps_ = BackBufferSurvivesSwaps(w->window_);
  w->input_ = std::make_unique<InputEvents>();
  w->RefreshSize();
  return w;
}

Window::~Window() {
  input_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::RefreshSize() {
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  playArea_ = Viewport::Letterboxed(drawableWidth_, drawableHeight_);
  input_->SetGeometry(playArea_, drawableWidth_, drawableHeight_, windowWidth_, windowHeight_);
  engine::Screen::SetSize(playArea_.width, playArea_.height);
}

bool Window::isFullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
  if (fullScreen == isFullScreen()) return;
  if (fullScreen) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    engine::Debug::LogWarning(std::string("cannot switch full screen: ") + SDL_GetError());
  }
  // Not every window manager (or none, as under Xvfb) gives the window its old size back.
  if (!fullScreen) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  RefreshSize();
}

bool Window::PumpEvents(engine::World& world) {
  // Cheap, and keeps engine::Screen right even if something else wrote it since.
  RefreshSize();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      quit_ = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
    } else {
      input_->Handle(event, world);
    }
  }
  if (input_->TakeFullScreenToggle()) SetFullScreen(!isFullScreen());
  return !quit_;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
