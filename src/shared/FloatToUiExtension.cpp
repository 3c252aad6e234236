#include "shared/FloatToUiExtension.h"

#include <array>

#include "engine/NumberFormat.h"

namespace tl {

std::string FloatToUiExtension::ToUiFormat(float value) {
  if (value < 1000) {
    // The comparison is made before rounding, so 999.7 reads "1000" without a suffix.
    return engine::NumberFormat::Fixed(value, value > 0 && value < 1 ? 1 : 0);
  }
  static constexpr std::array<const char*, 4> kSuffixes = {"K", "M", "B", "T"};
  size_t divisions = 0;
  while (value >= 1000 && divisions < kSuffixes.size()) {
    value /= 1000;
    ++divisions;
  }
  return engine::NumberFormat::UpTo(value, 2) + kSuffixes[divisions - 1];
}

}  // namespace tl
