// The pooled particle effects. A value is the index of its entry in the effect settings and its
// name is its key in the pool.
#pragma once

#include <string>

namespace tl::Helpers::FxManagment {

enum class FxEnum { PSRed = 0, PSGreen = 1, PSBlue = 2 };

// "PSRed", "PSGreen", "PSBlue"; a value without a name gives its decimal number.
std::string ToString(FxEnum fxEnum);

}  // namespace tl::Helpers::FxManagment
