/*
 * Applies an authored camera pose by setting the lens values and then gliding the rig with a
 * coroutine. The fast and slow changes share one routine and differ only in the step size. Both
 * stop every coroutine on this component first, so two glides never pull the rig in different
 * directions.
 */
#include "camera/CameraStateChanger.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"

namespace tl {

void CameraStateChanger::FastChangeState(int index) {
  StopAllCoroutines();
  // The range check of at() throws for an index outside the list; a negative index becomes a huge
  // size_t and is caught the same way.
  StartCoroutine(FastChangeStateRoutine(allCameraStates.at(static_cast<size_t>(index))));
}

void CameraStateChanger::SlowChangeState(int index) {
  StopAllCoroutines();
  StartCoroutine(SlowChangeStateRoutine(allCameraStates.at(static_cast<size_t>(index))));
}

engine::Routine CameraStateChanger::FastChangeStateRoutine(CameraState state) {
  return ChangeStateRoutine(std::move(state), kFastStep);
}

engine::Routine CameraStateChanger::SlowChangeStateRoutine(CameraState state) {
  return ChangeStateRoutine(std::move(state), kSlowStep);
}

// The state is taken by value, so the coroutine keeps its own copy between frames. With a step of
// 0.33, v runs 0, 0.33, 0.66, 0.99: the first pass moves nothing, and the gap then shrinks to
// 0.67, 0.23 and 0.002 of its size.
engine::Routine CameraStateChanger::ChangeStateRoutine(CameraState state, float step) {
  camera->fieldOfView = state.fieldOfView;
  camera->nearClipPlane = state.nearClippingPlanes;
  const glm::quat targetRotation = engine::Quaternion::Euler(state.rotation);
  engine::Transform& rig = transform();
  // Each frame closes the fraction v of the gap left from where the rig is now, so the glide
  // eases out.
  for (float v = 0; v < 1; v += step) {
    const glm::vec3 current = rig.localPosition();
    rig.SetLocalPosition(current + (state.position - current) * engine::Mathf::Clamp01(v));
    rig.SetLocalRotation(engine::Quaternion::Lerp(rig.localRotation(), targetRotation, v));
    co_await engine::NextFrame{};
  }
  // The loop leaves a small remainder, which this final write removes.
  rig.SetLocalPosition(state.position);
  rig.SetLocalRotation(targetRotation);
}

void CameraStateChanger::DescribeFields(engine::Fields<CameraStateChanger>& fields) {
  fields.Link("camera", &CameraStateChanger::camera);
  fields.Read([](CameraStateChanger& c, const engine::ContentNode& node, engine::PrefabContext&) {
    // The order in content matters, since CameraStates uses positions in this list: drift first,
    // drag second.
    for (const engine::ContentNode& state : node.Array("allCameraStates")) {
      c.allCameraStates.push_back({state.String("name", ""), state.Vec3("position"),
                                   state.Vec3("rotation"), state.FloatIn("fieldOfView", 1, 179),
                                   state.FloatIn("nearClippingPlanes", 0.001f, 1000)});
    }
    if (c.allCameraStates.size() < 2)
      node.Field("allCameraStates").Fail("expected the drift view and the drag view");
  });
}

}  // namespace tl
