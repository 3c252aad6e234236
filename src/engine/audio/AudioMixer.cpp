/*
 * Keeps the clip library, the playing voices and the list of enabled engines, and renders them
 * into one stereo buffer. Voices and engines are held by plain pointer, so a clip's voices are
 * dropped before it is replaced, and engines must be removed before they die. Rendering advances
 * the voices and retires those that have finished.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/ContentLoader.h"
#include "engine/Debug.h"
#include "engine/audio/EngineSound.h"

namespace engine {

AudioMixer& AudioMixer::Global() {
  static AudioMixer mixer;
  return mixer;
}

void AudioMixer::AddClip(AudioClip clip) {
  // Copied because the clip itself is moved into the map below while the name is still needed as
  // its key.
  std::string name = clip.name;
  // Voices point at clips: replacing a playing clip would leave them dangling.
  voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                               [&](const Voice& v) { return v.clip->name == name; }),
                voices_.end());
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

void AudioMixer::LoadClips(ContentLoader& content) {
  for (const std::string& path : content.List("sounds", ".json")) {
    const std::string name = std::filesystem::path(path).stem().string();
    AddClip(AudioClip::FromRecipe(name, content.Load(path), kSampleRate));
  }
}

bool AudioMixer::HasClip(std::string_view name) const {
  return clips_.find(std::string(name)) != clips_.end();
}

void AudioMixer::PlayOneShot(std::string_view clipName, float volumeScale) {
  auto it = clips_.find(std::string(clipName));
  if (it == clips_.end()) {
    Debug::LogWarning("no sound named \"" + std::string(clipName) + "\"");
    return;
  }
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest gives way
  // The pointer survives later additions to the library, since an unordered_map keeps its elements
  // in place when it rehashes.
  voices_.push_back({&it->second, 0, std::clamp(volumeScale, 0.0f, 1.0f)});
}

void AudioMixer::AddEngine(EngineSound& engine) {
  // An engine listed twice would be mixed twice and its synth advanced twice per render.
  if (std::find(engines_.begin(), engines_.end(), &engine) == engines_.end()) {
    engines_.push_back(&engine);
  }
}

// Removing an engine that is not listed does nothing, so disabling and then destroying one is
// fine.
void AudioMixer::RemoveEngine(EngineSound& engine) { std::erase(engines_, &engine); }

float AudioMixer::loudestEngineVolume() const {
  float loudest = 0;
  for (const EngineSound* engine : engines_) loudest = std::max(loudest, engine->masterVolume);
  return loudest;
}

float AudioMixer::SoftKnee(float sample, float knee, float ceiling) {
  const float size = std::abs(sample);
  if (size <= knee) return sample;
  // tanh leaves the knee with slope 1 (no kink to hear) and flattens out below the ceiling.
  const float room = ceiling - knee;
  // With knee 0.5 and ceiling 0.89, a sample of 1.0 has room 0.39 and comes out near 0.83.
  return std::copysign(knee + room * std::tanh((size - knee) / room), sample);
}

void AudioMixer::Render(float* stereo, int frames) {
  const size_t samples = static_cast<size_t>(frames) * 2;
  std::fill(stereo, stereo + samples, 0.0f);
  // Engines go in first, while the buffer holds nothing else, so the bus gain and knee below shape
  // them without touching the clips.
  for (EngineSound* engine : engines_) engine->synth().MixInto(stereo, frames, kSampleRate);
  for (size_t i = 0; i < samples; ++i) {
    stereo[i] = SoftKnee(stereo[i] * kEngineBusGain, kEngineBusKnee, kEngineBusCeiling);
  }
  for (Voice& voice : voices_) {
    const auto& clip = voice.clip->samples;
    // Position never passes the clip's size, because it advances by this count at most, so the
    // subtraction cannot wrap.
    const size_t count = std::min(static_cast<size_t>(frames), clip.size() - voice.position);
    for (size_t i = 0; i < count; ++i) {
      const float s = clip[voice.position + i] * voice.volume * kEffectsBusGain;
      stereo[2 * i] += s;
      stereo[2 * i + 1] += s;
    }
    voice.position += count;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
  for (size_t i = 0; i < samples; ++i) {
    // Volume is applied before the knee, so turning it down also reduces how much the peaks are
    // bent.
    stereo[i] = SoftKnee(stereo[i] * volume, kMixKnee, kMixCeiling);
  }
}

}  // namespace engine
