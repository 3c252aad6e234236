#include "platform/WindowFrontEnd.h"

#include "engine/Debug.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Screenshot.h"

namespace platform {

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(const Options& options, std::string* error) {
  std::unique_ptr<WindowFrontEnd> frontEnd(new WindowFrontEnd());
  frontEnd->window_ = Window::Open(options.window, error);
  if (!frontEnd->window_) return nullptr;
  frontEnd->renderer_ = Renderer::Create(frontEnd->window_->isGles(), options.paths, error);
  if (!frontEnd->renderer_) return nullptr;
  if (options.audio) {
    std::string soundError;
    frontEnd->sound_ = SdlAudioOutput::Open(&soundError);
    if (!frontEnd->sound_) engine::Debug::LogWarning(soundError);
  }
  return frontEnd;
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
