#include "boot/Snapshot.h"

#include "boot/Game.h"
#include "boot/SnapshotSource.h"
#include "boot/UiSnapshot.h"
#include "engine/Time.h"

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
  numbers["timeScale"] = engine::Time::timeScale();
  snapshot["game"] = std::move(numbers);
  return snapshot;
}

const nlohmann::json* FindSnapshotValue(const nlohmann::json& snapshot, const std::string& path) {
  const nlohmann::json* node = &snapshot;
  size_t start = 0;
  while (start < path.size()) {
    if (!node->is_object()) return nullptr;
    // Try the shortest key first, then longer ones that include dots.
    const nlohmann::json* next = nullptr;
    size_t end = path.find('.', start);
    for (;;) {
      const std::string key = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
      if (auto it = node->find(key); it != node->end()) {
        next = &*it;
        break;
      }
      if (end == std::string::npos) break;
      end = path.find('.', end + 1);
    }
    if (!next) return nullptr;
    node = next;
    start = end == std::string::npos ? path.size() : end + 1;
  }
  return node;
}

}  // namespace tl
