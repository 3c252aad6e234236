/*
 * Keeps one vertex array with its vertex and index buffers per mesh, keyed by the mesh's address
 * and watched through a weak pointer. Bind creates an entry, or refreshes it when the version
 * differs, running NoteEdits before Upload because Upload overwrites the bounds NoteEdits needs.
 * Changed boxes pile up in the entries until Sweep empties them and drops entries whose mesh is
 * gone, so they must be read before it. The GL context must be current for Bind, Sweep and the
 * destructor.
 */
#include "platform/GpuMeshCache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/GlProgram.h"

namespace platform {
namespace {

// The mesh's flat quads, largest first: pairs of triangles, one after the other as the mesh
// builder lays every quad down, that share an edge, one normal and one plane, and make a convex
// quadrilateral.
std::vector<CoveredRows::Triangle> FindLargestTriangles(const engine::Mesh& mesh) {
  std::vector<std::pair<float, CoveredRows::Triangle>> triangles;
  const auto& v = mesh.vertices;
  const auto& index = mesh.indices;
  for (size_t i = 0; i + 3 <= index.size(); i += 3) {
    const CoveredRows::Triangle triangle{
        {v[index[i]].position, v[index[i + 1]].position, v[index[i + 2]].position},
        v[index[i]].normal};
    const auto& c = triangle.corners;
    // The cross product's length is twice the area, which ranks triangles the same: legs of 3 and
    // 4 give 12, not 6.
    triangles.push_back({glm::length(glm::cross(c[1] - c[0], c[2] - c[0])), triangle});
  }
  // Only the kept part gets sorted: a mesh of 500 triangles has its top 64 ordered, one of 12 has
  // all 12.
  const size_t kept = std::min(triangles.size(), GpuMeshCache::kKeptTriangles);
  std::partial_sort(triangles.begin(), triangles.begin() + static_cast<std::ptrdiff_t>(kept),
                    triangles.end(),
                    [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<CoveredRows::Triangle> largest;
  for (size_t k = 0; k < kept; ++k) largest.push_back(triangles[k].second);
  return largest;
}

// Compares bytes, so 0.0 and -0.0 count as different: that costs a needless box but never misses a
// change.
bool SameVertex(const engine::MeshVertex& a, const engine::MeshVertex& b) {
  return std::memcmp(&a, &b, sizeof(engine::MeshVertex)) == 0;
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
  // The vertex array records this binding, so it has to be bound first; otherwise the indices
  // would attach to whichever array was bound before.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, mesh.indices.data(), GL_STATIC_DRAW);
  SetFloatAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
  SetFloatAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
  SetFloatAttribute<MeshVertex>(2, 4, offsetof(MeshVertex, color));
  SetFloatAttribute<MeshVertex>(3, 2, offsetof(MeshVertex, uv));
  SetFloatAttribute<MeshVertex>(4, 1, offsetof(MeshVertex, feature));
  entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
  entry.version = mesh.version;
  // Triangles kept from the previous upload may no longer match, so LargestTriangles searches
  // again when next asked.
  entry.trianglesFound = false;
  entry.boundsMin = mesh.boundsMin();
  entry.boundsMax = mesh.boundsMax();
}

void GpuMeshCache::NoteEdits(Entry& entry, const engine::Mesh& mesh) {
  const auto& before = entry.uploadedVertices;
  const auto& after = mesh.vertices;
  auto addBox = [&](const std::vector<engine::MeshVertex>& v, const std::uint32_t* corner) {
    glm::vec3 low = v[corner[0]].position, high = low;
    for (int k = 1; k < 3; ++k) {
      low = glm::min(low, v[corner[k]].position);
      high = glm::max(high, v[corner[k]].position);
    }
    entry.changedBoxes.insert(entry.changedBoxes.end(), {low, high});
  };
  // Corners are compared index by index, which means something only when both uploads share the
  // same indices and vertex count.
  if (!entry.edited || entry.uploadedIndices != mesh.indices || before.size() != after.size()) {
    // Nothing to compare with: all of it, as it was and as it is, may have changed.
    if (!before.empty())
      entry.changedBoxes.insert(entry.changedBoxes.end(), {entry.boundsMin, entry.boundsMax});
    entry.changedBoxes.insert(entry.changedBoxes.end(), {mesh.boundsMin(), mesh.boundsMax()});
  } else {
    const auto& index = mesh.indices;
    for (size_t i = 0; i + 3 <= index.size(); i += 3) {
      const std::uint32_t* corner = &index[i];
      if (SameVertex(before[corner[0]], after[corner[0]]) &&
          SameVertex(before[corner[1]], after[corner[1]]) &&
          SameVertex(before[corner[2]], after[corner[2]])) {
        continue;
      }
      // The old place must be redrawn as well as the new: a triangle moved from x 0..1 to x 5..6
      // leaves two boxes, four vectors in all.
      addBox(before, corner);
      addBox(after, corner);
    }
  }
  entry.edited = true;
  entry.uploadedVertices = mesh.vertices;
  entry.uploadedIndices = mesh.indices;
}

const GpuMeshCache::Entry& GpuMeshCache::Bind(const std::shared_ptr<const engine::Mesh>& mesh) {
  auto [it, inserted] = entries_.try_emplace(mesh.get());
  Entry& entry = it->second;
  // A later mesh can reuse the address and even have the stored version, so the expired owner is
  // what tells them apart.
  if (!inserted && entry.owner.expired()) {
    // A new mesh at the address of a destroyed one.
    Release(entry);
    entry = Entry{};
    inserted = true;
  }
  if (inserted) {
    entry.owner = mesh;
    entry.identity = ++identities_;
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vertexBuffer);
    glGenBuffers(1, &entry.indexBuffer);
    // A mesh edited before it was first drawn is one that is edited as it is drawn.
    if (mesh->version > 0) {
      editedThisFrame_.push_back(mesh.get());
      NoteEdits(entry, *mesh);
    }
    Upload(entry, *mesh);
  } else if (entry.version != mesh->version) {
    // Boxes still waiting mean the mesh is already on the list from an earlier Bind.
    if (entry.changedBoxes.empty()) editedThisFrame_.push_back(mesh.get());
    NoteEdits(entry, *mesh);
    Upload(entry, *mesh);
  } else {
    glBindVertexArray(entry.vao);
  }
  return entry;
}

const std::vector<CoveredRows::Triangle>& GpuMeshCache::LargestTriangles(
    const std::shared_ptr<const engine::Mesh>& mesh) {
  // Throws std::out_of_range for a mesh that has no entry, so Bind has to come first.
  Entry& entry = entries_.at(mesh.get());
  if (!entry.trianglesFound) {
    entry.largestTriangles = FindLargestTriangles(*mesh);
    entry.trianglesFound = true;
  }
  return entry.largestTriangles;
}

void GpuMeshCache::Sweep() {
  // The listed pointers serve only as lookup keys and are not dereferenced, since a mesh may have
  // been destroyed after its Bind.
  for (const engine::Mesh* mesh : editedThisFrame_) {
    auto it = entries_.find(mesh);
    if (it != entries_.end()) it->second.changedBoxes.clear();
  }
  editedThisFrame_.clear();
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
