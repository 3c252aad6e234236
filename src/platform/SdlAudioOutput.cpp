/*
 * Sizes one buffer to the queue's target length at opening; each Pump mixes into it just the
 * frames the queue lacks and hands them to SDL.
 */
#include "platform/SdlAudioOutput.h"

#include "engine/audio/AudioMixer.h"

namespace platform {

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string* error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = std::string("no sound: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = engine::AudioMixer::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput());
  // No format changes are allowed, so SDL converts for the hardware and the size below can rely on
  // want.freq.
  output->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (output->device_ == 0) {
    *error = std::string("no sound: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  output->buffer_.resize(static_cast<size_t>(kQueueSeconds * want.freq) * 2);
  // SDL opens devices paused; without this the queue would never drain.
  SDL_PauseAudioDevice(output->device_, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Pump(engine::AudioMixer& mixer) {
  const int wanted = static_cast<int>(buffer_.size() / 2);
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (sizeof(float) * 2));
  // With 3840 frames wanted and 1000 still queued, 2840 are mixed; a full queue leaves the mixer
  // where it was.
  const int frames = wanted - queued;
  if (frames <= 0) return;
  mixer.Render(buffer_.data(), frames);
  SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(frames * sizeof(float) * 2));
}

}  // namespace platform
