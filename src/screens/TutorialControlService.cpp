#include "screens/TutorialControlService.h"

namespace tl {

void TutorialControlService::Construct(UiController& uiController, DragCarMovement& dragCarMovement,
                                       AiDragMovement& aiDragMovement) {
  _uiController = &uiController;
  _dragCarMovement = &dragCarMovement;
  _aiDragMovement = &aiDragMovement;
}

// The windows and their saved flags come with the tutorial's scenario; until then a new player
// races without guidance.
void TutorialControlService::EnableWindowAfterFirstStart() {}

void TutorialControlService::DisableWindowAfterFirstStart() {}

void TutorialControlService::EnableWindowBeforeGearChange() {}

void TutorialControlService::EnableWindowBeforeFirstGearChange() {}

void TutorialControlService::EnableWindowBeforeFirstStart() {}

void TutorialControlService::EnableWindowAfterWin() {}

void TutorialControlService::EnableWindowAfterFirstLose() {}

void TutorialControlService::EnableWindowAfterCompleteUpgrade() {}

}  // namespace tl
