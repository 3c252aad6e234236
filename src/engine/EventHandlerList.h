#pragma once
// The subscriber list shared by Event, Subject, ReactiveProperty and the every-frame stream.
//
// A notification pass calls the handlers that were subscribed when it began, in subscription
// order. Handlers may subscribe or dispose (themselves or others) while a pass runs: a handler
// added meanwhile is first called by the next pass, and a disposed handler is never called again,
// not even later in the same pass. Removal is deferred to the end of the outermost pass, so a
// running handler is never destroyed under its own feet. A pass allocates nothing.
//
// A list is always owned by a std::shared_ptr: the handles it hands out refer to it weakly, so a
// handle that outlives its list disposes harmlessly, and a pass keeps its list alive even if a
// handler destroys the list's owner.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Disposable.h"

namespace engine {

template <class... Args>
class HandlerList : public std::enable_shared_from_this<HandlerList<Args...>> {
 public:
  using Handler = std::function<void(Args...)>;

  HandlerList() = default;
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  virtual ~HandlerList() = default;

  // The handle removes the handler when disposed or destroyed.
  [[nodiscard]] Disposable Add(Handler handler) {
    auto entry = std::make_unique<Entry>(std::move(handler));
    Entry* raw = entry.get();
    entries_.push_back(std::move(entry));
    ++liveCount_;
    return Disposable([list = this->weak_from_this(), raw] {
      if (auto self = list.lock()) self->Remove(raw);
    });
  }

  void Notify(Args... args) {
    if (liveCount_ == 0) return;
    const auto keepAlive = this->shared_from_this();
    PassGuard guard(*this);
    const std::size_t count = entries_.size();  // handlers added during the pass wait for the next
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *entries_[i];
      if (entry.isLive) entry.handler(args...);
    }
  }

  // Handlers not yet disposed.
  std::size_t Count() const { return liveCount_; }

 private:
  struct Entry {
    explicit Entry(Handler h) : handler(std::move(h)) {}
    Handler handler;
    bool isLive = true;
  };

  // Ends a pass even when a handler throws.
  struct PassGuard {
    explicit PassGuard(HandlerList& l) : list(l) { ++list.passDepth_; }
    ~PassGuard() {
      if (--list.passDepth_ == 0 && list.hasDeadEntries_) list.RemoveDeadEntries();
    }
    HandlerList& list;
  };

  void Remove(Entry* entry) {
    entry->isLive = false;
    --liveCount_;
    hasDeadEntries_ = true;
    if (passDepth_ == 0) RemoveDeadEntries();
  }

  void RemoveDeadEntries() {
    // Dead handlers are destroyed only after the list is consistent again: their captures may
    // hold handles whose disposal comes back into this list.
    std::vector<std::unique_ptr<Entry>> dead;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (!entries_[i]->isLive) {
        dead.push_back(std::move(entries_[i]));
      } else if (kept++ != i) {
        entries_[kept - 1] = std::move(entries_[i]);
      }
    }
    entries_.resize(kept);
    hasDeadEntries_ = false;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::size_t liveCount_ = 0;
  int passDepth_ = 0;
  bool hasDeadEntries_ = false;
};

}  // namespace engine
