#include "engine/Disposable.h"

#include <utility>

namespace engine {

Disposable::Disposable(std::function<void()> action) : _action(std::move(action)) {}

Disposable::Disposable(Disposable&& other) noexcept : _action(std::exchange(other._action, {})) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
  if (this != &other) {
    Dispose();
    _action = std::exchange(other._action, {});
  }
  return *this;
}

Disposable::~Disposable() { Dispose(); }

void Disposable::Dispose() {
  // Emptied before running, so an action that reaches this handle again finds nothing to do.
  if (auto action = std::exchange(_action, {})) action();
}

CompositeDisposable::~CompositeDisposable() { Dispose(); }

void CompositeDisposable::Add(Disposable disposable) {
  if (_isDisposed) {
    disposable.Dispose();
    return;
  }
  _items.push_back(std::move(disposable));
}

void CompositeDisposable::Dispose() {
  _isDisposed = true;
  // Taken out first: a disposal that adds to this composite is then disposed by Add itself.
  std::vector<Disposable> items = std::exchange(_items, {});
  for (Disposable& item : items) item.Dispose();
}

}  // namespace engine
