// The power upgrade of the home screen: more torque and higher top speeds for the drag car, a
// faster drift. A level adds the league's power increase to the torque, 1 to the drift speed
// display's top speed and 0.01 to the circling speed factor. Its values are saved per league.
#pragma once

#include "economy/CarUpgrade.h"
#include "engine/Event.h"

namespace tl {

class LeagueControlService;
class NitroHandler;

class PowerUpgrade : public engine::Behaviour<PowerUpgrade, CarUpgrade> {
 public:
  static constexpr const char* kKeyPrefix = "Power";
  static constexpr const char* kMaxSpeedValueKey = "UpgradeMaxSpeedValue";
  static constexpr const char* kCircularMovementSpeedKey = "UpgradeCircularMovementSpeed";

  PowerUpgrade();

  static void DescribeFields(engine::Fields<PowerUpgrade>& fields);

  void Construct(LeagueControlService& leagueControlService, NitroHandler& nitroHandler);
  // The shown level changed or was redrawn (start, purchase, league change): the coming race's
  // label, which the torque decides, is due again.
  engine::Sink<> LevelShown() { return _levelShown.sink(); }

  // The shown level, from 1.
  int powerLevel() const { return upgradeLevel(); }
  // Torque added to the car's maximum.
  float powerUpgradeValue() const;
  // Added to the car's maximum drift speed on the drift speed label.
  int powerUpgradeMaxSpeedValue() const;
  // Added to the drift circling speed factor.
  float powerUpgradeCircularMovementSpeed() const;

  float upgradeValue() const override { return powerUpgradeValue(); }
  // Also publishes LevelShown.
  void UpdateText() override;

 protected:
  void RaiseValues() override;

 private:
  engine::Event<> _levelShown;
};

}  // namespace tl
