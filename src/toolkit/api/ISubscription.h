// Shows the subscription offer; the callbacks run when its window has closed.
#pragma once

#include <functional>

namespace tl {

class ISubscription {
 public:
  virtual ~ISubscription() = default;
  virtual void ShowSubscription(std::function<void()> windowClosed) = 0;
  virtual void FirstSubscription(std::function<void()> onSubscriptionClosed) = 0;
};

}  // namespace tl
