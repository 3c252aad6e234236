// The "back" action: Escape, a game pad's B button, a phone's back key. Whatever shows something
// the player can close (a panel, a popup) adds a handler that closes it and returns true, or
// returns false when it has nothing open. A back press asks the handlers in order until one
// handles it; when none does, the world asks the application to quit (the frame's saves are
// committed first, as at any quit). Handlers run in the world's input phase, on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Disposable.h"

namespace engine {

class BackAction {
 public:
  using Handler = std::function<bool()>;

  // Panels use the default; something shown over them (a popup) passes a higher priority, and
  // what is drawn over everything (a tutorial window asking for a tap) a higher one still.
  static constexpr int kPanelPriority = 0;
  static constexpr int kPopupPriority = 10;
  static constexpr int kOverlayPriority = 20;
  // An advertisement covers the whole game: back is its close button, never a press below it.
  static constexpr int kAdvertisementPriority = 30;

  BackAction() = default;
  BackAction(const BackAction&) = delete;
  BackAction& operator=(const BackAction&) = delete;

  // Higher `priority` is asked first; among equal priorities the handler added last is asked
  // first. The handler stays until the returned handle is disposed or destroyed.
  [[nodiscard]] Disposable Add(Handler handler, int priority = kPanelPriority);
  // Asks the handlers in order; true when one of them handled the press. A handler may add or
  // remove handlers while it runs: those removed are not asked, those added wait for the next
  // press.
  bool Press();
  std::size_t handlerCount() const { return entries_->size(); }

 private:
  struct Entry {
    int priority;
    std::uint64_t order;
    std::shared_ptr<Handler> handler;
  };

  // Shared with the handles, so a handle that outlives the world disposes harmlessly.
  std::shared_ptr<std::vector<Entry>> entries_ = std::make_shared<std::vector<Entry>>();
  std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
