// Switches the game camera between its authored poses: the drift arena view and the drag strip
// view. A pose sets the lens at once and glides the rig (this component's object) to its place
// over a few frames; a new pose change cancels a glide still running.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Camera;
}

namespace tl {

class CameraStateChanger : public engine::Behaviour<CameraStateChanger> {
 public:
  static void DescribeFields(engine::Fields<CameraStateChanger>& fields);
  // Indices into allCameraStates.
  enum CameraStates { DriftCamera = 0, DragCamera = 1 };

  struct CameraState {
    std::string name;    // for the author
    glm::vec3 position;  // local position of the rig
    glm::vec3 rotation;  // local Euler angles of the rig, degrees
    float fieldOfView;   // degrees
    float nearClippingPlanes;
  };

  engine::Camera* camera = nullptr;
  std::vector<CameraState> allCameraStates;

  // Glides in five frames.
  void FastChangeState(int index);
  // Glides in about a hundred frames.
  void SlowChangeState(int index);

  engine::Routine FastChangeStateRoutine(CameraState state);
  engine::Routine SlowChangeStateRoutine(CameraState state);

 private:
  // The fraction of the remaining way the rig covers grows by this much per frame.
  static constexpr float kFastStep = 0.33f;
  static constexpr float kSlowStep = 0.01f;

  engine::Routine ChangeStateRoutine(CameraState state, float step);
};

}  // namespace tl
