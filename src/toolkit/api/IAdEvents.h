// Reports what happened to an advertisement to analytics.
#pragma once

#include <string>

#include "toolkit/bus/AdActionsEnum.h"
#include "toolkit/bus/AdTypes.h"

namespace tl {

class IAdEvents {
 public:
  virtual ~IAdEvents() = default;
  virtual void SendAdEvent(AdActionsEnum adAction, AdTypes adType, const std::string& adSdkName,
                           const std::string& adPlacement) = 0;
};

}  // namespace tl
