// Reads materials from content. A material file (or an inline object) looks like
//   { "shading": "carBody", "color": "#e8202a", "emission": [0, 0, 0], "texture": "",
//     "additive": false, "floats": { "_Hood": 0 }, "colors": { "_StripeColor": "#ffffff" } }
// with shading one of lit, carBody, unlit, sky. A material named by file is created once per
// content tree and shared by every renderer that names it, like a material asset.
#pragma once

#include <memory>

#include "engine/ContentLoader.h"
#include "engine/ContentNode.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialLibrary {
 public:
  // The shared material of a file when the field is a string, else a new one from the object.
  static std::shared_ptr<Material> Read(ContentLoader& content, const ContentNode& field);
  static std::shared_ptr<Material> Build(const ContentNode& description, std::string name);
  static void ClearCache();
};

}  // namespace engine
