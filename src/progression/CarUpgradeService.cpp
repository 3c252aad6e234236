#include "progression/CarUpgradeService.h"

#include "progression/TireUpgrade.h"

namespace tl {

void CarUpgradeService::UpgradeValues() { tireUpgrade->UpdateValues(); }

}  // namespace tl
