#include "platform/GpuMeshCache.h"

#include <cstddef>

#include "platform/GlProgram.h"

namespace platform {

GpuMeshCache::~GpuMeshCache() {
  for (auto& [mesh, entry] : entries_) Release(entry);
}

void GpuMeshCache::Release(Entry& entry) {
  glDeleteVertexArrays(1, &entry.vao);
  glDeleteBuffers(1, &entry.vertexBuffer);
  glDeleteBuffers(1, &entry.indexBuffer);
}

void GpuMeshCache::Upload(Entry& entry, const engine::Mesh& mesh) {
  using engine::MeshVertex;
  glBindVertexArray(entry.vao);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  const auto vertexBytes = static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex));
  const auto indexBytes = static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t));
  glBufferData(GL_ARRAY_BUFFER, vertexBytes, mesh.vertices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.indices.data(), GL_STATIC_DRAW);
  SetFloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  SetFloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  SetFloatAttribute<MeshVertex>(2, 4, offsetof(MeshVertex, color));
  SetFloatAttribute<MeshVertex>(3, 2, offsetof(MeshVertex, uv));
  SetFloatAttribute<MeshVertex>(4, 1, offsetof(MeshVertex, feature));
  entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
  entry.version = mesh.version;
}

const GpuMeshCache::Entry& GpuMeshCache::Bind(const std::shared_ptr<const engine::Mesh>& mesh) {
  auto [it, inserted] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  if (!inserted && entry.owner.expired()) {
    // A new mesh at the address of a destroyed one.
    Release(entry);
    entry = Entry{};
    inserted = true;
  }
  if (inserted) {
    entry.owner = mesh;
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
    Upload(entry, *mesh);
  } else if (entry.version != mesh->version) {
    Upload(entry, *mesh);
  } else {
    glBindVertexArray(entry.vao);
  }
  return entry;
}

void GpuMeshCache::Sweep() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.owner.expired()) {
      Release(it->second);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace platform
