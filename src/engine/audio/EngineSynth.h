// The engine-sound synthesiser: a four-cylinder engine made of a firing-pulse oscillator (a few
// harmonics of the firing frequency), a low rumble one octave down and a filtered rasp of noise
// that grows with RPM. Pure maths on sample buffers, so it is tested without an audio device.
// RPM and volume glide towards their targets sample by sample and the oscillator phase is
// continuous, so jumps in either never click.
#pragma once

#include <cstdint>

namespace engine {

class EngineSynth {
 public:
  // Time for RPM and volume to close about 63% of a jump.
  static constexpr float kGlideSeconds = 0.04f;

  void SetTarget(float rpm, float volume);
  // Jumps to the targets at once (a freshly started engine has nothing to glide from).
  void SnapToTarget();
  // Adds `frames` samples to an interleaved stereo buffer at `sampleRate` Hz.
  void MixInto(float* stereo, int frames, int sampleRate);

  // Fundamental of the sound at `rpm`: two firings per revolution for four cylinders.
  static float FiringHz(float rpm) { return rpm / 30.0f; }
  float currentRpm() const { return rpm_; }
  float currentVolume() const { return volume_; }

 private:
  float targetRpm_ = 800;
  float targetVolume_ = 0;
  float rpm_ = 800;
  float volume_ = 0;
  double phase_ = 0;  // in firing cycles; double so hours of play stay in tune
  float noiseLow_ = 0;
  std::uint32_t noise_ = 0x1234567u;
};

}  // namespace engine
