// The authored effect settings: one entry per effect, indexed by FxEnum value.
#pragma once

#include <vector>

#include "drift/FxData.h"

namespace tl::Helpers::FxManagment {

struct FxSettings {
  std::vector<FxData> fxDatas;
};

}  // namespace tl::Helpers::FxManagment
