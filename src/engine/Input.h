// The primary pointer (the first finger, or the left mouse button), sampled once a frame.
// The front end queues what happened since the last frame; the world samples it at the start of
// the frame's input phase, and game code reads it through the static Input accessors.
// Positions are screen pixels with the origin at the bottom left, as the engine reports them.
// A play-area press (the space bar, Enter, a pad's A button) is pointer 0 going down on the game
// world wherever the pointer is: the UI sees it only on a surface that stands for the play area
// (ui::IPlayAreaSurface, a tap-anywhere overlay), so it can rev, drift, start and shift but never
// press a button.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Pointer {
 public:
  void QueueDown(glm::vec2 screenPosition);
  void QueueMove(glm::vec2 screenPosition);
  void QueueUp(glm::vec2 screenPosition);
  void QueuePlayAreaDown();
  // Releases whatever holds the pointer (a play-area press or a touch) where the pointer is.
  void QueueRelease();
  // Turns the queued events into this frame's state.
  void Sample();

  bool wentDown() const { return wentDown_; }
  bool wentUp() const { return wentUp_; }
  bool held() const { return held_; }
  glm::vec2 position() const { return position_; }
  // True from a play-area press until the next press of another kind, so its release frame is
  // off the UI too.
  bool onPlayArea() const { return onPlayArea_; }

 private:
  bool queuedDown_ = false;
  bool queuedUp_ = false;
  bool queuedHeld_ = false;
  bool wentDown_ = false;
  bool wentUp_ = false;
  bool held_ = false;
  bool onPlayArea_ = false;
  bool queuedOnPlayArea_ = false;
  glm::vec2 position_{0};
  glm::vec2 queuedPosition_{0};
};

class Input {
 public:
  // Only button 0 exists on a phone; other buttons read as never pressed.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static glm::vec3 mousePosition();
  // True while pointer 0 is a play-area press: only play-area surfaces of the UI lie under it.
  static bool IsPlayAreaPress();

  static void Use(const Pointer* pointer);
};

// Size of the screen in pixels: the window's drawable size, or the reference canvas headless.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine
