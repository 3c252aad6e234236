/*
 * Converts between floats and text through one of two builds of the same functions, picked by
 * whether the library offers floating-point to_chars. The parse entry points at the end share one
 * template, ParseWhole, which reports failure as nullopt.
 */
#include "engine/FloatText.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace engine {

#if defined(__cpp_lib_to_chars)

std::string ShortestFloatText(float value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "1.5x" leaves stop short of end and
  // is refused.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

#else

// The game never sets a locale, so the C library reads and writes '.' decimals here.
std::string ShortestFloatText(float value) {
  char text[32];
  for (int digits = 1; digits < 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return text;
  }
  // Nine significant digits identify any finite float. NaN also lands here, since it never equals
  // itself in the loop.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  // strtof would skip leading spaces and accept '+' or hexadecimal. Empty text would pass the end
  // test below as 0.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.front() == '+' || text.find_first_of("xX") != std::string_view::npos) {
    return std::nullopt;
  }
  // The C functions need a terminating zero, which a string_view does not promise.
  const std::string whole(text);
  char* stop = nullptr;
  T value{};
  if constexpr (std::is_same_v<T, float>) {
    value = std::strtof(whole.c_str(), &stop);
  } else {
    value = std::strtod(whole.c_str(), &stop);
  }
  if (stop != whole.c_str() + whole.size()) return std::nullopt;
  return value;
}

#endif

std::optional<float> ParseFloatText(std::string_view text) { return ParseWhole<float>(text); }
std::optional<double> ParseDoubleText(std::string_view text) { return ParseWhole<double>(text); }

}  // namespace engine
