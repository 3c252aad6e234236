/*
 * Generates faceted solids and flat parts as triangle lists and merges them under transforms. The
 * generators work out corners around the origin and pass them to AddTriangle, directly or through
 * AddQuad and AddConvexFace; that is where winding, texture coordinates and the feature tag are
 * set. Wheel instead builds smaller meshes and joins them with Append. Vertices and indices grow
 * together, so new indices are offset by the vertex count taken before the new vertices go in.
 * Nothing here bumps the version, which is left to the caller.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

namespace engine {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// A vector along one axis chosen by number, which lets Box treat x, y and z in the same loop.
glm::vec3 Axis(int index, float value) {
  glm::vec3 v(0);
  v[index] = value;
  return v;
}

// Corner `i` of a regular polygon of `segments` sides and radius `r` in the xz plane: rings and
// holes built from the same corners meet without a crack.
glm::vec3 RingPoint(int i, int segments, float r) {
  const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
  return glm::vec3(std::cos(angle) * r, 0, std::sin(angle) * r);
}

// Adds a convex planar polygon whose outward side is away from `inside`.
void AddConvexFace(Mesh& mesh, const std::vector<glm::vec3>& corners, glm::vec3 inside,
                   glm::vec4 color, MeshFeature feature) {
  glm::vec3 centre(0);
  for (const auto& c : corners) centre += c;
  centre /= static_cast<float>(corners.size());
  // The normal comes from the first three corners alone, so they must be distinct and not in one
  // line; otherwise the face is dropped by the length check below. Callers remove doubled corners
  // before they get here.
  glm::vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
  if (glm::length(normal) < 1e-9f) return;
  normal = glm::normalize(normal);
  // Corner order decides only the sign of the normal, and this test corrects it: if the normal
  // points from the face back towards `inside`, it is turned round. `inside` must therefore lie
  // strictly behind the face's plane.
  if (glm::dot(normal, centre - inside) < 0) normal = -normal;
  // A fan from corner 0, which is valid because the polygon is convex: four corners give triangles
  // 0-1-2 and 0-2-3.
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    mesh.AddTriangle(corners[0], corners[i], corners[i + 1], normal, color, feature);
  }
}

}  // namespace

void Mesh::AddTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal, glm::vec4 color,
                       MeshFeature feature) {
  // Swapping two corners reverses the winding, so the cross product of the stored edges agrees
  // with the normal.
  if (glm::dot(glm::cross(b - a, c - a), normal) < 0) std::swap(b, c);
  const auto base = static_cast<std::uint32_t>(vertices.size());
  const float tag = static_cast<float>(feature);
  for (const glm::vec3& p : {a, b, c}) {
    // All three corners get the same normal and share no vertex with other triangles, which gives
    // the flat look. The texture coordinates come from the position before any Append: (1, 2, 3)
    // gives (4, 2).
    vertices.push_back({p, normal, color, glm::vec2(p.x + p.z, p.y), tag});
  }
  indices.insert(indices.end(), {base, base + 1, base + 2});
}

void Mesh::AddQuad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec3 normal,
                   glm::vec4 color, MeshFeature feature) {
  // Both triangles share the diagonal a-c, so the corners must run in order round the edge or the
  // halves would overlap.
  AddTriangle(a, b, c, normal, color, feature);
  AddTriangle(a, c, d, normal, color, feature);
}

Mesh Mesh::Box(glm::vec3 size, glm::vec4 color, float bevel, MeshFeature feature) {
  Mesh mesh;
  const glm::vec3 h = size * 0.5f;
  // The bevel stops at 95% of the smallest half-size so that the inset faces keep some area: with
  // a smallest side of 1, the limit is 0.475.
  const float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  const glm::vec3 inner = h - glm::vec3(b);
  // Faces, inset by the bevel.
  for (int a = 0; a < 3; ++a) {
    // The other two axes follow `a` cyclically, so each of the three passes makes the two opposite
    // faces across one axis.
    const int u = (a + 1) % 3, v = (a + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      auto corner = [&](float su, float sv) {
        return Axis(a, s * h[a]) + Axis(u, su * inner[u]) + Axis(v, sv * inner[v]);
      };
      mesh.AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1), Axis(a, s), color,
                   feature);
    }
  }
  // With no bevel the six faces already meet, and chamfers would have no area.
  if (b <= 0) return mesh;
  // Edge chamfers between each pair of faces.
  for (int a = 0; a < 3; ++a) {
    // The edge runs along `d`, where faces `a` and `c` meet. Three axes with two signs each for
    // `a` and `c` give the twelve edges.
    const int c = (a + 1) % 3, d = (a + 2) % 3;
    for (float sa : {-1.0f, 1.0f}) {
      for (float sc : {-1.0f, 1.0f}) {
        // p1 lies on the rim of face `a` and p2 on the rim of face `c`, so the chamfer shares its
        // long sides with both. The inset is equal on each, hence the 45 degree normal.
        const glm::vec3 p1 = Axis(a, sa * h[a]) + Axis(c, sc * inner[c]);
        const glm::vec3 p2 = Axis(a, sa * inner[a]) + Axis(c, sc * h[c]);
        const glm::vec3 dz = Axis(d, inner[d]);
        mesh.AddQuad(p1 - dz, p1 + dz, p2 + dz, p2 - dz, glm::normalize(Axis(a, sa) + Axis(c, sc)),
                     color, feature);
      }
    }
  }
  // Corner triangles.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        const glm::vec3 s(sx, sy, sz);
        glm::vec3 p[3];
        for (int a = 0; a < 3; ++a) {
          p[a] = s * inner;
          // Point `a` is the corner of face `a` nearest this box corner. For size 2 and bevel 0.2
          // the first corner with all signs positive gives (1, 0.8, 0.8), (0.8, 1, 0.8) and (0.8,
          // 0.8, 1), closing the gap left by three chamfers.
          p[a][a] = s[a] * h[a];
        }
        mesh.AddTriangle(p[0], p[1], p[2], glm::normalize(s), color, feature);
      }
    }
  }
  return mesh;
}

Mesh Mesh::Wedge(glm::vec3 size, glm::vec4 color, float frontHeight, MeshFeature feature) {
  Mesh mesh;
  const glm::vec3 h = size * 0.5f;
  const float frontTop = -h.y + size.y * std::clamp(frontHeight, 0.0f, 1.0f);
  // A point below the sloping top at every front height, as AddConvexFace needs. For height 2 and
  // front 0 the slope passes y = 0 above it, the floor is at -1 and this sits at -0.75.
  const glm::vec3 inside(0, -h.y * 0.5f + frontTop * 0.25f, 0);
  auto at = [&](float sx, float y, float sz) { return glm::vec3(sx * h.x, y, sz * h.z); };
  // The back is at -z and keeps full height; the front top is lowered.
  const glm::vec3 bl0 = at(-1, -h.y, -1), br0 = at(1, -h.y, -1), bl1 = at(-1, -h.y, 1),
                  br1 = at(1, -h.y, 1);
  const glm::vec3 tl0 = at(-1, h.y, -1), tr0 = at(1, h.y, -1), tl1 = at(-1, frontTop, 1),
                  tr1 = at(1, frontTop, 1);
  AddConvexFace(mesh, {bl0, br0, br1, bl1}, inside, color, feature);
  AddConvexFace(mesh, {bl0, br0, tr0, tl0}, inside, color, feature);
  AddConvexFace(mesh, {tl0, tr0, tr1, tl1}, inside, color, feature);
  // At front height 0 the front face has no area and is left out.
  if (frontTop > -h.y) AddConvexFace(mesh, {bl1, br1, tr1, tl1}, inside, color, feature);
  for (float sx : {-1.0f, 1.0f}) {
    std::vector<glm::vec3> side = {at(sx, -h.y, -1), at(sx, h.y, -1), at(sx, frontTop, 1),
                                   at(sx, -h.y, 1)};
    // The front top corner then coincides with the front bottom one, so the side becomes a
    // triangle.
    if (frontTop <= -h.y) side.erase(side.begin() + 2);
    AddConvexFace(mesh, side, inside, color, feature);
  }
  return mesh;
}

// Goes round the axis one segment at a time, adding a side face and a slice of each cap. A
// 12-sided prism has 24 side triangles and 12 in each cap, 48 in all.
Mesh Mesh::Cylinder(float radius, float height, int segments, glm::vec4 color, float topRadius,
                    MeshFeature feature) {
  Mesh mesh;
  segments = std::max(segments, 3);
  if (topRadius < 0) topRadius = radius;
  const float y0 = -height * 0.5f, y1 = height * 0.5f;
  auto ring = [&](int i, float r, float y) {
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
    return glm::vec3(std::cos(angle) * r, y, std::sin(angle) * r);
  };
  const glm::vec3 inside(0);
  for (int i = 0; i < segments; ++i) {
    const glm::vec3 a = ring(i, radius, y0), b = ring(i + 1, radius, y0);
    const glm::vec3 c = ring(i + 1, topRadius, y1), d = ring(i, topRadius, y1);
    if (topRadius > 0) {
      AddConvexFace(mesh, {a, b, c, d}, inside, color, feature);
      mesh.AddTriangle(glm::vec3(0, y1, 0), c, d, glm::vec3(0, 1, 0), color, feature);
    } else {
      // A cone's top corners all meet at the apex, so the side is a triangle and there is no top
      // cap.
      AddConvexFace(mesh, {a, b, glm::vec3(0, y1, 0)}, inside, color, feature);
    }
    if (radius > 0)
      mesh.AddTriangle(glm::vec3(0, y0, 0), a, b, glm::vec3(0, -1, 0), color, feature);
  }
  return mesh;
}

Mesh Mesh::Wheel(float radius, float width, glm::vec4 tyreColor, glm::vec4 rimColor, int segments) {
  Mesh wheel;
  // Built along y, then turned so the axle is x.
  Mesh part = Cylinder(radius, width, segments, tyreColor, -1, MeshFeature::kTyre);
  const float rimRadius = radius * 0.62f;
  // Half the rim disc's 0.006 thickness is less than this 0.004 offset, so the disc clears the
  // tyre wall by 0.001 and does not share its plane.
  const float side = width * 0.5f + 0.004f;
  for (float s : {-1.0f, 1.0f}) {
    const glm::mat4 face = glm::translate(glm::mat4(1), glm::vec3(0, s * side, 0));
    Mesh disc = Cylinder(rimRadius, 0.006f, segments, rimColor, -1, MeshFeature::kRim);
    part.Append(disc, face);
    Mesh hub = Cylinder(rimRadius * 0.28f, 0.02f, 6, rimColor * glm::vec4(0.7f, 0.7f, 0.7f, 1), -1,
                        MeshFeature::kTrim);
    // The hub is centred 0.01 further out and is 0.02 thick, so it starts at the middle of the
    // disc and stands proud of the spokes.
    part.Append(hub, glm::translate(glm::mat4(1), glm::vec3(0, s * (side + 0.01f), 0)));
    for (int spoke = 0; spoke < 5; ++spoke) {
      const float angle = 360.0f / 5.0f * static_cast<float>(spoke);
      // The transforms act on the box in reverse order: out along the radius, round the axle, then
      // to the wheel's face. Spokes stand 72 degrees apart, each reaching from 0.15 to 0.95 of the
      // rim radius, with the inner end under the hub.
      glm::mat4 m = glm::translate(glm::mat4(1), glm::vec3(0, s * (side + 0.006f), 0));
      m = glm::rotate(m, glm::radians(angle), glm::vec3(0, 1, 0));
      m = glm::translate(m, glm::vec3(rimRadius * 0.55f, 0, 0));
      part.Append(Box(glm::vec3(rimRadius * 0.8f, 0.012f, rimRadius * 0.22f),
                      rimColor * glm::vec4(0.82f, 0.82f, 0.82f, 1), 0, MeshFeature::kRim),
                  m);
    }
  }
  // The turn about z carries the y axis onto -x; the wheel is symmetric enough for either side to
  // face out.
  wheel.Append(part, glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 0, 1)));
  return wheel;
}

Mesh Mesh::Plane(glm::vec2 size, glm::vec4 color, MeshFeature feature) {
  Mesh mesh;
  const glm::vec2 h = size * 0.5f;
  mesh.AddQuad({-h.x, 0, -h.y}, {h.x, 0, -h.y}, {h.x, 0, h.y}, {-h.x, 0, h.y}, {0, 1, 0}, color,
               feature);
  return mesh;
}

Mesh Mesh::PlaneWithRoundHole(glm::vec2 size, float holeRadius, int segments, glm::vec4 color,
                              MeshFeature feature) {
  Mesh mesh;
  segments = std::max(segments, 3);
  const glm::vec2 h = size * 0.5f;
  const float angleStep = kTau / static_cast<float>(segments);
  // Where the ray from the centre at `angle` leaves the rectangle.
  auto edgePoint = [&](float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    // The ray stops at whichever side it meets first. A ray nearly parallel to a side gets a huge
    // distance in place of a division by zero: at angle 0 the result is h.x.
    const float reach = std::min(std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f,
                                 std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f);
    return glm::vec3(d.x * reach, 0, d.y * reach);
  };
  const float cornerAngle = std::atan2(h.y, h.x);
  // Listed by rising angle, so the fan below passes them in order round the rectangle.
  const float corners[4] = {cornerAngle, std::numbers::pi_v<float> - cornerAngle,
                            std::numbers::pi_v<float> + cornerAngle, kTau - cornerAngle};
  for (int i = 0; i < segments; ++i) {
    const float from = angleStep * static_cast<float>(i),
                to = angleStep * static_cast<float>(i + 1);
    const glm::vec3 inner = RingPoint(i, segments, holeRadius);
    // A fan from this side of the hole out to the rectangle's edge, through any corner between.
    glm::vec3 outer = edgePoint(from);
    for (const float corner : corners) {
      // A corner on a segment boundary is already produced by edgePoint, and using it again would
      // add a sliver. On a square with 8 segments the 45 degree corner is skipped this way; with 3
      // segments the middle one contains two corners, so the loop cannot stop at the first.
      if (corner <= from + 1e-5f || corner >= to - 1e-5f) continue;
      // Takes the exact half sizes, with signs from the angle, so the outline's corners carry no
      // rounding from the ray.
      const glm::vec3 point(std::copysign(h.x, std::cos(corner)), 0,
                            std::copysign(h.y, std::sin(corner)));
      mesh.AddTriangle(inner, outer, point, {0, 1, 0}, color, feature);
      outer = point;
    }
    mesh.AddQuad(inner, outer, edgePoint(to), RingPoint(i + 1, segments, holeRadius), {0, 1, 0},
                 color, feature);
  }
  return mesh;
}

Mesh Mesh::PlaneWithRectHole(glm::vec2 size, glm::vec2 holeSize, glm::vec4 color,
                             MeshFeature feature) {
  Mesh mesh;
  // The three columns and rows of a grid whose middle cell is the hole: the eight cells round it
  // share whole edges, so no crack opens between them.
  const float xs[4] = {-size.x / 2, -holeSize.x / 2, holeSize.x / 2, size.x / 2};
  const float zs[4] = {-size.y / 2, -holeSize.y / 2, holeSize.y / 2, size.y / 2};
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 3; ++row) {
      if (column == 1 && row == 1) continue;
      const float x0 = xs[column], x1 = xs[column + 1], z0 = zs[row], z1 = zs[row + 1];
      mesh.AddQuad({x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}, {0, 1, 0}, color, feature);
    }
  }
  return mesh;
}

Mesh Mesh::Ring(float innerRadius, float outerRadius, int segments, glm::vec4 color) {
  Mesh mesh;
  segments = std::max(segments, 3);
  for (int i = 0; i < segments; ++i) {
    // A quad with a zero inner radius would have two corners at the centre, so a disc uses single
    // triangles.
    if (innerRadius > 0) {
      mesh.AddQuad(RingPoint(i, segments, innerRadius), RingPoint(i, segments, outerRadius),
                   RingPoint(i + 1, segments, outerRadius), RingPoint(i + 1, segments, innerRadius),
                   {0, 1, 0}, color, MeshFeature::kPaint);
    } else {
      mesh.AddTriangle(glm::vec3(0), RingPoint(i, segments, outerRadius),
                       RingPoint(i + 1, segments, outerRadius), {0, 1, 0}, color,
                       MeshFeature::kPaint);
    }
  }
  return mesh;
}

Mesh Mesh::Sphere(float radius, int segments, glm::vec4 color, MeshFeature feature) {
  Mesh mesh;
  segments = std::max(segments, 4);
  // At least two bands, so none is both the first and the last and each touches one pole at most.
  // Eight segments give four bands of 45 degrees.
  const int rings = std::max(segments / 2, 2);
  auto point = [&](int ring, int i) {
    const float lat = std::numbers::pi_v<float> * static_cast<float>(ring) / rings;
    const float lon = kTau * static_cast<float>(i) / static_cast<float>(segments);
    return glm::vec3(std::sin(lat) * std::cos(lon), std::cos(lat), std::sin(lat) * std::sin(lon)) *
           radius;
  };
  const glm::vec3 inside(0);
  for (int r = 0; r < rings; ++r) {
    for (int i = 0; i < segments; ++i) {
      std::vector<glm::vec3> face = {point(r, i), point(r, i + 1), point(r + 1, i + 1),
                                     point(r + 1, i)};
      // At a pole two of the four corners coincide. Dropping one leaves a triangle and keeps
      // AddConvexFace from taking its normal from a doubled corner.
      if (r == 0)
        face.erase(face.begin());
      else if (r == rings - 1)
        face.erase(face.begin() + 2);
      AddConvexFace(mesh, face, inside, color, feature);
    }
  }
  return mesh;
}

// `other` must be a different mesh, as this one's arrays grow while it is read. Colour, texture
// coordinates and feature tags are carried over unchanged.
void Mesh::Append(const Mesh& other, const glm::mat4& matrix) {
  // The inverse transpose keeps normals perpendicular under uneven scaling, where the plain matrix
  // would tilt them. It needs a matrix with no zero scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
  const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
  const auto base = static_cast<std::uint32_t>(vertices.size());
  for (MeshVertex v : other.vertices) {
    v.position = glm::vec3(matrix * glm::vec4(v.position, 1));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    // A mirroring matrix flips the winding; swap two corners to keep faces pointing out.
    const std::uint32_t a = other.indices[i], b = other.indices[i + 1], c = other.indices[i + 2];
    if (mirrored)
      indices.insert(indices.end(), {base + a, base + c, base + b});
    else
      indices.insert(indices.end(), {base + a, base + b, base + c});
  }
}

glm::vec3 Mesh::boundsMin() const {
  if (vertices.empty()) return glm::vec3(0);
  // Starting from a real vertex, not zero, keeps the origin out of the box when the mesh lies away
  // from it.
  glm::vec3 low = vertices.front().position;
  for (const auto& v : vertices) low = glm::min(low, v.position);
  return low;
}

glm::vec3 Mesh::boundsMax() const {
  if (vertices.empty()) return glm::vec3(0);
  glm::vec3 high = vertices.front().position;
  for (const auto& v : vertices) high = glm::max(high, v.position);
  return high;
}

}  // namespace engine
