// The event of a UI control (a button's click, a slider's change), used in two ways:
// AddListener for handlers that live as long as the control, RemoveAllListeners to
// drop them, or Subscribe for a handle that removes its handler when disposed. Listeners belong
// to one control: a control copied from a template starts with none. A listener added while the
// event fires is first called the next time; one removed meanwhile is not called again.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Disposable.h"
#include "engine/EventHandlerList.h"

namespace engine::ui {

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UiEvent() = default;
  UiEvent(const UiEvent&) : UiEvent() {}
  UiEvent& operator=(const UiEvent&) = delete;

  void AddListener(Listener listener) { owned_.push_back(list_->Add(std::move(listener))); }
  // Drops the listeners added with AddListener; subscriptions keep their own handles.
  void RemoveAllListeners() { owned_.clear(); }
  [[nodiscard]] Disposable Subscribe(Listener listener) { return list_->Add(std::move(listener)); }

  void Invoke(Args... args) { list_->Notify(args...); }
  std::size_t ListenerCount() const { return list_->Count(); }

 private:
  std::shared_ptr<HandlerList<Args...>> list_ = std::make_shared<HandlerList<Args...>>();
  std::vector<Disposable> owned_;
};

}  // namespace engine::ui
