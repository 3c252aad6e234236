/*
 * Forwards both template lookups unchanged to engine::Resources, the source behind the typed loads
 * of IAssetProvider.
 */
#include "shared/AssetProvider.h"

#include "engine/Resources.h"

namespace tl {

const engine::GameObject* AssetProvider::LoadTemplate(const std::string& path) {
  return engine::Resources::Load(path);
}

std::vector<const engine::GameObject*> AssetProvider::LoadAllTemplates(const std::string& path) {
  return engine::Resources::LoadAll(path);
}

}  // namespace tl
