// The power upgrade of the drift screen. Its values are saved per league (the current league's
// name appended to each key), so every read follows a league change at once.
#pragma once

#include <string>

#include "engine/Component.h"

namespace tl {

class LeagueControlService;

class PowerUpgrade : public engine::Behaviour<PowerUpgrade> {
 public:
  void Construct(LeagueControlService& leagueControlService);

  // The shown level, from 1.
  int powerLevel() const;
  // Torque added to the car's maximum.
  float powerUpgradeValue() const;
  // Added to the car's maximum drift speed on the drift speed label.
  int powerUpgradeMaxSpeedValue() const;
  // Added to the drift circling speed factor.
  float powerUpgradeCircularMovementSpeed() const;

 private:
  LeagueControlService* _leagueControlService = nullptr;
};

}  // namespace tl
