#include "economy/PendingReward.h"

#include <algorithm>
#include <limits>

#include "economy/Money.h"
#include "engine/PlayerPrefs.h"

namespace tl {

void PendingReward::Save(float amount) { engine::PlayerPrefs::SetFloat(kKey, amount); }

void PendingReward::Clear() { engine::PlayerPrefs::DeleteKey(kKey); }

float PendingReward::PayOut() {
  if (!engine::PlayerPrefs::HasKey(kKey)) return 0;
  const float amount = engine::PlayerPrefs::GetFloat(kKey, 0);
  const float money = engine::PlayerPrefs::GetFloat(Money::kRealKey, 0);
  // A wallet at the float limit stays there rather than refusing the sum and the reward with it.
  engine::PlayerPrefs::SetFloat(Money::kRealKey,
                                std::min(money + amount, std::numeric_limits<float>::max()));
  Clear();
  return amount;
}

}  // namespace tl
