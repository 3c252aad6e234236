// The two balances of the wallet: the real money the player earns and spends, and a whole-number
// virtual money that can be credited but that nothing shows or spends.
#pragma once

#include <cstdint>

namespace tl {

enum class MoneyType : std::int32_t { Real = 0, Virtual = 1 };

}  // namespace tl
