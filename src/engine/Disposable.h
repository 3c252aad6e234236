#pragma once
// Subscription handles.
//
// A Disposable owns the undo action of one subscription (or any other connection): it runs the
// action exactly once, on Dispose() or when the handle is destroyed, so no callback outlives the
// object that subscribed it. Handles are move-only; an empty handle does nothing.
// CompositeDisposable gathers many handles and disposes them together.

#include <functional>
#include <vector>

namespace engine {

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> action);
  Disposable(Disposable&& other) noexcept;
  // Disposes what this handle held before taking over the other one.
  Disposable& operator=(Disposable&& other) noexcept;
  Disposable(const Disposable&) = delete;
  Disposable& operator=(const Disposable&) = delete;
  ~Disposable();

  // Runs the stored action if it has not run yet; afterwards the handle is empty.
  void Dispose();
  bool IsEmpty() const { return !action_; }

 private:
  std::function<void()> action_;
};

// Holds handles until disposed. Once disposed, every handle added later is disposed at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable();

  void Add(Disposable disposable);
  // Disposes every held handle, in the order they were added.
  void Dispose();
  bool IsDisposed() const { return isDisposed_; }
  std::size_t Count() const { return items_.size(); }

 private:
  std::vector<Disposable> items_;
  bool isDisposed_ = false;
};

}  // namespace engine
