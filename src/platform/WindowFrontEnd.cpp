#include "platform/WindowFrontEnd.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Debug.h"
#include "engine/audio/AudioMixer.h"
#include "platform/Screenshot.h"

namespace platform {
namespace {

// glibc raises its trim threshold to twice the largest block it has freed from a mapping of its
// own (a decoded full-screen picture: megabytes), after which the heaps of the threads that
// decoded the sprites keep every freed megabyte resident for good. Fixed thresholds stop that:
// blocks up to the largest mapping threshold glibc allows come from the heaps, where the next
// mesh or picture reuses a freed one without faulting in fresh pages, and a heap gives back any
// free top beyond 128 KB.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

// Loading leaves freed pages inside the heaps of threads that have ended; once the first frame is
// shown they are handed back in one go.
void ReturnMemoryFreedByLoading() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Create(const Options& options, std::string* error) {
  ReturnFreedMemory();
  std::unique_ptr<WindowFrontEnd> frontEnd(new WindowFrontEnd());
  // Opening the window and its GL context takes long enough to decode the sprites meanwhile.
  SpriteAtlas::Decoding sprites = SpriteAtlas::StartDecoding(
      options.paths.art, SpriteAtlas::ShrinkFor(options.window.width, options.window.height));
  frontEnd->window_ = Window::Open(options.window, error);
  if (!frontEnd->window_) return nullptr;
  frontEnd->renderer_ =
      Renderer::Create(frontEnd->window_->isGles(), options.paths, std::move(sprites), error);
  if (!frontEnd->renderer_) return nullptr;
  if (frontEnd->window_->backBufferSurvivesSwaps()) {
    frontEnd->renderer_->SetKeptFrame(Renderer::KeptFrame::kInTarget);
  }
  frontEnd->wantsSound_ = options.audio;
  engine::Clipboard::Use(&frontEnd->clipboard_);
  return frontEnd;
}

WindowFrontEnd::~WindowFrontEnd() {
  if (&engine::Clipboard::Current() == &clipboard_) engine::Clipboard::Use(nullptr);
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
  if (!loaded_) {
    loaded_ = true;
    ReturnMemoryFreedByLoading();
  }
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
