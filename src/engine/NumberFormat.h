// Number-to-text formats as the game's labels were written against them ("F0", "F1", "00",
// "000", "0.##"). A float is first rounded to 7 significant digits (a double to 15), then to the
// places the format keeps, half away from zero: "F0" of 2.5 is "3", "F1" of 12.45f is "12.5".
#pragma once

#include <string>
#include <string_view>

namespace engine::NumberFormat {

// "F<decimals>": fixed decimals, zero padded.
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);
// "0", "00", "000", ...: a whole number padded with zeros to `digits` ("-005" for -5, 3 digits).
std::string ZeroPadded(float value, int digits);
// "0.#", "0.##", ...: at most `maxDecimals` decimals, trailing zeros dropped.
std::string UpTo(float value, int maxDecimals);
// Dispatches one of the patterns above by its text ("F2", "000", "0.##"). An unknown pattern is
// a mistake in our code.
std::string Format(float value, std::string_view pattern);

}  // namespace engine::NumberFormat
