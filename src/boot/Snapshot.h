// One automation snapshot of the running game: frame and time, every saved preference, every
// named UI element and the live numbers of the services that exist.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tl {

class Game;

nlohmann::json TakeSnapshot(Game& game, const std::string& label);

// The value at `path` in the snapshot TakeSnapshot would take now (nothing when the path leads
// nowhere), building only the part the path leads into: the UI elements of the name it names,
// the game's numbers or the preferences. An "until" step asks this every frame.
std::optional<nlohmann::json> SnapshotValue(Game& game, const std::string& path);

// The value at a dotted path ("game.drag.player.rpm", "ui.allLevelsText.2.text"); keys that
// themselves contain dots are matched whole. Null when the path leads nowhere.
const nlohmann::json* FindSnapshotValue(const nlohmann::json& snapshot, const std::string& path);

}  // namespace tl
