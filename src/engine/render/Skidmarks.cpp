/*
 * Lays skid marks into one mesh of fixed size. AddSkidMark takes the next slot of the ring, works
 * out the section's sideways vector from the previous section, and WriteQuad fills the four
 * vertices with the same slot number. Callers chain a strip by passing back the returned index.
 */
#include "engine/render/Skidmarks.h"

#include <algorithm>

namespace engine {

Skidmarks::Skidmarks() { BuildMesh(); }

// Copies the settings but not the marks. The copy's mesh_ starts null, so BuildMesh gives it a
// mesh of its own; a shared one would be written by both.
Skidmarks::Skidmarks(const Skidmarks& other)
    : Behaviour<Skidmarks>(other),
      markWidth(other.markWidth),
      groundOffset(other.groundOffset),
      color(other.color) {
  BuildMesh();
}

void Skidmarks::BuildMesh() {
  // An existing mesh is refilled in place, so pointers handed out by mesh() stay current after
  // Clear.
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  sections_.assign(kMaxMarks, Section{glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(0), 0, -1});
  next_ = 0;
  mesh_->vertices.assign(static_cast<size_t>(kMaxMarks) * 4, MeshVertex{});
  for (auto& v : mesh_->vertices) v.color = glm::vec4(0);
  mesh_->indices.resize(static_cast<size_t>(kMaxMarks) * 6);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kMaxMarks); ++i) {
    const std::uint32_t v = i * 4;
    // Vertices 0 and 1 are the old section's two edges, 2 and 3 the new one's; the triangles share
    // the edge 1-2. Slot 1 gets 4, 6, 5, 5, 6, 7.
    const std::uint32_t quad[6] = {v, v + 2, v + 1, v + 1, v + 2, v + 3};
    std::copy_n(quad, 6, mesh_->indices.begin() + static_cast<std::ptrdiff_t>(i) * 6);
  }
  ++mesh_->version;
}

void Skidmarks::Clear() { BuildMesh(); }

int Skidmarks::AddSkidMark(glm::vec3 position, glm::vec3 normal, float intensity, int lastIndex) {
  const int index = next_;
  next_ = (next_ + 1) % kMaxMarks;
  if (lastIndex == index || lastIndex >= kMaxMarks) lastIndex = -1;  // overwritten or bogus
  const float n = glm::length(normal);
  normal = n > 1e-6f ? normal / n : glm::vec3(0, 1, 0);

  Section& section = sections_[static_cast<size_t>(index)];
  section = {position + normal * groundOffset, normal, glm::vec3(0),
             std::clamp(intensity, 0.0f, 1.0f), lastIndex};
  if (lastIndex >= 0) {
    Section& last = sections_[static_cast<size_t>(lastIndex)];
    glm::vec3 across = glm::cross(section.position - last.position, normal);
    const float length = glm::length(across);
    // Half the width goes to each side: 0.14 for a width of 0.28. Without sideways length, as when
    // the wheel stood still, the previous vector is reused instead of dividing by zero.
    across = length > 1e-6f ? across / length * (markWidth * 0.5f) : last.right;
    section.right = across;
    // The first section of a strip learns its direction from the second.
    if (last.lastIndex < 0) last.right = across;
  }
  WriteQuad(index);
  return index;
}

void Skidmarks::WriteQuad(int index) {
  const Section& section = sections_[static_cast<size_t>(index)];
  MeshVertex* quad = &mesh_->vertices[static_cast<size_t>(index) * 4];
  if (section.lastIndex < 0) {
    // A strip's first section has nothing to join, and hiding its quad also wipes the old mark
    // that used this slot.
    for (int i = 0; i < 4; ++i) quad[i].color = glm::vec4(0);
  } else {
    const Section& last = sections_[static_cast<size_t>(section.lastIndex)];
    // The corners are copied into the mesh, so this quad survives when the ring later overwrites
    // the previous section.
    const glm::vec3 corners[4] = {last.position - last.right, last.position + last.right,
                                  section.position - section.right,
                                  section.position + section.right};
    const float alpha[4] = {last.intensity, last.intensity, section.intensity, section.intensity};
    for (int i = 0; i < 4; ++i) {
      quad[i].position = corners[i];
      quad[i].normal = section.normal;
      quad[i].color = glm::vec4(glm::vec3(color), color.a * alpha[i]);
    }
  }
  ++mesh_->version;
}

}  // namespace engine
