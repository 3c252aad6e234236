// platform/InputEvents — SDL's input events turned into the game's one finger, its back action
// and the window's full-screen switch. Needs no window, so it is tested with made-up events.
// Supports:
//  [x] pointer 0 from the left mouse button or the first finger, in play-area pixels with the
//      origin at the bottom left; touch-synthesised mouse events are ignored, so a tap counts
//      once; a press on the black bars beside the play area is ignored
//  [x] space, Enter and a game pad's A button: a play-area press of pointer 0 (hold to drift,
//      tap to rev, start and shift), never a press of a button under the mouse
//  [x] whichever source pressed first owns pointer 0 until it lets go; the others wait
//  [x] Escape, a phone's back key and a pad's B: the world's back action
//  [x] F11: asks the window to switch full screen on or off
//  [x] game pads plugged in and pulled out while playing (SDL's game controller interface); a
//      pad pulled out while it holds pointer 0 lets go
//  [ ] further fingers (the game is played with one)
#pragma once

#include <SDL.h>

#include <glm/glm.hpp>
#include <map>

#include "platform/Viewport.h"

namespace engine {
class World;
}

namespace platform {

class InputEvents {
 public:
  // Opens SDL's game controller subsystem; without it (no joystick support) there are no pads.
  InputEvents();
  ~InputEvents();
  InputEvents(const InputEvents&) = delete;
  InputEvents& operator=(const InputEvents&) = delete;

  // Where the game is drawn: `playArea` inside a drawable of `drawableWidth` x `drawableHeight`
  // pixels, shown in a window of `windowWidth` x `windowHeight` points (more pixels than points
  // on a high-DPI screen).
  void SetGeometry(const Viewport& playArea, int drawableWidth, int drawableHeight, int windowWidth,
                   int windowHeight);
  // Feeds the world with one event; true when the event was one of ours.
  bool Handle(const SDL_Event& event, engine::World& world);
  // True once after F11.
  bool TakeFullScreenToggle();
  int padCount() const { return static_cast<int>(pads_.size()); }

 private:
  enum class Source { kNone, kMouse, kFinger, kKey, kPad };

  // Window points (top-left origin) to play-area pixels (bottom-left origin).
  glm::vec2 FromWindowPoints(float x, float y) const;
  // Drawable pixels (top-left origin) to play-area pixels (bottom-left origin).
  glm::vec2 FromDrawablePixels(float x, float y) const;
  bool IsOnPlayArea(glm::vec2 position) const;
  void PressPlayArea(engine::World& world, Source source, Sint64 id);
  void ReleasePlayArea(engine::World& world, Source source, Sint64 id);
  void OpenPad(int deviceIndex);
  void ClosePad(engine::World& world, SDL_JoystickID instance);

  bool controllersOpen_ = false;
  Viewport playArea_;
  int drawableWidth_ = 0;
  int drawableHeight_ = 0;
  float pixelsPerPointX_ = 1;
  float pixelsPerPointY_ = 1;
  // Who holds pointer 0: the source and its id (finger id, key code or pad instance).
  Source owner_ = Source::kNone;
  Sint64 ownerId_ = 0;
  bool fullScreenToggle_ = false;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace platform
