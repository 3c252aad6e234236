/*
 * Gathers the game's state into one JSON object and looks values up in it by dotted path.
 * TakeSnapshot adds the clock, preferences and UI, then walks the object tree so that components
 * which are SnapshotSources write into one shared "game" object.
 */
#include "boot/Snapshot.h"

#include "boot/Game.h"
#include "boot/UiSnapshot.h"
#include "engine/Time.h"
#include "shared/SnapshotSource.h"

namespace tl {

namespace {

void CollectGameNumbers(const engine::GameObject& object, nlohmann::json& game) {
  for (const auto& component : object.components()) {
    if (auto* source = dynamic_cast<const SnapshotSource*>(component.get())) {
      source->WriteSnapshot(game);
    }
  }
  for (const auto& child : object.children()) CollectGameNumbers(*child, game);
}

}  // namespace

nlohmann::json TakeSnapshot(Game& game, const std::string& label) {
  engine::World& world = game.world();
  nlohmann::json snapshot;
  snapshot["label"] = label;
  snapshot["frame"] = world.clock().frameCount;
  snapshot["time"] = world.clock().time;
  snapshot["prefs"] = game.preferences().Snapshot();
  snapshot["ui"] = SnapshotUi(world);
  nlohmann::json numbers = nlohmann::json::object();
  for (const auto& root : world.roots()) CollectGameNumbers(*root, numbers);
  // Set after the walk, so it replaces a timeScale a component may have written.
  numbers["timeScale"] = engine::Time::timeScale();
  snapshot["game"] = std::move(numbers);
  return snapshot;
}

// The result points into the snapshot and is valid as long as that is. Shorter keys are tried
// first: for "ui.a.b" with a key "a.b" under "ui", the search enters "ui", misses "a", then finds
// "a.b".
const nlohmann::json* FindSnapshotValue(const nlohmann::json& snapshot, const std::string& path) {
  if (path.empty()) return &snapshot;
  // Arrays are not entered, so a path cannot index one.
  if (!snapshot.is_object()) return nullptr;
  // Each dot may separate two keys or belong to a key ("allLevelsText.2"); try every split.
  for (size_t end = path.find('.');; end = path.find('.', end + 1)) {
    const std::string key = path.substr(0, end);
    if (auto it = snapshot.find(key); it != snapshot.end()) {
      const std::string rest = end == std::string::npos ? "" : path.substr(end + 1);
      if (const nlohmann::json* found = FindSnapshotValue(*it, rest)) return found;
    }
    if (end == std::string::npos) return nullptr;
  }
}

}  // namespace tl
