#include "platform/GpuMeshCache.h"

#include <cstddef>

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
  const GLsizei stride = sizeof(MeshVertex);
  auto attribute = [&](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, offsetof(MeshVertex, position));
  attribute(1, 3, offsetof(MeshVertex, normal));
  attribute(2, 4, offsetof(MeshVertex, color));
  attribute(3, 2, offsetof(MeshVertex, uv));
  attribute(4, 1, offsetof(MeshVertex, feature));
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
