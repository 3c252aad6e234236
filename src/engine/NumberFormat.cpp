#include "engine/NumberFormat.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine::NumberFormat {

namespace {

// A decimal number as sign, integer digits and exactly `decimals` fraction digits.
struct Rounded {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

Rounded RoundDecimal(double value, int significantDigits, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, value);
  std::string text(buffer);
  Rounded r;
  size_t pos = 0;
  if (text[0] == '-') {
    r.negative = true;
    pos = 1;
  }
  const size_t ePos = text.find('e');
  std::string digits;
  for (size_t i = pos; i < ePos; ++i) {
    if (text[i] != '.') digits += text[i];
  }
  const int exponent = std::atoi(text.c_str() + ePos + 1);
  // digits[i] has the place value 10^(exponent - i); keep those down to 10^-decimals.
  const int keep = exponent + decimals + 1;
  std::string kept;
  bool roundUp = false;
  if (keep < 0) {
    kept = "";
  } else if (keep >= static_cast<int>(digits.size())) {
    kept = digits + std::string(keep - digits.size(), '0');
  } else {
    kept = digits.substr(0, keep);
    roundUp = digits[keep] >= '5';
  }
  // Left-pad so the kept digits cover at least one integer place.
  const int integerPlaces = exponent + 1;
  if (integerPlaces <= 0) {
    kept = std::string(std::max(0, -integerPlaces + 1), '0') + kept;
    kept.resize(static_cast<size_t>(1 + decimals), '0');
  }
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0; --i) {
      if (kept[i] == '9') {
        kept[i] = '0';
      } else {
        ++kept[i];
        break;
      }
    }
    if (i < 0) kept.insert(kept.begin(), '1');
  }
  const size_t integerLength = kept.size() - static_cast<size_t>(decimals);
  r.integer = kept.substr(0, integerLength);
  r.fraction = kept.substr(integerLength);
  const size_t firstNonZero = r.integer.find_first_not_of('0');
  r.integer = firstNonZero == std::string::npos ? "0" : r.integer.substr(firstNonZero);
  // A value that rounds to zero shows no sign.
  if (r.integer == "0" && r.fraction.find_first_not_of('0') == std::string::npos)
    r.negative = false;
  return r;
}

std::string Join(const Rounded& r) {
  std::string out = r.negative ? "-" : "";
  out += r.integer;
  if (!r.fraction.empty()) out += "." + r.fraction;
  return out;
}

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

}  // namespace

std::string Fixed(float value, int decimals) {
  return Join(RoundDecimal(value, kFloatDigits, decimals));
}

std::string Fixed(double value, int decimals) {
  return Join(RoundDecimal(value, kDoubleDigits, decimals));
}

std::string ZeroPadded(float value, int digits) {
  Rounded r = RoundDecimal(value, kFloatDigits, 0);
  if (static_cast<int>(r.integer.size()) < digits) {
    r.integer.insert(0, static_cast<size_t>(digits) - r.integer.size(), '0');
  }
  return Join(r);
}

std::string UpTo(float value, int maxDecimals) {
  Rounded r = RoundDecimal(value, kFloatDigits, maxDecimals);
  while (!r.fraction.empty() && r.fraction.back() == '0') r.fraction.pop_back();
  return Join(r);
}

std::string Format(float value, std::string_view pattern) {
  if (pattern.size() >= 2 && pattern[0] == 'F') {
    return Fixed(value, std::atoi(std::string(pattern.substr(1)).c_str()));
  }
  if (!pattern.empty() && pattern.find_first_not_of('0') == std::string_view::npos) {
    return ZeroPadded(value, static_cast<int>(pattern.size()));
  }
  if (pattern.starts_with("0.") && pattern.find_first_not_of('#', 2) == std::string_view::npos) {
    return UpTo(value, static_cast<int>(pattern.size()) - 2);
  }
  throw std::invalid_argument("unknown number format \"" + std::string(pattern) + "\"");
}

}  // namespace engine::NumberFormat
