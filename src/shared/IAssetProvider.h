// Loads the game's built-in resources: templates by path, optionally as one of their root's
// components. A missing path yields null (Load) or an empty list (LoadAll).
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace tl {

class IAssetProvider {
 public:
  virtual ~IAssetProvider() = default;
  virtual const engine::GameObject* LoadTemplate(const std::string& path) = 0;
  virtual std::vector<const engine::GameObject*> LoadAllTemplates(const std::string& path) = 0;

  // The template's root as T (the template object itself, or the T component on its root).
  template <class T>
  const T* Load(const std::string& path) {
    const engine::GameObject* found = LoadTemplate(path);
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return found;
    } else {
      return found ? found->GetComponent<T>() : nullptr;
    }
  }

  template <class T>
  std::vector<const T*> LoadAll(const std::string& path) {
    std::vector<const T*> all;
    for (const engine::GameObject* found : LoadAllTemplates(path)) {
      if constexpr (std::is_same_v<T, engine::GameObject>) {
        all.push_back(found);
      } else if (const T* component = found->GetComponent<T>()) {
        all.push_back(component);
      }
    }
    return all;
  }
};

}  // namespace tl
