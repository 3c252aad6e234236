// The game's built-in resources by path, the ones every scene may ask for by name. A
// resource "X/Y" is the template authored in content/resources/X/Y.json; it is built once, on
// first request, and stays loaded for the life of the process.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class PrefabLoader;
class ContentLoader;

class Resources {
 public:
  static void Use(ContentLoader* content, PrefabLoader* prefabs);

  // The template at `path`, or null when there is none.
  static const GameObject* Load(const std::string& path);
  // Every template under the folder `path`, in name order; empty when there are none.
  static std::vector<const GameObject*> LoadAll(const std::string& path);
  // Forgets what was loaded (the content tree changed, or a test starts afresh).
  static void Clear();

 private:
  static std::string FileOf(const std::string& path);
};

}  // namespace engine
