#include "platform/WindowFrontEnd.h"

#include "engine/Debug.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Screenshot.h"

namespace platform {

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(const Options& options, std::string* error) {
  std::unique_ptr<WindowFrontEnd> frontEnd(new WindowFrontEnd());
  // Opening the window and its GL context takes long enough to decode the sprites meanwhile.
  SpriteAtlas::Decoding sprites = SpriteAtlas::StartDecoding(options.paths.art);
  frontEnd->window_ = Window::Open(options.window, error);
  if (!frontEnd->window_) return nullptr;
  frontEnd->renderer_ =
      Renderer::Create(frontEnd->window_->isGles(), options.paths, std::move(sprites), error);
  if (!frontEnd->renderer_) return nullptr;
  frontEnd->wantsSound_ = options.audio;
  return frontEnd;
}

void WindowFrontEnd::OpenSound() {
  soundOpened_ = true;
  std::string soundError;
  sound_ = SdlAudioOutput::Open(&soundError);
  if (!sound_) engine::Debug::LogWarning(soundError);
}

bool WindowFrontEnd::PumpEvents(engine::World& world) { return window_->PumpEvents(world); }

void WindowFrontEnd::Draw(const engine::World& world) {
  renderer_->Draw(world, window_->playArea());
  drawn_ = true;
}

void WindowFrontEnd::Present() {
  CountPresentedFrame();
  window_->SwapBuffers();
  drawn_ = false;
  if (!soundOpened_ && wantsSound_) OpenSound();
  audio().Pump(engine::AudioMixer::Global());
}

bool WindowFrontEnd::SaveScreenshot(const std::string& pngPath) {
  if (!drawn_) {
    engine::Debug::LogError(pngPath + ": no frame drawn since the last one was shown");
    return false;
  }
  std::string error;
  if (!Screenshot::SavePng(pngPath, window_->playArea(), &error)) {
    engine::Debug::LogError(error);
    return false;
  }
  return true;
}

engine::AudioDevice& WindowFrontEnd::audio() {
  if (sound_) return *sound_;
  return silent_;
}

}  // namespace platform
