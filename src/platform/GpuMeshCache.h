// platform/GpuMeshCache — vertex and index buffers for the engine's meshes.
// Supports:
//  [x] one upload per mesh, shared by every renderer that draws it
//  [x] re-upload when a mesh's version changes (the skid-mark ring)
//  [x] buffers of meshes that no longer exist are freed at the end of the frame
//  [x] the few largest flat quads of each mesh, kept to tell where a floor hides the sky
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace platform {

class GpuMeshCache {
 public:
  // Two triangles (a, b, c) and (a, c, d) of one plane, in the mesh's own space.
  struct FlatQuad {
    std::array<glm::vec3, 4> corners;
    glm::vec3 normal;
  };

  struct Entry {
    std::weak_ptr<const engine::Mesh> owner;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
    // Found on first request after each upload.
    bool quadsFound = false;
    std::vector<FlatQuad> largestQuads;
  };

  // How many of a mesh's largest flat quads its entry keeps.
  static constexpr size_t kKeptQuads = 4;

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // Binds the mesh's vertex array (uploading it first if needed) and returns its entry.
  const Entry& Bind(const std::shared_ptr<const engine::Mesh>& mesh);
  // The largest flat quads (at most kKeptQuads) of a mesh bound this frame.
  const std::vector<FlatQuad>& LargestQuads(const std::shared_ptr<const engine::Mesh>& mesh);
  // Frees the buffers of meshes that have been destroyed.
  void Sweep();

 private:
  static void Release(Entry& entry);
  static void Upload(Entry& entry, const engine::Mesh& mesh);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace platform
