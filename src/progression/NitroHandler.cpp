/*
 * Keeps the nitro stock in PlayerPrefs and spends it on the drag car.
 */
#include "progression/NitroHandler.h"

#include "drag/DragCarMovement.h"
#include "engine/PlayerPrefs.h"

namespace tl {

void NitroHandler::Construct(DragCarMovement& dragCarMovement) {
  _dragCarMovement = &dragCarMovement;
}

int NitroHandler::nitroCount() const {
  return engine::PlayerPrefs::GetInt(kNitroCountKey, kStartingNitroCount);
}

void NitroHandler::SetNitroCount(int value) { engine::PlayerPrefs::SetInt(kNitroCountKey, value); }

// An empty stock or a car that cannot use nitro now ends the call with no charge spent; otherwise
// a stock of 3 becomes 2.
void NitroHandler::UseNitro() {
  if (nitroCount() <= 0) return;
  if (!_dragCarMovement->IsCanUseNitro()) return;
  _dragCarMovement->IsNitroUsed();
  SetNitroCount(nitroCount() - 1);
}

void NitroHandler::WriteSnapshot(nlohmann::json& game) const { game["nitro"] = nitroCount(); }

}  // namespace tl
