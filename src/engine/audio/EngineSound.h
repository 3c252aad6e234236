// The engine sound of one car: the game sets `masterVolume` (0..1) and `rpm` as it drives, and
// the sound follows them smoothly. While enabled it is part of the global mix.
#pragma once

#include "engine/Component.h"
#include "engine/audio/EngineSynth.h"

namespace engine {

class EngineSound : public Behaviour<EngineSound> {
 public:
  float masterVolume = 1;
  float rpm = 900;

  EngineSound() = default;
  EngineSound(const EngineSound& other);
  ~EngineSound() override;

  // The synthesiser with this frame's targets; the mixer renders it.
  EngineSynth& synth();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  EngineSynth synth_;
  bool started_ = false;
};

}  // namespace engine
