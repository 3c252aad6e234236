#include "engine/BackAction.h"

#include <algorithm>

namespace engine {

Disposable BackAction::Add(Handler handler, int priority) {
  const std::uint64_t order = nextOrder_++;
  auto& entries = *entries_;
  Entry entry{priority, order, std::make_shared<Handler>(std::move(handler))};
  // Kept sorted: highest priority first, the latest added first among equals.
  auto at = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
    return e.priority < priority || (e.priority == priority && e.order < order);
  });
  entries.insert(at, std::move(entry));
  std::weak_ptr<std::vector<Entry>> weakEntries = entries_;
  return Disposable([weakEntries, order] {
    if (auto shared = weakEntries.lock()) {
      std::erase_if(*shared, [order](const Entry& e) { return e.order == order; });
    }
  });
}

bool BackAction::Press() {
  // A snapshot of who to ask; each is checked again before it is asked.
  std::vector<std::weak_ptr<Handler>> asked;
  for (const Entry& e : *entries_) asked.push_back(e.handler);
  for (const auto& weak : asked) {
    if (auto handler = weak.lock(); handler && (*handler)()) return true;
  }
  return false;
}

}  // namespace engine
