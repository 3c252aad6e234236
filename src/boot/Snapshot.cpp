#include "boot/Snapshot.h"

#include <cstdint>
#include <vector>

#include "boot/Game.h"
#include "boot/UiSnapshot.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "shared/SnapshotSource.h"

namespace tl {

namespace {

std::optional<nlohmann::json> Find(const nlohmann::json& tree, const std::string& path) {
  const nlohmann::json* found = FindSnapshotValue(tree, path);
  if (!found) return std::nullopt;
  return *found;
}

// The services of this world's scene that show numbers, in the order they were made.
std::vector<const SnapshotSource*> SourcesOf(engine::World& world) {
  std::vector<const SnapshotSource*> sources;
  for (const SnapshotSource* source : SnapshotSource::All()) {
    const auto* component = dynamic_cast<const engine::Component*>(source);
    if (component && component->gameObject().world() == &world) sources.push_back(source);
  }
  return sources;
}

nlohmann::json GameNumbers(engine::World& world) {
  nlohmann::json numbers = nlohmann::json::object();
  for (const SnapshotSource* source : SourcesOf(world)) source->WriteSnapshot(numbers);
  numbers["timeScale"] = engine::Time::timeScale();
  return numbers;
}

// One game number, written by the source that has the last word on it: later sources overwrite
// earlier ones in the whole snapshot, so the sources are asked from the last made. The one that
// answered is remembered while no source comes or goes, so a script waiting on a number builds
// only that source's part each frame.
std::optional<nlohmann::json> GameNumber(engine::World& world, const std::string& path) {
  struct Answer {
    const engine::World* world = nullptr;
    std::string path;
    std::uint64_t generation = 0;
    const SnapshotSource* source = nullptr;
  };
  static Answer last;
  const auto ask = [&](const SnapshotSource& source) {
    nlohmann::json part = nlohmann::json::object();
    source.WriteSnapshot(part);
    return Find(part, path);
  };
  if (last.source && last.world == &world && last.path == path &&
      last.generation == SnapshotSource::Generation()) {
    if (auto value = ask(*last.source)) return value;
  }
  last = {};
  const std::vector<const SnapshotSource*> sources = SourcesOf(world);
  for (auto source = sources.rbegin(); source != sources.rend(); ++source) {
    if (auto value = ask(**source)) {
      last = {&world, path, SnapshotSource::Generation(), *source};
      return value;
    }
  }
  // Paths that run across two sources' parts, and the time scale, need the whole.
  return Find(GameNumbers(world), path);
}

// The snapshot's own fields, without the three large parts.
nlohmann::json Header(engine::World& world, const std::string& label) {
  nlohmann::json snapshot;
  snapshot["label"] = label;
  snapshot["frame"] = world.clock().frameCount;
  snapshot["time"] = world.clock().time;
  return snapshot;
}

}  // namespace

nlohmann::json TakeSnapshot(Game& game, const std::string& label) {
  engine::World& world = game.world();
  nlohmann::json snapshot = Header(world, label);
  snapshot["prefs"] = game.preferences().Snapshot();
  snapshot["ui"] = SnapshotUi(world);
  snapshot["game"] = GameNumbers(world);
  return snapshot;
}

std::optional<nlohmann::json> SnapshotValue(Game& game, const std::string& path) {
  engine::World& world = game.world();
  const size_t dot = path.find('.');
  const std::string part = path.substr(0, dot);
  const std::string rest = dot == std::string::npos ? "" : path.substr(dot + 1);
  nlohmann::json tree;
  if (part == "ui" && !rest.empty()) {
    tree = SnapshotUi(world, rest);
  } else if (part == "game" && !rest.empty() && rest != "timeScale") {
    return GameNumber(world, rest);
  } else if (part == "game") {
    tree = GameNumbers(world);
  } else if (part == "prefs") {
    tree = game.preferences().Snapshot();
  } else {
    return Find(TakeSnapshot(game, "until"), path);
  }
  return Find(tree, rest);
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
