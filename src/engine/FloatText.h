// Floats to and from decimal text, independent of the locale: the shortest text that reads back
// as the same float, and a parse that takes the whole text or nothing (no spaces, no '+', no
// hexadecimal). Where the standard library lacks the floating-point std::to_chars and
// std::from_chars (the browser build's libc++ 13), the C library does the same job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string ShortestFloatText(float value);
std::optional<float> ParseFloatText(std::string_view text);
std::optional<double> ParseDoubleText(std::string_view text);

}  // namespace engine
