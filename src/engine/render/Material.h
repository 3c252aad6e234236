// How a surface looks: a shading model, a main colour, an optional texture, an emissive glow and
// named float and colour properties. Materials are shared by pointer, so writing a property on
// a shared material changes every renderer that uses it, as the car tuning expects.
//
// Shading models:
//   Lit       vertex colour x main colour, lit by the main light and the ambient light;
//   CarBody   Lit, plus the body feature switches read from the float properties "_Hood",
//             "_Bumper", "_Base", "_Windows", "_Rim", "_SponsorWinows" and "_SponsorsFull";
//   Unlit     vertex colour x main colour, no lighting (markings, glow strips);
//   Sky       a vertical gradient from the colours "_TopColor", "_HorizonColor", "_BottomColor".
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Material {
 public:
  enum class Shading { kLit, kCarBody, kUnlit, kSky };

  explicit Material(std::string name = "Material", Shading shading = Shading::kLit)
      : name_(std::move(name)), shading_(shading) {}

  const std::string& name() const { return name_; }
  Shading shading() const { return shading_; }
  void SetShading(Shading shading) { shading_ = shading; }

  glm::vec4 color{1};
  glm::vec3 emission{0};
  // Sprite or texture name; empty for none.
  std::string texture;
  // Draw with additive blending and no depth writes (glows, neon).
  bool additive = false;

  void SetFloat(std::string_view property, float value);
  // 0 when the property was never set.
  float GetFloat(std::string_view property) const;
  bool HasFloat(std::string_view property) const;
  void SetColor(std::string_view property, glm::vec4 value);
  // White when the property was never set.
  glm::vec4 GetColor(std::string_view property) const;

  // Bumped on every property write, so caches of uniform values know when to refresh.
  unsigned version() const { return version_; }

 private:
  std::string name_;
  Shading shading_;
  // Few properties per material: a flat list beats a hash map here.
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<std::pair<std::string, glm::vec4>> colors_;
  unsigned version_ = 0;
};

}  // namespace engine
