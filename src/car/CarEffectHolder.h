// A car model's effects: tyre smoke, hood dust, upgrade sparks, the anti-lag flame, the two skid
// trails, the engine sound and the tuning looks (switches on the body's shared material and three
// optional body parts). The drift controller, the drag drive models and the tuning shop drive
// it; every reference is authored on the car template.
#pragma once

#include <string_view>

#include "engine/Component.h"

namespace engine {
class EngineSound;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace tl {

class CarEffectHolder : public engine::Behaviour<CarEffectHolder> {
 public:
  static void DescribeFields(engine::Fields<CarEffectHolder>& fields);
  // Seconds a skid trail change takes.
  static constexpr float Duration = 2.0f;
  // The engine sound's volume while sound is on, under the effects and the music.
  static constexpr float kEngineVolume = 0.1f;

  engine::EngineSound* engineSound = nullptr;
  engine::MeshRenderer* bodyMeshRenderer = nullptr;
  // Optional body parts; a car without one ignores its tuning switch.
  engine::GameObject* spoiler = nullptr;
  engine::GameObject* airvent = nullptr;
  engine::GameObject* neon = nullptr;
  engine::ParticleSystem* hoodDust = nullptr;
  engine::ParticleSystem* upgradeSparks = nullptr;
  engine::ParticleSystem* rightSmoke = nullptr;
  engine::ParticleSystem* leftSmoke = nullptr;
  engine::ParticleSystem* antiLag = nullptr;
  engine::TrailRenderer* rightSkidMark = nullptr;
  engine::TrailRenderer* leftSkidMark = nullptr;

  // The trail time ChangeSkidMarkTime heads for; the drift controller sets it before starting
  // the routine, and a running routine follows later changes.
  float _targetTime = 1;

  void EnableHoodDust();
  void EnableSparkEffect();
  engine::EngineSound* GetEngineSound() const { return engineSound; }
  // The engine sound plays at a tenth of full volume when sound is on.
  void IsSoundEnable(bool isSoundEnable);
  // No skid trails at all (drag cars run straight).
  void DisableTrails();
  void StartSkidMarkAnimation(float newTime);
  // Moves both trail times to `_targetTime` over `Duration` seconds of game time. Run it on
  // this component; a new run does not stop an older one.
  engine::Routine ChangeSkidMarkTime();

  // 0 shows the stock part, 1 the tuned one; the material is shared, so every model using it
  // changes.
  void TuningHood(float value);
  void TuningBumpers(float value);
  void TuningBaseColor(float value);
  void TuningWindow(float value);
  void TuningTires(float value);
  void TuningSponsor(float value);
  void TuningAirvent(bool state);
  void TuningSpoiler(bool state);
  void TuningNeon(bool state);

  void EnableSmoke();
  void DisableSmoke();
  void EnableAntiLag();
  void DisableAntiLag();

 private:
  // The body shader's feature switches. Our materials are keyed by property name, so the names
  // themselves serve as the identifiers.
  static constexpr std::string_view _sponsorWindows = "_SponsorWinows";
  static constexpr std::string_view _sponsorFull = "_SponsorsFull";
  static constexpr std::string_view _windows = "_Windows";
  static constexpr std::string_view _bumper = "_Bumper";
  static constexpr std::string_view _hood = "_Hood";
  static constexpr std::string_view _base = "_Base";
  static constexpr std::string_view _rim = "_Rim";

  static void ShowOptionalPart(engine::GameObject* part, bool state);
  void SetBodyFloat(std::string_view property, float value);
};

}  // namespace tl
