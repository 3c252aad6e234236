#include "engine/Disposable.h"

#include <utility>

namespace engine {

Disposable::Disposable(std::function<void()> action) : action_(std::move(action)) {}

Disposable::Disposable(Disposable&& other) noexcept : action_(std::exchange(other.action_, {})) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    action_ = std::exchange(other.action_, {});
  }
  return *this;
}

Disposable::~Disposable() { Dispose(); }

void Disposable::Dispose() {
  // Emptied before running, so an action that reaches this handle again finds nothing to do.
  if (auto action = std::exchange(action_, {})) action();
}

CompositeDisposable::~CompositeDisposable() { Dispose(); }

void CompositeDisposable::Add(Disposable disposable) {
  if (isDisposed_) {
    disposable.Dispose();
    return;
  }
  items_.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
  isDisposed_ = true;
  // Taken out first: a disposal that adds to this composite is then disposed by Add itself.
  std::vector<Disposable> items = std::exchange(items_, {});
  for (Disposable& item : items) item.Dispose();
}

}  // namespace engine
