// The second provider's rate-us prompt, which this build does not select: it does nothing.
// Nothing makes one today; it is what ImplementationsFactory::CreateRateUsImplementation would
// return in a build that switches to that provider.
#pragma once

#include "toolkit/api/IRateUs.h"
#include "toolkit/api/ToolkitBackend.h"

namespace tl {

class PelmarRateUs : public ToolkitBackend, public IRateUs {
 public:
  void ShowRateUS() override {}
};

}  // namespace tl
