// Registers the car presentation, camera rig and effects components under the type names content
// uses, and binds the camera rig's services. Fields (paths name objects of the same tree):
//   "CarModelAnimator"   frontRightWheel, frontLeftWheel (objects); frontRotatorLeft,
//                        frontRotatorRight, backRotatorLeft, backRotatorRight (Rotator objects)
//   "Rotator"            speedModifier (degrees per physics step; default 0)
//   "CarEffectHolder"    engineSound (EngineSound), bodyMeshRenderer (MeshRenderer with a
//                        material), hoodDust, upgradeSparks, rightSmoke, leftSmoke, antiLag
//                        (ParticleSystem), rightSkidMark, leftSkidMark (TrailRenderer); optional
//                        spoiler, airvent, neon (objects)
//   "WheelSkid"          no fields
//   "CameraStateChanger" camera (Camera); allCameraStates: [{name, position, rotation (Euler
//                        degrees), fieldOfView, nearClippingPlanes}], drift view first
//   "CameraFollow"       lookAtTarget, target (objects); offset [x, y, z] (default 0)
//   "CameraEffect"       mainCamera (Camera)
//   "FXManager"          fxSettings: a settings file {"fxDatas": [{"prefab": resource path of a
//                        ParticleSystem template, "pooledByDefaultCount": n}]}, one per FxEnum
#pragma once

namespace engine {
class ComponentRegistry;
}

namespace tl {

void RegisterPresentationComponents(engine::ComponentRegistry& registry);

}  // namespace tl
