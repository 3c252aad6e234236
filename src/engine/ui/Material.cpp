/*
 * Hands out shader property ids from one table shared by all materials, and reads a material's
 * values by id. An id is the name's index in the vector, so names are only appended, never removed
 * or reordered.
 */
#include "engine/ui/Material.h"

#include <vector>

namespace engine::ui {

namespace {

struct PropertyNames {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};

PropertyNames& Registry() {
  // Built on first use, so static initialisers elsewhere can already ask for ids.
  static PropertyNames registry;
  return registry;
}

}  // namespace

int Material::PropertyToID(std::string_view name) {
  PropertyNames& registry = Registry();
  auto it = registry.ids.find(std::string(name));
  if (it != registry.ids.end()) return it->second;
  const int id = static_cast<int>(registry.names.size());
  registry.names.emplace_back(name);
  registry.ids.emplace(std::string(name), id);
  return id;
}

const std::string& Material::PropertyName(int id) {
  static const std::string unknown;
  const PropertyNames& registry = Registry();
  return id >= 0 && static_cast<size_t>(id) < registry.names.size()
             ? registry.names[static_cast<size_t>(id)]
             : unknown;
}

float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine::ui
