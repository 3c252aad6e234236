/*
 * Names come from a switch; a value outside it falls through to its number, so 7 gives "7".
 */
#include "drift/FxEnum.h"

namespace tl::Helpers::FxManagment {

std::string ToString(FxEnum fxEnum) {
  switch (fxEnum) {
    case FxEnum::PSRed:
      return "PSRed";
    case FxEnum::PSGreen:
      return "PSGreen";
    case FxEnum::PSBlue:
      return "PSBlue";
  }
  return std::to_string(static_cast<int>(fxEnum));
}

}  // namespace tl::Helpers::FxManagment
