// The scene's skid-mark service: one mesh of dark quads laid on the ground behind drifting
// wheels. A wheel adds one section per frame; each section joins the previous one of its strip
// with a quad. Sections live in a ring of kMaxMarks, so the oldest marks vanish as new ones are
// laid and the mesh never grows.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class Skidmarks : public Behaviour<Skidmarks> {
 public:
  static constexpr int kMaxMarks = 2048;

  float markWidth = 0.28f;
  // Height above the ground, so marks never flicker against it.
  float groundOffset = 0.02f;
  // The colour a new mark section gets; its alpha is multiplied by the section's intensity.
  glm::vec4 color{0.05f, 0.05f, 0.06f, 1};

  Skidmarks();
  Skidmarks(const Skidmarks& other);

  // Adds a section at `position` on a surface facing `normal`, joined to section `lastIndex`
  // (-1 starts a new strip). Returns the new section's index, to pass as `lastIndex` next time.
  int AddSkidMark(glm::vec3 position, glm::vec3 normal, float intensity, int lastIndex);
  // Removes every mark.
  void Clear();

  // World-space quads, 4 vertices per section; unused sections are fully transparent.
  std::shared_ptr<const Mesh> mesh() const { return mesh_; }

 private:
  struct Section {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec3 right;
    float intensity;
    int lastIndex;
  };

  void BuildMesh();
  void WriteQuad(int index);

  std::vector<Section> sections_;
  int next_ = 0;
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
