// Asks for a rating after every M-th finished level ("Win" or "Fail" on the bus), except on a
// level where the subscription offer is due, which takes the level.
#pragma once

#include <memory>

#include "toolkit/api/IRateUs.h"
#include "toolkit/bus/EventsObserver.h"

namespace tl {

class RateUsManager {
 public:
  explicit RateUsManager(std::shared_ptr<IRateUs> implementation);
  ~RateUsManager();
  RateUsManager(const RateUsManager&) = delete;
  RateUsManager& operator=(const RateUsManager&) = delete;

  void ShowRateUs(const std::string& name, const Payload& parametrs);

 private:
  std::shared_ptr<IRateUs> _rateUsImplementation;
  int _playedLvls = 0;
  int _shouldShowEveryN = 5;
  EventsObserver::SingleAction _showRateUs;
};

}  // namespace tl
