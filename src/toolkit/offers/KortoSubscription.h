// The subscription offer of a store provider this build does not select: it keeps the start-up
// callback and shows nothing; the close callback of a later offer runs only once the first
// offer has been shown, which never happens here.
#pragma once

#include "toolkit/api/ISubscription.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class KortoSubscription : public ToolkitBackend, public ISubscription {
 public:
  void ShowSubscription(std::function<void()> windowClosed) override;
  void FirstSubscription(std::function<void()> onSubscriptionClosed) override;

 private:
  std::function<void()> _windowClosed;
  bool _showedFirst = false;
};

}  // namespace tl
