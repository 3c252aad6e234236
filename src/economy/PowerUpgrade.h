// The power upgrade of the home screen: more torque and higher top speeds for the drag car, a
// faster drift. A level adds the league's power increase to the torque, 1 to the drift speed
// display's top speed and 0.01 to the circling speed factor. Its values are saved per league.
#pragma once

#include "economy/CarUpgrade.h"

namespace tl {

class LeagueControlService;
class NitroHandler;
class UiController;

class PowerUpgrade : public engine::Behaviour<PowerUpgrade, CarUpgrade> {
 public:
  static constexpr const char* kKeyPrefix = "Power";
  static constexpr const char* kMaxSpeedValueKey = "UpgradeMaxSpeedValue";
  static constexpr const char* kCircularMovementSpeedKey = "UpgradeCircularMovementSpeed";

  PowerUpgrade();

  static void DescribeFields(engine::Fields<PowerUpgrade>& fields);

  void Construct(LeagueControlService& leagueControlService, NitroHandler& nitroHandler,
                 UiController& uiController);

  // The shown level, from 1.
  int powerLevel() const { return upgradeLevel(); }
  // Torque added to the car's maximum.
  float powerUpgradeValue() const;
  // Added to the car's maximum drift speed on the drift speed label.
  int powerUpgradeMaxSpeedValue() const;
  // Added to the drift circling speed factor.
  float powerUpgradeCircularMovementSpeed() const;

  float upgradeValue() const override { return powerUpgradeValue(); }
  // Also relabels the coming race, which the torque decides.
  void UpdateText() override;

 protected:
  void RaiseValues() override;

 private:
  UiController* _uiController = nullptr;
};

}  // namespace tl
