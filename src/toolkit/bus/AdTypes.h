// The advertisement formats; the first half of every advertisement event name.
#pragma once

#include <cstdint>

namespace tl {

enum class AdTypes : std::int32_t {
  Banner = 0,
  Interstitial = 1,
  Rewarded = 2,
};

}  // namespace tl
