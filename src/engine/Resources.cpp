/*
 * Turns a resource path into a file under resources/, has the prefab loader build its template on
 * the first request, and keeps the result in a map keyed by that path. LoadAll lists a folder and
 * sends each file through Load, so both share the same map. Until Use has supplied both loaders,
 * Load returns null for a path not yet in the map.
 */
#include "engine/Resources.h"

#include "engine/ContentLoader.h"
#include "engine/Prefab.h"

namespace engine {

namespace {
ContentLoader* contentTree = nullptr;
PrefabLoader* prefabLoader = nullptr;
std::unordered_map<std::string, std::unique_ptr<GameObject>>& Loaded() {
  static std::unordered_map<std::string, std::unique_ptr<GameObject>> loaded;
  return loaded;
}
}  // namespace

void Resources::Use(ContentLoader* content, PrefabLoader* prefabs) {
  contentTree = content;
  prefabLoader = prefabs;
  Clear();
}

// Destroys the templates, so pointers handed out earlier by Load and LoadAll dangle afterwards.
void Resources::Clear() { Loaded().clear(); }

std::string Resources::FileOf(const std::string& path) { return "resources/" + path + ".json"; }

const GameObject* Resources::Load(const std::string& path) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(path); it != loaded.end()) return it->second.get();
  if (!contentTree || !prefabLoader || !contentTree->Exists(FileOf(path))) return nullptr;
  auto [it, inserted] = loaded.emplace(path, prefabLoader->LoadTemplate(FileOf(path)));
  return it->second.get();
}

std::vector<const GameObject*> Resources::LoadAll(const std::string& path) {
  std::vector<const GameObject*> all;
  if (!contentTree) return all;
  const std::string folder = "resources/" + path;
  for (const std::string& file : contentTree->List(folder, ".json")) {
    std::string name = file.substr(std::string("resources/").size());
    // "resources/a/b.json" is now "a/b", the key that Load expects.
    name.resize(name.size() - std::string(".json").size());
    if (const GameObject* found = Load(name)) all.push_back(found);
  }
  return all;
}

}  // namespace engine
