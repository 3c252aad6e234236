#include "engine/Reactive.h"

#include "engine/Time.h"

namespace engine {
namespace {

class FrameSource final : public HandlerList<const long long&>,
                          public detail::ObservableSource<long long> {
 public:
  Disposable Subscribe(std::function<void(const long long&)> observer) override {
    // The frame count is already the new frame's from the clock phase on, so a subscription
    // made before the tick of its own frame still waits for the next one.
    return Add([firstFrame = Time::frameCount() + 1,
                observer = std::move(observer)](const long long& frame) {
      if (frame >= firstFrame) observer(frame);
    });
  }
};

const std::shared_ptr<FrameSource>& Frames() {
  // Handles refer to the list weakly, so those still held when statics are destroyed at exit
  // dispose harmlessly.
  static const auto frames = std::make_shared<FrameSource>();
  return frames;
}

}  // namespace

void FrameStream::Tick(long long frame) { Frames()->Notify(frame); }

Observable<long long> FrameStream::AsObservable() { return Observable<long long>(Frames()); }

std::size_t FrameStream::SubscriberCount() { return Frames()->Count(); }

Observable<long long> EveryUpdate() { return FrameStream::AsObservable(); }

}  // namespace engine
