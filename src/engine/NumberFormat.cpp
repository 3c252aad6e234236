#include "engine/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace engine::NumberFormat {

namespace {

// A decimal number as sign, integer digits and exactly `decimals` fraction digits.
struct Rounded {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

// Every finite binary number has a finite decimal expansion; this is how many significant
// digits it has at most, so that printing that many gives it exactly, with no rounding.
int ExactSignificantDigits(double magnitude) {
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  // magnitude = mantissa * 2^(binaryExponent - 53); its lowest set bit is the last binary place.
  const int lowestBit = binaryExponent - 53 + std::countr_zero(mantissa);
  // The highest decimal place, over-estimated by at most one: a spare trailing zero is harmless.
  const int highestDecimalPlace = static_cast<int>(std::ceil(binaryExponent * std::log10(2.0)));
  // 2^-k has exactly k decimals, so the expansion ends at the decimal place 10^lowestBit.
  return highestDecimalPlace + std::max(0, -lowestBit) + 1;
}

// Adds one at the last digit; true when the carry ran out of digits (999 became 000).
bool IncrementLast(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return false;
    }
    *digit = '0';
  }
  return true;
}

// `value` (finite) rounded first to `significantDigits`, then to `decimals` places, each step
// half away from zero. Both steps work on the exact decimal digits of the value, because
// printf's own rounding sends an exact tie to the even digit.
Rounded RoundDecimal(double value, int significantDigits, int decimals) {
  Rounded r;
  r.negative = std::signbit(value);
  // digits[i] has the place value 10^(exponent - i).
  std::string digits = "0";
  int exponent = 0;
  if (value != 0) {
    const int exactDigits = ExactSignificantDigits(std::fabs(value));
    std::string text(static_cast<size_t>(exactDigits) + 16, '\0');
    const int length =
        std::snprintf(text.data(), text.size(), "%.*e", exactDigits - 1, std::fabs(value));
    text.resize(static_cast<size_t>(length));
    const size_t ePos = text.find('e');
    digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    exponent = std::atoi(text.c_str() + ePos + 1);
    if (static_cast<int>(digits.size()) > significantDigits) {
      const bool up = digits[static_cast<size_t>(significantDigits)] >= '5';
      digits.resize(static_cast<size_t>(significantDigits));
      if (up && IncrementLast(digits)) {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
      }
    }
  }
  // Keep the places down to 10^-decimals.
  const int keep = exponent + decimals + 1;
  std::string kept;
  bool roundUp = false;
  if (keep < 0) {
    kept = "";
  } else if (keep >= static_cast<int>(digits.size())) {
    kept = digits + std::string(static_cast<size_t>(keep) - digits.size(), '0');
  } else {
    kept = digits.substr(0, static_cast<size_t>(keep));
    roundUp = digits[static_cast<size_t>(keep)] >= '5';
  }
  // Left-pad so the kept digits cover at least one integer place.
  const int integerPlaces = exponent + 1;
  if (integerPlaces <= 0) {
    kept = std::string(static_cast<size_t>(-integerPlaces + 1), '0') + kept;
    kept.resize(static_cast<size_t>(1 + decimals), '0');
  }
  if (roundUp && IncrementLast(kept)) kept.insert(kept.begin(), '1');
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

// Infinities and NaN as the labels show them ("Infinity", "-Infinity", "NaN"), whatever the
// pattern.
std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return std::nullopt;
}

std::string Join(const Rounded& r) {
  std::string out = r.negative ? "-" : "";
  out += r.integer;
  if (!r.fraction.empty()) out += "." + r.fraction;
  return out;
}

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
// The most decimals a pattern may ask for, as the platform allows.
constexpr int kMaxDecimals = 99;

void CheckDecimals(int decimals) {
  if (decimals < 0 || decimals > kMaxDecimals) {
    throw std::invalid_argument("a number format keeps 0 to 99 places, not " +
                                std::to_string(decimals));
  }
}

}  // namespace

std::string Fixed(float value, int decimals) {
  CheckDecimals(decimals);
  if (auto text = NonFinite(value)) return *text;
  return Join(RoundDecimal(value, kFloatDigits, decimals));
}

std::string Fixed(double value, int decimals) {
  CheckDecimals(decimals);
  if (auto text = NonFinite(value)) return *text;
  return Join(RoundDecimal(value, kDoubleDigits, decimals));
}

std::string ZeroPadded(float value, int digits) {
  if (auto text = NonFinite(value)) return *text;
  Rounded r = RoundDecimal(value, kFloatDigits, 0);
  if (static_cast<int>(r.integer.size()) < digits) {
    r.integer.insert(0, static_cast<size_t>(digits) - r.integer.size(), '0');
  }
  return Join(r);
}

std::string UpTo(float value, int maxDecimals) {
  CheckDecimals(maxDecimals);
  if (auto text = NonFinite(value)) return *text;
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
