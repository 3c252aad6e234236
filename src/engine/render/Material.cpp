/*
 * Stores named float and colour properties in two separate flat lists. Setters overwrite an
 * existing entry or append a new one, and raise the version either way, even when the value is
 * unchanged.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {
namespace {

// Exact-name linear search; being a template, it serves both lists, const or not, and returns
// end() on a miss.
template <class List>
auto Find(List& list, std::string_view property) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& entry) { return entry.first == property; });
}

}  // namespace

void Material::SetFloat(std::string_view property, float value) {
  ++version_;
  if (auto it = Find(floats_, property); it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace_back(std::string(property), value);
  }
}

float Material::GetFloat(std::string_view property) const {
  auto it = Find(floats_, property);
  return it == floats_.end() ? 0.0f : it->second;
}

// Tells a stored 0 from a missing property, which GetFloat cannot.
bool Material::HasFloat(std::string_view property) const {
  return Find(floats_, property) != floats_.end();
}

void Material::SetColor(std::string_view property, glm::vec4 value) {
  ++version_;
  if (auto it = Find(colors_, property); it != colors_.end()) {
    it->second = value;
  } else {
    colors_.emplace_back(std::string(property), value);
  }
}

glm::vec4 Material::GetColor(std::string_view property) const {
  auto it = Find(colors_, property);
  return it == colors_.end() ? glm::vec4(1) : it->second;
}

}  // namespace engine
