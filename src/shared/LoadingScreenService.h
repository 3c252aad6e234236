// The full-screen loading cover with a spinning wheel; this component sits on the cover itself.
// Callers show it, do their synchronous loading, and start hiding it in the same frame, so the
// cover stays up for one second of game time after the work is done.
#pragma once

#include "engine/Component.h"

namespace engine::ui {
class Image;
}

namespace tl {

class LoadingScreenService : public engine::Behaviour<LoadingScreenService> {
 public:
  static void DescribeFields(engine::Fields<LoadingScreenService>& fields);
  engine::ui::Image* wheelImage = nullptr;

  // Shows the cover and spins the wheel. Showing it again while shown adds a second spin.
  void ShowLoadingScreen();
  // Hides the cover one second of game time from now (never while the game is paused).
  void StartHideLoadingScreenRoutine();

  engine::Routine UpdateLoadingWheel();
  engine::Routine HideLoadingScreenRoutine();

 private:
  engine::RoutineHandle _wheelAnimationRoutine;
};

}  // namespace tl
