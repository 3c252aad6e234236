/*
 * Enabling and disabling join and leave the global mixer, which pulls fresh targets through the
 * synth on each render.
 */
#include "engine/audio/EngineSound.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

// The copy takes the settings but starts with its own new synth, so it snaps to its targets on
// first use.
EngineSound::EngineSound(const EngineSound& other)
    : Behaviour<EngineSound>(other), masterVolume(other.masterVolume), rpm(other.rpm) {}

EngineSound::~EngineSound() { AudioMixer::Global().RemoveEngine(*this); }

EngineSynth& EngineSound::synth() {
  synth_.SetTarget(rpm, masterVolume);
  if (!started_) {
    synth_.SnapToTarget();
    started_ = true;
  }
  return synth_;
}

void EngineSound::OnEnable() { AudioMixer::Global().AddEngine(*this); }

void EngineSound::OnDisable() { AudioMixer::Global().RemoveEngine(*this); }

}  // namespace engine
