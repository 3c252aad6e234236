// The rate-us record of the toolkit settings.
#pragma once

namespace tl {

struct RateUsSettings {
  bool IsRateUsEnabled = true;  // authored, read by nothing
  int shouldShowRateUsEveryNLevels = 6;
};

}  // namespace tl
