// The tire upgrade of the home screen: relief for the engine limiter, which fills and drains
// more slowly by 0.002 a level. The limiter takes the stored value on the upgrade's first frame,
// after each purchase and after each league change. The upgrade stops at the most relief the
// league's car takes (EngineLimiter::MaxTireUpgradeValue), so a tripped bar always drains.
#pragma once

#include "economy/CarUpgrade.h"

namespace tl {

class EngineLimiter;
class LeagueControlService;
class NitroHandler;

class TireUpgrade : public engine::Behaviour<TireUpgrade, CarUpgrade> {
 public:
  static constexpr float kTireUpgradeValuePerLevel = 0.002f;

  static constexpr const char* kKeyPrefix = "Tire";

  TireUpgrade();

  static void DescribeFields(engine::Fields<TireUpgrade>& fields);

  void Construct(LeagueControlService& leagueControlService, NitroHandler& nitroHandler,
                 EngineLimiter& engineLimiter);

  float tireUpgradeValue() const;
  // Hands the stored value to the engine limiter.
  void UpdateValues();

  float upgradeValue() const override { return tireUpgradeValue(); }

 protected:
  void Start() override;
  void RaiseValues() override;
  bool IsMaxLevel() const override;

 private:
  EngineLimiter* _engineLimiter = nullptr;
};

}  // namespace tl
