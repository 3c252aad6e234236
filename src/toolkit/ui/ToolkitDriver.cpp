#include "toolkit/ui/ToolkitDriver.h"

#include "engine/Time.h"
#include "toolkit/core/ToluToolKit.h"

namespace tl {

void ToolkitDriver::Update() { ToluToolKit::Update(engine::Time::unscaledDeltaTime()); }

}  // namespace tl
