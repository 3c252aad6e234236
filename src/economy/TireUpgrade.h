// The tire upgrade of the home screen: relief for the engine limiter, which fills and drains
// more slowly by 0.002 a level. The stored value is published for the limiter on the upgrade's
// first frame, after each purchase and after each league change. The upgrade stops at the most
// relief the league's car takes, which the limiter hands down whenever a car model attaches
// (SetMaxTireUpgradeValue), so a tripped bar always drains.
#pragma once

#include "economy/CarUpgrade.h"
#include "engine/Event.h"

namespace tl {

class LeagueControlService;
class NitroHandler;

class TireUpgrade : public engine::Behaviour<TireUpgrade, CarUpgrade> {
 public:
  static constexpr float kTireUpgradeValuePerLevel = 0.002f;

  static constexpr const char* kKeyPrefix = "Tire";

  TireUpgrade();

  static void DescribeFields(engine::Fields<TireUpgrade>& fields);

  void Construct(LeagueControlService& leagueControlService, NitroHandler& nitroHandler);

  float tireUpgradeValue() const;
  // Publishes the stored value for the engine limiter.
  void UpdateValues();
  engine::Sink<float> TireUpgradeValueChanged() { return _tireUpgradeValueChanged.sink(); }
  // The most relief the current car takes; the upgrade's last level stays within it.
  void SetMaxTireUpgradeValue(float value) { _maxTireUpgradeValue = value; }

  float upgradeValue() const override { return tireUpgradeValue(); }

 protected:
  void Start() override;
  void RaiseValues() override;
  bool IsMaxLevel() const override;

 private:
  engine::Event<float> _tireUpgradeValueChanged;
  float _maxTireUpgradeValue = 0;
};

}  // namespace tl
