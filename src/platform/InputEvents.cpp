/*
 * Translates SDL events into pointer 0, the back action and the full-screen request. Handle
 * dispatches on the event type; positions go through the geometry from SetGeometry, so that has to
 * be set before mouse or finger events arrive and again when the window changes. Mouse, finger,
 * key and pad compete for pointer 0 through owner_: a press is taken only while nobody holds it,
 * and only the holder's release frees it.
 */
#include "platform/InputEvents.h"

#include <algorithm>
#include <utility>

#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {
namespace {

bool IsPlayKey(SDL_Keycode key) {
  return key == SDLK_SPACE || key == SDLK_RETURN || key == SDLK_KP_ENTER;
}

bool IsBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

InputEvents::InputEvents() {
  controllersOpen_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!controllersOpen_) {
    engine::Debug::LogWarning(std::string("no game pads: ") + SDL_GetError());
  }
  // Pads already plugged in arrive as device-added events, like those plugged in later.
}

// Pads are closed while their subsystem is still running, and the subsystem is quit only if the
// constructor managed to start it.
InputEvents::~InputEvents() {
  for (auto& [instance, pad] : pads_) SDL_GameControllerClose(pad);
  if (controllersOpen_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputEvents::SetGeometry(const Viewport& playArea, int drawableWidth, int drawableHeight,
                              int windowWidth, int windowHeight) {
  playArea_ = playArea;
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
  // A drawable 2160 pixels wide in a window of 1080 points gives 2. The lower bound of 1 keeps a
  // window of size zero from dividing by zero.
  pixelsPerPointX_ =
      static_cast<float>(drawableWidth) / static_cast<float>(std::max(windowWidth, 1));
  pixelsPerPointY_ =
      static_cast<float>(drawableHeight) / static_cast<float>(std::max(windowHeight, 1));
}

glm::vec2 InputEvents::FromWindowPoints(float x, float y) const {
  return FromDrawablePixels(x * pixelsPerPointX_, y * pixelsPerPointY_);
}

glm::vec2 InputEvents::FromDrawablePixels(float x, float y) const {
  // Flips y and then moves the origin to the play area's corner: in a drawable 1920 high with
  // playArea_.y at 60, a y of 100 becomes 1920 - 100 - 60 = 1760.
  return {x - static_cast<float>(playArea_.x),
          static_cast<float>(drawableHeight_) - y - static_cast<float>(playArea_.y)};
}

bool InputEvents::IsOnPlayArea(glm::vec2 position) const {
  // The far edges are outside: with a width of 1080, x = 1079.5 counts and x = 1080 does not.
  return position.x >= 0 && position.y >= 0 && position.x < static_cast<float>(playArea_.width) &&
         position.y < static_cast<float>(playArea_.height);
}

void InputEvents::PressPlayArea(engine::World& world, Source source, Sint64 id) {
  if (owner_ != Source::kNone) return;
  owner_ = source;
  ownerId_ = id;
  world.pointer().QueuePlayAreaDown();
}

void InputEvents::ReleasePlayArea(engine::World& world, Source source, Sint64 id) {
  // The id matters as well as the source: if space holds the pointer, letting go of Enter changes
  // nothing.
  if (owner_ != source || ownerId_ != id) return;
  owner_ = Source::kNone;
  world.pointer().QueueRelease();
}

void InputEvents::OpenPad(int deviceIndex) {
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) {
    engine::Debug::LogWarning(std::string("cannot open a game pad: ") + SDL_GetError());
    return;
  }
  // Pads are keyed by instance id, which stays the same while a pad is connected; a device index
  // can shift as pads come and go.
  const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // A pad can be announced twice (present at start and reported again); keep one handle.
  if (pads_.count(instance)) {
    // SDL counts the opens of a device, so this undoes only the second one and the stored handle
    // stays valid.
    SDL_GameControllerClose(pad);
    return;
  }
  pads_[instance] = pad;
}

void InputEvents::ClosePad(engine::World& world, SDL_JoystickID instance) {
  auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  // Lets go before the pad is forgotten, as no button-up can be counted on from a pad that is
  // gone. Does nothing if this pad is not the holder.
  ReleasePlayArea(world, Source::kPad, instance);
  SDL_GameControllerClose(it->second);
  pads_.erase(it);
}

// Reads and clears the request in one step, so several F11 presses between two calls count as one.
bool InputEvents::TakeFullScreenToggle() { return std::exchange(fullScreenToggle_, false); }

bool InputEvents::Handle(const SDL_Event& event, engine::World& world) {
  engine::Pointer& pointer = world.pointer();
  switch (event.type) {
    case SDL_KEYDOWN: {
      if (event.key.repeat) return true;  // a held key presses once
      const SDL_Keycode key = event.key.keysym.sym;
      if (IsPlayKey(key)) {
        PressPlayArea(world, Source::kKey, key);
      } else if (IsBackKey(key)) {
        world.QueueBackPress();
      } else if (key == SDLK_F11) {
        fullScreenToggle_ = true;
      } else {
        return false;
      }
      return true;
    }
    case SDL_KEYUP:
      if (!IsPlayKey(event.key.keysym.sym)) return false;
      ReleasePlayArea(world, Source::kKey, event.key.keysym.sym);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // Here `which` is a device index; in the removed and button events it is an instance id.
      OpenPad(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(world, event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        PressPlayArea(world, Source::kPad, event.cbutton.which);
      } else if (event.cbutton.button == SDL_CONTROLLER_BUTTON_B) {
        world.QueueBackPress();
      }
      return true;
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        ReleasePlayArea(world, Source::kPad, event.cbutton.which);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return false;
      }
      const glm::vec2 at =
          FromWindowPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      if (owner_ != Source::kNone || !IsOnPlayArea(at)) return true;
      // No id is stored, because the mouse's release checks the source alone.
      owner_ = Source::kMouse;
      pointer.QueueDown(at);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return false;
      // The mouse is where the pointer is unless a finger holds it.
      if (owner_ != Source::kFinger) {
        pointer.QueueMove(FromWindowPoints(static_cast<float>(event.motion.x),
                                           static_cast<float>(event.motion.y)));
      }
      return true;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
        return false;
      }
      // The release is queued even off the play area, so a drag that ends on the black bars still
      // lets go.
      if (owner_ == Source::kMouse) {
        owner_ = Source::kNone;
        pointer.QueueUp(FromWindowPoints(static_cast<float>(event.button.x),
                                         static_cast<float>(event.button.y)));
      }
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window.
      const glm::vec2 at =
          FromDrawablePixels(event.tfinger.x * static_cast<float>(drawableWidth_),
                             event.tfinger.y * static_cast<float>(drawableHeight_));
      // Movement and release count only from the finger that pressed; events of other fingers are
      // consumed without effect.
      const bool owns = owner_ == Source::kFinger && ownerId_ == event.tfinger.fingerId;
      if (event.type == SDL_FINGERDOWN) {
        if (owner_ == Source::kNone && IsOnPlayArea(at)) {
          owner_ = Source::kFinger;
          ownerId_ = event.tfinger.fingerId;
          pointer.QueueDown(at);
        }
      } else if (owns && event.type == SDL_FINGERUP) {
        owner_ = Source::kNone;
        pointer.QueueUp(at);
      } else if (owns) {
        pointer.QueueMove(at);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform
