/*
 * Turns content descriptions into materials and shares those named by file. Read sends an inline
 * object straight to Build, but looks a path up in a process-wide cache first and builds only on a
 * miss. Build checks the shading name, then overrides defaults with the fields present.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<Material>>& Cache() {
  static std::map<std::string, std::shared_ptr<Material>> cache;
  return cache;
}

Material::Shading ShadingOf(const ContentNode& node) {
  const std::string name = node.String("shading", "lit");
  if (name == "lit") return Material::Shading::kLit;
  if (name == "carBody") return Material::Shading::kCarBody;
  if (name == "unlit") return Material::Shading::kUnlit;
  if (name == "sky") return Material::Shading::kSky;
  // No value is returned after this, so the function relies on Fail not returning.
  node.Field("shading").Fail("expected lit, carBody, unlit or sky, got \"" + name + "\"");
}

}  // namespace

std::shared_ptr<Material> MaterialLibrary::Build(const ContentNode& description, std::string name) {
  if (!description.IsObject()) description.Fail("expected a material object");
  auto material = std::make_shared<Material>(std::move(name), ShadingOf(description));
  // Without the field the material keeps its default white.
  if (description.Has("color")) material->color = description.Color("color");
  if (description.Has("emission")) material->emission = glm::vec3(description.Color("emission"));
  material->texture = description.String("texture", "");
  material->additive = description.Bool("additive", false);
  if (description.Has("floats")) {
    const ContentNode floats = description.Object("floats");
    // Each write bumps the version, so two floats and one colour leave a new material at version
    // 3.
    for (const std::string& key : floats.Keys()) material->SetFloat(key, floats.Float(key));
  }
  if (description.Has("colors")) {
    const ContentNode colors = description.Object("colors");
    for (const std::string& key : colors.Keys()) material->SetColor(key, colors.Color(key));
  }
  return material;
}

std::shared_ptr<Material> MaterialLibrary::Read(ContentLoader& content, const ContentNode& field) {
  // Inline materials skip the cache: each read gives a separate object, named after its place in
  // the content.
  if (field.IsObject()) return Build(field, field.File() + ":" + field.Path());
  const std::string path = field.AsString();
  const std::string key = content.Root().string() + "|" + path;
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto material = Build(content.Load(path), path);
  cache.emplace(key, material);
  return material;
}

// Materials already handed out live on through their shared pointers, but later reads build new
// ones that are not shared with them.
void MaterialLibrary::ClearCache() { Cache().clear(); }

}  // namespace engine
