/*
 * Collects UI geometry in two buffers, vertices and the triangle indices that refer into them,
 * then copies it out as a render mesh, a canvas mesh or a flat triangle stream. The quad and
 * stream methods read the vertex count before appending, so that the indices they write count from
 * the start of the whole buffer. AddTriangle stores indices as given; the canvas copy and the
 * triangle stream leave out those that have no vertex.
 */
#include "platform/ui/graphics/VertexHelper.h"

#include <string>

#include "base/Errors.h"
#include "platform/render/Mesh.h"

namespace Platform {

namespace {
void CheckIndex(int index, std::size_t count) {
  // An index equal to count is already out of range, so an empty buffer rejects every index.
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    throw Base::ArgumentOutOfRangeException("index", "Vertex index " + std::to_string(index) +
                                                         " is outside the mesh's " +
                                                         std::to_string(count) + " vertices.");
}
}  // namespace

VertexHelper::VertexHelper(const Mesh& mesh) {
  const auto& positions = mesh.Vertices();
  const auto colors = mesh.Colors32();
  const auto& uv = mesh.Uv();
  vertices_.resize(positions.size());
  // Positions decide the vertex count. Where colours or UVs run short, the remaining vertices keep
  // UIVertex's defaults, such as opaque white; normals, tangents and uv1 keep theirs throughout.
  for (std::size_t i = 0; i < positions.size(); ++i) {
    vertices_[i].position = positions[i];
    if (i < colors.size()) vertices_[i].color = colors[i];
    if (i < uv.size()) vertices_[i].uv0 = uv[i];
  }
  indices_ = mesh.Triangles();
}

void VertexHelper::Clear() {
  vertices_.clear();
  indices_.clear();
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
  CheckIndex(index, vertices_.size());
  vertex = vertices_[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
  CheckIndex(index, vertices_.size());
  vertices_[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::AddVert(const Vector3& position, const Color32& color, const Vector2& uv0,
                           const Vector2& uv1, const Vector3& normal, const Vector4& tangent) {
  UIVertex v;
  v.position = position;
  v.color = color;
  v.uv0 = uv0;
  v.uv1 = uv1;
  v.normal = normal;
  v.tangent = tangent;
  vertices_.push_back(v);
}

void VertexHelper::AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }

void VertexHelper::AddTriangle(int idx0, int idx1, int idx2) {
  indices_.push_back(idx0);
  indices_.push_back(idx1);
  indices_.push_back(idx2);
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
  // Taken before the appends: with 8 vertices present, the triangles become (8, 9, 10) and (10,
  // 11, 8).
  const int start = CurrentVertCount();
  for (const UIVertex& v : quad) vertices_.push_back(v);
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddRectQuad(const Vector2& posMin, const Vector2& posMax, const Color32& color,
                               const Vector2& uvMin, const Vector2& uvMax) {
  const int start = CurrentVertCount();
  // Each corner pairs its position with the matching UV components, so a uvMin.x greater than
  // uvMax.x mirrors the texture horizontally.
  AddVert({posMin.x, posMin.y, 0.0f}, color, {uvMin.x, uvMin.y});
  AddVert({posMin.x, posMax.y, 0.0f}, color, {uvMin.x, uvMax.y});
  AddVert({posMax.x, posMax.y, 0.0f}, color, {uvMax.x, uvMax.y});
  AddVert({posMax.x, posMin.y, 0.0f}, color, {uvMax.x, uvMin.y});
  AddTriangle(start, start + 1, start + 2);
  AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices,
                                     const std::vector<int>& indices) {
  const int start = CurrentVertCount();
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int index : indices) {
    // Checked against the incoming vertices, not the whole buffer, so a stream cannot refer to
    // vertices added earlier. With start 10, index 2 is stored as 12.
    CheckIndex(index, vertices.size());
    indices_.push_back(start + index);
  }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices) {
  const int start = CurrentVertCount();
  // One or two leftover vertices cannot form a triangle and are not copied: 8 vertices give 6.
  const std::size_t whole = vertices.size() - vertices.size() % 3;
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.begin() + static_cast<long>(whole));
  for (std::size_t i = 0; i < whole; ++i) indices_.push_back(start + static_cast<int>(i));
}

// Expands shared vertices, so a quad of 4 vertices and 6 indices yields 6 stream vertices. The
// previous contents of the stream are replaced.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
  stream.clear();
  stream.reserve(indices_.size());
  for (int index : indices_) {
    if (index >= 0 && static_cast<std::size_t>(index) < vertices_.size())
      stream.push_back(vertices_[static_cast<std::size_t>(index)]);
  }
}

// Splits the interleaved vertices into the separate arrays that Mesh takes; tangents are not
// passed on.
void VertexHelper::FillMesh(Mesh& mesh) const {
  std::vector<Vector3> positions;
  std::vector<Color32> colors;
  std::vector<Vector2> uv0;
  std::vector<Vector2> uv1;
  std::vector<Vector3> normals;
  positions.reserve(vertices_.size());
  for (const UIVertex& v : vertices_) {
    positions.push_back(v.position);
    colors.push_back(v.color);
    uv0.push_back(v.uv0);
    uv1.push_back(v.uv1);
    normals.push_back(v.normal);
  }
  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetColors(std::span<const Color32>(colors));
  mesh.SetUVs(0, uv0);
  mesh.SetUVs(1, uv1);
  mesh.SetNormals(normals);
  // Set last, once the vertices that the indices refer to are in place.
  mesh.SetTriangles(indices_);
}

void VertexHelper::FillMesh(CanvasMesh& mesh) const {
  mesh.vertices = vertices_;
  mesh.indices.clear();
  mesh.indices.reserve(indices_.size());
  for (int index : indices_) {
    // The negative test must precede the cast, which would turn -1 into a huge unsigned index.
    if (index >= 0 && static_cast<std::size_t>(index) < vertices_.size())
      mesh.indices.push_back(static_cast<std::uint32_t>(index));
  }
  // Cuts the list back to whole triangles: 7 kept indices become 6.
  mesh.indices.resize(mesh.indices.size() - mesh.indices.size() % 3);
}

}  // namespace Platform
