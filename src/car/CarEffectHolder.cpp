/*
 * Plays and stops a car's particle effects, sets its engine volume, fades its skid trails and
 * applies its tuning looks. Most calls act at once on a linked component; the trail fade is a
 * routine that spreads its work over frames and shares its target through a member. Tuning takes
 * two paths: floats written to the body's shared material, and optional objects switched on or
 * off. DescribeFields has to fill the links before any of this runs.
 */
#include "car/CarEffectHolder.h"

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Prefab.h"
#include "engine/Time.h"
#include "engine/audio/EngineSound.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace tl {

void CarEffectHolder::EnableHoodDust() { hoodDust->Play(); }

void CarEffectHolder::EnableSparkEffect() { upgradeSparks->Play(); }

// Muting changes the volume alone; the sound is not stopped here.
void CarEffectHolder::IsSoundEnable(bool isSoundEnable) {
  engineSound->masterVolume = isSoundEnable ? kEngineVolume : 0.0f;
}

// A fade still running would write its own times over these zeros on its next frame.
void CarEffectHolder::DisableTrails() {
  rightSkidMark->time = 0;
  leftSkidMark->time = 0;
}

// The target is set before the routine starts. An older fade still running reads the same member,
// so it heads for the new target too.
void CarEffectHolder::StartSkidMarkAnimation(float newTime) {
  _targetTime = newTime;
  StartCoroutine(ChangeSkidMarkTime());
}

engine::Routine CarEffectHolder::ChangeSkidMarkTime() {
  // Each trail keeps its own start, so two trails that begin apart still arrive together.
  const float rightStart = rightSkidMark->time;
  const float leftStart = leftSkidMark->time;
  // Each step adds its frame before it writes, so the first step already moves the trails.
  const double end = engine::MomentAfter(0, Duration);
  double elapsed = 0;
  while (!engine::HasReached(elapsed, end)) {
    elapsed += engine::Time::deltaTime();
    // The step that reaches the end uses exactly 1, so rounding in the division cannot leave the
    // trails short. Before that the share is linear: from 0 to a target of 1, half a second in
    // gives t = 0.25 and a trail time of 0.25.
    const float t = engine::HasReached(elapsed, end)
                        ? 1
                        : engine::Mathf::Clamp01(static_cast<float>(elapsed) / Duration);
    rightSkidMark->time = rightStart + (_targetTime - rightStart) * t;
    leftSkidMark->time = leftStart + (_targetTime - leftStart) * t;
    // Gives up the rest of the frame; without it the whole fade would run within one.
    co_await engine::NextFrame{};
  }
}

void CarEffectHolder::TuningHood(float value) { SetBodyFloat(_hood, value); }

void CarEffectHolder::TuningBumpers(float value) { SetBodyFloat(_bumper, value); }

void CarEffectHolder::TuningBaseColor(float value) { SetBodyFloat(_base, value); }

void CarEffectHolder::TuningWindow(float value) { SetBodyFloat(_windows, value); }

void CarEffectHolder::TuningTires(float value) { SetBodyFloat(_rim, value); }

// The sponsor look is spread over two material properties, which must change together.
void CarEffectHolder::TuningSponsor(float value) {
  SetBodyFloat(_sponsorWindows, value);
  SetBodyFloat(_sponsorFull, value);
}

void CarEffectHolder::TuningAirvent(bool state) { ShowOptionalPart(airvent, state); }

void CarEffectHolder::TuningSpoiler(bool state) { ShowOptionalPart(spoiler, state); }

void CarEffectHolder::TuningNeon(bool state) { ShowOptionalPart(neon, state); }

void CarEffectHolder::EnableSmoke() {
  rightSmoke->Play();
  leftSmoke->Play();
}

void CarEffectHolder::DisableSmoke() {
  rightSmoke->Stop();
  leftSmoke->Stop();
}

void CarEffectHolder::EnableAntiLag() { antiLag->Play(); }

void CarEffectHolder::DisableAntiLag() { antiLag->Stop(); }

void CarEffectHolder::ShowOptionalPart(engine::GameObject* part, bool state) {
  // Not every body has a place for every part; buying one for such a car changes only numbers.
  if (part) part->SetActive(state);
}

// Neither pointer is tested here; the material's presence is checked when the links are resolved
// in DescribeFields.
void CarEffectHolder::SetBodyFloat(std::string_view property, float value) {
  bodyMeshRenderer->sharedMaterial->SetFloat(property, value);
}

void CarEffectHolder::DescribeFields(engine::Fields<CarEffectHolder>& fields) {
  fields.Link("engineSound", &CarEffectHolder::engineSound);
  fields.Link("bodyMeshRenderer", &CarEffectHolder::bodyMeshRenderer);
  fields.Read(
      [](CarEffectHolder&, const engine::ContentNode& node, engine::PrefabContext& context) {
        // The tuning switches live on the body's material.
        context.ResolveComponent<engine::MeshRenderer>(
            node, "bodyMeshRenderer", [node](engine::MeshRenderer& body) {
              // Rejects a body without a material at loading, before a tuning call could
              // dereference it.
              if (!body.sharedMaterial) node.Fail("bodyMeshRenderer: the body has no material");
            });
      });
  // These three may stay null, which ShowOptionalPart allows for. The other links are used without
  // a null test, so a new optional one needs its own.
  fields.OptionalLink("spoiler", &CarEffectHolder::spoiler);
  fields.OptionalLink("airvent", &CarEffectHolder::airvent);
  fields.OptionalLink("neon", &CarEffectHolder::neon);
  fields.Link("hoodDust", &CarEffectHolder::hoodDust);
  fields.Link("upgradeSparks", &CarEffectHolder::upgradeSparks);
  fields.Link("rightSmoke", &CarEffectHolder::rightSmoke);
  fields.Link("leftSmoke", &CarEffectHolder::leftSmoke);
  fields.Link("antiLag", &CarEffectHolder::antiLag);
  fields.Link("rightSkidMark", &CarEffectHolder::rightSkidMark);
  fields.Link("leftSkidMark", &CarEffectHolder::leftSkidMark);
}

}  // namespace tl
