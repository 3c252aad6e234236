// The two tiers of errors in one place.
//
// A broken invariant of our own code is checked in every build type (an assert vanishes under
// NDEBUG) and says why:
//   TORQUE_CHECK(it != children_.end(), "a child is always in its parent's list");
// A failed check throws BrokenInvariant, a std::logic_error naming the condition, the reason and
// the place. Every std::logic_error is a broken invariant (the container's, the world's too).
//
// Where the frame loop runs game code (component hooks, routines, tweens, UI events),
// RunSurvivingFailures logs a recoverable failure (any other std::exception) with what was
// running and carries on; broken content (ContentError), broken invariants and unknown
// exceptions go on up to main, which ends the game with the message.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/ContentError.h"
#include "engine/Debug.h"

namespace engine {

class BrokenInvariant : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void FailCheck(const char* condition, const char* reason, const char* file, int line);

// `describe()` names what ran ("Update of Car (DragCarMovement)"); it is called only on failure.
template <class Action, class Describe>
void RunSurvivingFailures(Action&& action, Describe&& describe) {
  try {
    action();
  } catch (const ContentError&) {
    throw;
  } catch (const std::logic_error&) {
    throw;
  } catch (const std::exception& e) {
    Debug::LogError(describe() + " failed: " + e.what());
  }
}

}  // namespace engine

#define TORQUE_CHECK(condition, reason)                                            \
  do {                                                                             \
    if (!(condition)) ::engine::FailCheck(#condition, reason, __FILE__, __LINE__); \
  } while (false)
