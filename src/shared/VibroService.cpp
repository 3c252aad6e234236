/*
 * Mirrors the saved vibration number in a flag. VibroOn and VibroOff change both together, while
 * SetVibroState alone leaves the flag, and so the snapshot, unchanged until LoadLastState.
 */
#include "shared/VibroService.h"

#include "engine/PlayerPrefs.h"

namespace tl {

int VibroService::vibroState() const { return engine::PlayerPrefs::GetInt(kVibroStateKey, 1); }

void VibroService::SetVibroState(int state) { engine::PlayerPrefs::SetInt(kVibroStateKey, state); }

void VibroService::LoadLastState() { _isVibroOn = vibroState() == 1; }

void VibroService::VibroOn() {
  SetVibroState(1);
  _isVibroOn = true;
}

void VibroService::VibroOff() {
  SetVibroState(0);
  _isVibroOn = false;
}

void VibroService::WriteSnapshot(nlohmann::json& game) const {
  game["settings"]["vibration"] = _isVibroOn;
}

}  // namespace tl
