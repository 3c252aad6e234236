/*
 * Keeps the nitro stock in the preferences alone: each read goes to the store, so no copied count
 * can go stale. SetNitroCount does not redraw, so code that changes the stock calls UpdateText
 * after it, as both changes here do.
 */
#include "economy/NitroHandler.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tl {

void NitroHandler::Start() {
  nitroButton->onClick.AddListener([this] { UseNitro(); });
}

void NitroHandler::OnEnable() { UpdateText(); }

int NitroHandler::nitroCount() const {
  return engine::PlayerPrefs::GetInt(kNitroCountKey, kStartingNitroCount);
}

void NitroHandler::SetNitroCount(int value) { engine::PlayerPrefs::SetInt(kNitroCountKey, value); }

void NitroHandler::UpdateText() { nitroCountText->SetText(std::to_string(nitroCount())); }

void NitroHandler::UseNitro() {
  if (nitroCount() <= 0) return;
  bool fired = false;
  // The answer comes back through the reference: with no listener, or none that fires, it stays
  // false and the stock is kept.
  _nitroRequested.Invoke(fired);
  if (!fired) return;
  // Read again after the event, so a change made by a listener is counted in.
  SetNitroCount(nitroCount() - 1);
  UpdateText();
}

void NitroHandler::IncreaseNitroCount() {
  SetNitroCount(nitroCount() + 1);
  UpdateText();
}

void NitroHandler::WriteSnapshot(nlohmann::json& game) const { game["nitro"] = nitroCount(); }

void NitroHandler::DescribeFields(engine::Fields<NitroHandler>& fields) {
  fields.Link("nitroButton", &NitroHandler::nitroButton);
  fields.Link("nitroCountText", &NitroHandler::nitroCountText);
}

}  // namespace tl
