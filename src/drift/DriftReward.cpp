/*
 * Pays for drifting by polling the car's accelerating flag from a coroutine and working out the
 * income afresh at each sample that pays. A changed upgrade, boost or tuning value therefore
 * counts from the next sample, with no restart. Construct comes before StartMoneyRoutine, since
 * the loop uses the pointers it stores.
 */
#include "drift/DriftReward.h"

#include "drift/DriftCarController.h"
#include "economy/IncomeReward.h"
#include "economy/IncomeUpgrade.h"
#include "economy/LeagueControlService.h"
#include "economy/Money.h"
#include "engine/Time.h"

namespace tl {

void DriftReward::Construct(DriftCarController& driftCarController,
                            LeagueControlService& leagueControlService,
                            IncomeUpgrade& incomeUpgrade, IncomeReward& incomeReward) {
  _driftCarController = &driftCarController;
  _leagueControlService = &leagueControlService;
  _incomeUpgrade = &incomeUpgrade;
  _incomeReward = &incomeReward;
}

void DriftReward::StartMoneyRoutine() {
  _moneyRoutine = StartCoroutine(AddMoneyWhileAccelerating());
}

void DriftReward::StopMoneyRoutine() {
  if (_moneyRoutine) StopCoroutine(_moneyRoutine);
}

float DriftReward::CalculateIncome() const {
  // Neon joins the sum before the factors, so they multiply it too: upgrade 5, league 5 and neon
  // 10 make 20, which boost 2, sponsor 3 and windows 2 raise to 240.
  const float base = _incomeUpgrade->incomeUpgradeValue() +
                     _leagueControlService->GetIncomeBaseValue() + _tuningNeonValue;
  return _tuningWindowValue *
         (_tuningSponsorValue * (base * static_cast<float>(_incomeReward->incomeRewardValue)));
}

engine::Routine DriftReward::AddMoneyWhileAccelerating() {
  for (;;) {
    _lastSampleFrame = engine::Time::frameCount();
    if (_driftCarController->GetAcceleratingState()) {
      Money::Current().Add(MoneyType::Real, CalculateIncome(), true);
    }
    co_await engine::WaitForSeconds{kSampleSeconds};
  }
}

void DriftReward::DescribeFields(engine::Fields<DriftReward>& fields) {
  fields.Snapshot("earnings.income", &DriftReward::CalculateIncome);
  fields.Snapshot("earnings.lastSampleFrame", &DriftReward::_lastSampleFrame);
}

}  // namespace tl
