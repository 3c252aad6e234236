/*
 * Generates the engine tone sample by sample and adds it to a stereo buffer. Pitch, volume, phase
 * and noise state carry over between calls, so consecutive buffers join without a break.
 */
#include "engine/audio/EngineSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void EngineSynth::SetTarget(float rpm, float volume) {
  targetRpm_ = std::clamp(rpm, 0.0f, 20000.0f);
  targetVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void EngineSynth::SnapToTarget() {
  rpm_ = targetRpm_;
  volume_ = targetVolume_;
}

void EngineSynth::MixInto(float* stereo, int frames, int sampleRate) {
  if (frames <= 0 || sampleRate <= 0) return;
  // When both current and target volume are near zero, the glide is skipped and pitch jumps to its
  // target unheard.
  if (volume_ < 1e-5f && targetVolume_ < 1e-5f) {
    volume_ = targetVolume_;
    rpm_ = targetRpm_;
    return;
  }
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
  // At 48000 Hz the time constant spans 1920 samples, so each sample closes about 0.05% of the
  // remaining gap.
  const float glide = 1.0f - std::exp(-1.0f / (kGlideSeconds * static_cast<float>(sampleRate)));
  const double secondsPerSample = 1.0 / sampleRate;
  for (int i = 0; i < frames; ++i) {
    rpm_ += (targetRpm_ - rpm_) * glide;
    volume_ += (targetVolume_ - volume_) * glide;
    phase_ += FiringHz(rpm_) * secondsPerSample;
    // The wrap must be an even number of cycles: the rumble runs at half the phase, and 1024 takes
    // exactly 512 cycles off it.
    if (phase_ >= 1024.0) phase_ -= 1024.0;  // whole cycles: every partial stays continuous
    const float p = static_cast<float>(phase_ - std::floor(phase_));
    const float half = static_cast<float>(phase_ * 0.5 - std::floor(phase_ * 0.5));
    // Firing pulses: a fundamental with falling harmonics, a rumble an octave below.
    float tone = std::sin(kTau * p) + 0.5f * std::sin(kTau * 2 * p + 0.3f) +
                 0.25f * std::sin(kTau * 3 * p + 0.9f) + 0.45f * std::sin(kTau * half);
    // Each firing opens with a short burst of noise; more of it at high RPM.
    noise_ = noise_ * 1664525u + 1013904223u;
    const float white = static_cast<float>(noise_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
    noiseLow_ += (white - noiseLow_) * 0.25f;
    const float load = std::clamp(rpm_ / 8000.0f, 0.0f, 1.0f);
    const float burst = std::exp(-6.0f * p);
    // The noise share grows with revs up to 8000 rpm; at 4000 the load is 0.5 and the factor
    // 0.375.
    const float sample = (tone * 0.22f + noiseLow_ * burst * (0.15f + 0.45f * load)) * volume_;
    stereo[2 * i] += sample;
    stereo[2 * i + 1] += sample;
  }
}

}  // namespace engine
