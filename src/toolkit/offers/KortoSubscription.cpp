/*
 * Logs each offer request and runs its callback only behind the _showedFirst flag, while
 * FirstSubscription stores its callback without calling it.
 */
#include "toolkit/offers/KortoSubscription.h"

#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

void KortoSubscription::ShowSubscription(std::function<void()> windowClosed) {
  ToluGamesLoger::DebugLog("Tried to show subscription");
  if (_showedFirst && windowClosed) {
    windowClosed();
  }
}

void KortoSubscription::FirstSubscription(std::function<void()> onSubscriptionClosed) {
  _windowClosed = std::move(onSubscriptionClosed);
}

}  // namespace tl
