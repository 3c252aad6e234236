// Whether an advertisement of a format is ready to show.
#pragma once

#include "toolkit/bus/AdTypes.h"

namespace tl {

class IAdAvaliability {
 public:
  virtual ~IAdAvaliability() = default;
  virtual bool IsAdAvaliable(AdTypes type) = 0;
};

}  // namespace tl
