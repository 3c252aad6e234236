#include "platform/GpuMeshCache.h"

#include <algorithm>
#include <cstddef>

#include "platform/GlProgram.h"

namespace platform {
namespace {

// The mesh's flat quads, largest first: pairs of triangles, one after the other as the mesh
// builder lays every quad down, that share an edge, one normal and one plane, and make a convex
// quadrilateral.
std::vector<GpuMeshCache::FlatQuad> FindLargestQuads(const engine::Mesh& mesh) {
  std::vector<std::pair<float, GpuMeshCache::FlatQuad>> quads;
  const auto& v = mesh.vertices;
  const auto& index = mesh.indices;
  for (size_t i = 0; i + 6 <= index.size(); i += 3) {
    const engine::MeshVertex* first[3] = {&v[index[i]], &v[index[i + 1]], &v[index[i + 2]]};
    const engine::MeshVertex* second[3] = {&v[index[i + 3]], &v[index[i + 4]], &v[index[i + 5]]};
    const glm::vec3 normal = first[0]->normal;
    bool oneNormal = true;
    for (int k = 0; k < 3; ++k) {
      oneNormal = oneNormal && first[k]->normal == normal && second[k]->normal == normal;
    }
    if (!oneNormal) continue;
    // The first triangle's corner that is not on the shared edge, and the second's.
    int shared = 0, ownFirst = -1, ownSecond = -1;
    for (int k = 0; k < 3; ++k) {
      bool inSecond = false;
      for (int j = 0; j < 3; ++j) inSecond = inSecond || first[k]->position == second[j]->position;
      if (inSecond) {
        ++shared;
      } else {
        ownFirst = k;
      }
      bool inFirst = false;
      for (int j = 0; j < 3; ++j) inFirst = inFirst || second[k]->position == first[j]->position;
      if (!inFirst) ownSecond = k;
    }
    if (shared != 2 || ownFirst < 0 || ownSecond < 0) continue;
    // Round the quad: own corner of the first, the edge's next corner, the second's own corner,
    // the edge's other corner.
    const glm::vec3 corners[4] = {first[ownFirst]->position, first[(ownFirst + 1) % 3]->position,
                                  second[ownSecond]->position, first[(ownFirst + 2) % 3]->position};
    const glm::vec3 across = glm::cross(corners[1] - corners[0], corners[3] - corners[0]);
    const glm::vec3 toFourth = corners[2] - corners[0];
    if (std::abs(glm::dot(toFourth, across)) >
        1e-5f * glm::length(across) * glm::length(toFourth)) {
      continue;  // not flat
    }
    int turns = 0;
    for (int k = 0; k < 4; ++k) {
      const glm::vec3 in = corners[(k + 1) % 4] - corners[k];
      const glm::vec3 out = corners[(k + 2) % 4] - corners[(k + 1) % 4];
      turns += glm::dot(glm::cross(in, out), normal) > 0 ? 1 : -1;
    }
    if (std::abs(turns) != 4) continue;  // not convex
    const float area =
        glm::length(glm::cross(corners[2] - corners[0], corners[3] - corners[1])) / 2;
    quads.push_back({area, {{corners[0], corners[1], corners[2], corners[3]}, normal}});
    i += 3;
  }
  const size_t kept = std::min(quads.size(), GpuMeshCache::kKeptQuads);
  std::partial_sort(quads.begin(), quads.begin() + static_cast<std::ptrdiff_t>(kept), quads.end(),
                    [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<GpuMeshCache::FlatQuad> largest;
  for (size_t k = 0; k < kept; ++k) largest.push_back(quads[k].second);
  return largest;
}

}  // namespace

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
  entry.quadsFound = false;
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

const std::vector<GpuMeshCache::FlatQuad>& GpuMeshCache::LargestQuads(
    const std::shared_ptr<const engine::Mesh>& mesh) {
  Entry& entry = entries_.at(mesh.get());
  if (!entry.quadsFound) {
    entry.largestQuads = FindLargestQuads(*mesh);
    entry.quadsFound = true;
  }
  return entry.largestQuads;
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
