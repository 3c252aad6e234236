// The asset provider over the engine's built-in resources; stateless, so any user may make one.
#pragma once

#include "shared/IAssetProvider.h"

namespace tl {

class AssetProvider : public IAssetProvider {
 public:
  const engine::GameObject* LoadTemplate(const std::string& path) override;
  std::vector<const engine::GameObject*> LoadAllTemplates(const std::string& path) override;
};

}  // namespace tl
