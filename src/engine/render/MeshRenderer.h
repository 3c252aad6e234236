// Draws a mesh with a material at its object's transform. The mesh and the material are shared
// by pointer: copies made from a template draw the same geometry with the same material.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Behaviour<MeshRenderer> {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> sharedMaterial;
  // Casts a soft round shadow blob on the ground under it (cars, scenery).
  bool castsBlobShadow = false;
};

}  // namespace engine
