// The material of a UI image: the shader the renderer draws it with and the shader's named
// float properties (a speed-line effect's strength, for instance). Property names map to
// numeric identifiers once, so code that sets a property every frame can look its id up once.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::ui {

class Material {
 public:
  Material() = default;
  explicit Material(std::string shader) : shader_(std::move(shader)) {}

  // The same id for the same name, for the whole run.
  static int PropertyToID(std::string_view name);
  static const std::string& PropertyName(int id);

  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  void SetFloat(int id, float value) { floats_[id] = value; }
  void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
  // 0 for a property never set.
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
  bool HasProperty(std::string_view name) const { return floats_.contains(PropertyToID(name)); }
  // Every property set so far, by id, for the renderer to hand to the shader.
  const std::unordered_map<int, float>& floats() const { return floats_; }

 private:
  std::string shader_;
  std::unordered_map<int, float> floats_;
};

}  // namespace engine::ui
