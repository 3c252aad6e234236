// The compact number format of every money and price label: whole numbers (one decimal between
// 0 and 1) below 1000, then at most two decimals with the suffixes K, M, B and T.
#pragma once

#include <string>

namespace tl {

class FloatToUiExtension {
 public:
  // 0 -> "0", 0.5 -> "0.5", 999.7 -> "1000", 1500 -> "1.5K", 1234567 -> "1.23M". From 10^15 on
  // the value stays in trillions ("1500T"), so a label never fails to draw.
  static std::string ToUiFormat(float value);
};

}  // namespace tl
