// The tutorial's presenter: the windows that guide a new player through the first races. Each
// window decides by its own saved flags whether to show anything. The drag car calls the windows
// around the pre-start revving and the first gear changes.
#pragma once

#include "engine/Component.h"

namespace tl {

class AiDragMovement;
class DragCarMovement;
class UiController;

class TutorialControlService : public engine::Behaviour<TutorialControlService> {
 public:
  void Construct(UiController& uiController, DragCarMovement& dragCarMovement,
                 AiDragMovement& aiDragMovement);

  // Every frame of the pre-start revving.
  void EnableWindowAfterFirstStart();
  // When the pre-start revving stops.
  void DisableWindowAfterFirstStart();
  // When the shift hint fires in one of the first five gears.
  void EnableWindowBeforeGearChange();
  // When the shift hint fires.
  void EnableWindowBeforeFirstGearChange();
  // The first thing the drag button does.
  void EnableWindowBeforeFirstStart();
  // On a win, after the level counter has advanced.
  void EnableWindowAfterWin();
  // When a lost race is paid out.
  void EnableWindowAfterFirstLose();
  // When the player's torque is well above the coming opponent's.
  void EnableWindowAfterCompleteUpgrade();

 private:
  UiController* _uiController = nullptr;
  DragCarMovement* _dragCarMovement = nullptr;
  AiDragMovement* _aiDragMovement = nullptr;
};

}  // namespace tl
