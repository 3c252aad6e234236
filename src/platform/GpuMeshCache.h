// platform/GpuMeshCache — vertex and index buffers for the engine's meshes.
// Supports:
//  [x] one upload per mesh, shared by every renderer that draws it
//  [x] re-upload when a mesh's version changes (the skid-mark ring)
//  [x] buffers of meshes that no longer exist are freed at the end of the frame
//  [x] the largest triangles of each mesh, kept to tell where the ground hides the sky
//  [x] each mesh's box, and for a mesh edited as it is drawn the boxes of the triangles each
//      re-upload changed, so a still frame redraws only where the skid marks grew
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "platform/CoveredRows.h"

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
    // Different for every mesh the cache has held, even one at a destroyed mesh's address.
    std::uint64_t identity = 0;
    // The smallest box holding the mesh's vertices, in its own space.
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};
    // The mesh is edited after it is drawn: its copy of the last upload's arrays, and the boxes
    // (min, max pairs, before and after) of the triangles this frame's upload changed.
    bool edited = false;
    std::vector<engine::MeshVertex> uploadedVertices;
    std::vector<std::uint32_t> uploadedIndices;
    std::vector<glm::vec3> changedBoxes;
    // Found on first request after each upload.
    bool trianglesFound = false;
    std::vector<CoveredRows::Triangle> largestTriangles;
  };

  // How many of a mesh's largest triangles its entry keeps: enough for a ground laid out in
  // pieces round a track (the drift arena's takes forty).
  static constexpr size_t kKeptTriangles = 64;

  GpuMeshCache() = default;
  ~GpuMeshCache();
  GpuMeshCache(const GpuMeshCache&) = delete;
  GpuMeshCache& operator=(const GpuMeshCache&) = delete;

  // Binds the mesh's vertex array (uploading it first if needed) and returns its entry.
  const Entry& Bind(const std::shared_ptr<const engine::Mesh>& mesh);
  // The largest triangles (at most kKeptTriangles) of a mesh bound this frame.
  const std::vector<CoveredRows::Triangle>& LargestTriangles(
      const std::shared_ptr<const engine::Mesh>& mesh);
  // Frees the buffers of meshes that have been destroyed and forgets this frame's edits.
  void Sweep();

 private:
  static void Release(Entry& entry);
  static void Upload(Entry& entry, const engine::Mesh& mesh);
  // Keeps the arrays of a mesh edited after it was drawn and records which triangles changed.
  static void NoteEdits(Entry& entry, const engine::Mesh& mesh);

  std::unordered_map<const engine::Mesh*, Entry> entries_;
  std::vector<const engine::Mesh*> editedThisFrame_;
  std::uint64_t identities_ = 0;
};

}  // namespace platform
