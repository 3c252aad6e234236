// The tire upgrade of the drift screen: relief for the engine limiter. Its value is saved per
// league (the current league's name appended to the key).
#pragma once

#include <string>

#include "engine/Component.h"

namespace tl {

class LeagueControlService;
class EngineLimiter;

class TireUpgrade : public engine::Behaviour<TireUpgrade> {
 public:
  void Construct(LeagueControlService& leagueControlService, EngineLimiter& engineLimiter);

  float tireUpgradeValue() const;
  // Hands the stored value to the engine limiter.
  void UpdateValues();

 private:
  LeagueControlService* _leagueControlService = nullptr;
  EngineLimiter* _engineLimiter = nullptr;
};

}  // namespace tl
