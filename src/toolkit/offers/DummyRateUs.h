// The rate-us prompt of this build: it only logs that it was due.
#pragma once

#include "toolkit/api/IRateUs.h"
#include "toolkit/api/ToolkitBackend.h"
#include "toolkit/core/ToluGamesLoger.h"

namespace tl {

class DummyRateUs : public ToolkitBackend, public IRateUs {
 public:
  void ShowRateUS() override { ToluGamesLoger::DebugLog("Tried to show Rate us via dummy"); }
};

}  // namespace tl
