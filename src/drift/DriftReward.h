// The drift earnings: once a second, while the drift car accelerates, credits the income of the
// current league, the income upgrade, the income boost and three tuning parts to the wallet as a
// flying coin. The accelerating flag is sampled, not integrated: a drift that covers a sample
// earns a full second's income, one between two samples earns nothing.
#pragma once

#include "engine/Component.h"
#include "shared/SnapshotSource.h"

namespace tl {

class DriftCarController;
class IncomeReward;
class IncomeUpgrade;
class LeagueControlService;

class DriftReward : public engine::Behaviour<DriftReward>, public DeclaredSnapshot<DriftReward> {
 public:
  // earnings.income: what a second of drifting earns now; earnings.lastSampleFrame: the frame of
  // the latest sample, whether or not it earned.
  static void DescribeFields(engine::Fields<DriftReward>& fields);
  static constexpr float kSampleSeconds = 1;

  void Construct(DriftCarController& driftCarController, LeagueControlService& leagueControlService,
                 IncomeUpgrade& incomeUpgrade, IncomeReward& incomeReward);

  // Sponsor decals: 3 when fitted, 1 when not.
  void SetTuningSponsorValue(float value) { _tuningSponsorValue = value; }
  // Tinted windows: 2 when fitted, 1 when not.
  void SetTuningWindowValue(float value) { _tuningWindowValue = value; }
  // Neon: 10 when fitted, 0 when not.
  void SetTuningNeonValue(float value) { _tuningNeonValue = value; }
  void StartMoneyRoutine();
  void StopMoneyRoutine();
  // The earnings loop; its first sample is taken at once.
  engine::Routine AddMoneyWhileAccelerating();
  // One second's income.
  float CalculateIncome() const;

 private:
  DriftCarController* _driftCarController = nullptr;
  LeagueControlService* _leagueControlService = nullptr;
  IncomeUpgrade* _incomeUpgrade = nullptr;
  IncomeReward* _incomeReward = nullptr;
  engine::RoutineHandle _moneyRoutine;
  float _tuningSponsorValue = 1;
  float _tuningWindowValue = 1;
  float _tuningNeonValue = 0;
  long long _lastSampleFrame = 0;
};

}  // namespace tl
