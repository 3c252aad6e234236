/*
 * Both entry points read the unit from the service, as it is or inverted, and pass it to Apply,
 * which sets it and writes the matching label; the switch keeps no copy of the unit itself.
 */
#include "home/SpeedUnitSwitcher.h"

#include "engine/Prefab.h"
#include "engine/ui/Text.h"
#include "shared/SpeedUnitService.h"

namespace tl {

void SpeedUnitSwitcher::LoadCurrentState() { Apply(speedUnitService->IsUnitInMphNow()); }

void SpeedUnitSwitcher::ChangeState() { Apply(!speedUnitService->IsUnitInMphNow()); }

void SpeedUnitSwitcher::Apply(bool isMph) {
  if (isMph) {
    speedUnitService->SetUnitToMph();
  } else {
    speedUnitService->SetUnitToKmh();
  }
  text->SetText(isMph ? "mph" : "kmh");
}

void SpeedUnitSwitcher::DescribeFields(engine::Fields<SpeedUnitSwitcher>& fields) {
  fields.Link("speedUnitService", &SpeedUnitSwitcher::speedUnitService);
  fields.Link("text", &SpeedUnitSwitcher::text);
}

}  // namespace tl
