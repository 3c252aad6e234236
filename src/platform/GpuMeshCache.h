// platform/GpuMeshCache — vertex and index buffers for the engine's meshes.
// Supports:
//  [x] one upload per mesh, shared by every renderer that draws it
//  [x] re-upload when a mesh's version changes (the skid-mark ring)
//  [x] buffers of meshes that no longer exist are freed at the end of the frame
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Mesh.h"

namespace platform {

class GpuMeshCache {
 public:
  struct Entry {
    std::weak_ptr<const engine::Mesh> owner;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    std::uint64_t version = 0;
  };

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // Binds the mesh's vertex array (uploading it first if needed) and returns its entry.
  const Entry& Bind(const std::shared_ptr<const engine::Mesh>& mesh);
  // Frees the buffers of meshes that have been destroyed.
  void Sweep();

 private:
  static void Release(Entry& entry);
  static void Upload(Entry& entry, const engine::Mesh& mesh);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
};

}  // namespace platform
