#include "engine/Reactive.h"

namespace engine {
namespace {

const std::shared_ptr<detail::SubjectState<long long>>& FrameState() {
  // Handles refer to the list weakly, so those still held when statics are destroyed at exit
  // dispose harmlessly.
  static const auto state = std::make_shared<detail::SubjectState<long long>>();
  return state;
}

}  // namespace

void FrameStream::Tick(long long frame) { FrameState()->Notify(frame); }

Observable<long long> FrameStream::AsObservable() { return Observable<long long>(FrameState()); }

std::size_t FrameStream::SubscriberCount() { return FrameState()->Count(); }

Observable<long long> EveryUpdate() { return FrameStream::AsObservable(); }

}  // namespace engine
