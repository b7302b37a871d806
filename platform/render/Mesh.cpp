/*
 * Holds a mesh as parallel per-vertex arrays plus one index list that sub-meshes divide into
 * consecutive ranges. Setters check their input first and, when it doesn't fit, log an error and
 * leave the mesh as it was. Vertices have to be set before the arrays and triangles that depend on
 * them, because lengths and indices are checked against the current vertex count. An empty normal,
 * uv or colour array means the mesh lacks that attribute. CombineMeshes builds all its arrays
 * aside and swaps them in at the end.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

#include "platform/engine/Debug.h"

namespace Platform {

namespace {
// With 65535 vertices the indices run from 0 to 65534.
constexpr std::size_t kMax16BitVertices = 65535;
}

Ref<Mesh> Mesh::Create() { return Object::CreateAsset<Mesh>(); }

// Copies field by field, so a field added to Mesh must be added here too or copies will keep its
// default.
Ref<Mesh> Mesh::Create(const Ref<Mesh>& source) {
  if (!source) return {};
  Ref<Mesh> copy = Create();
  Mesh& m = *copy;
  m.SetName(source->Name());
  m.vertices_ = source->vertices_;
  m.normals_ = source->normals_;
  m.uv_ = source->uv_;
  m.uv2_ = source->uv2_;
  m.colors_ = source->colors_;
  m.indices_ = source->indices_;
  m.subMeshes_ = source->subMeshes_;
  m.bounds_ = source->bounds_;
  m.indexFormat_ = source->indexFormat_;
  m.dynamic_ = source->dynamic_;
  return copy;
}

// Returns -1 without indices, which lets SetVertices accept any length, even zero, while there are
// no triangles.
int Mesh::MaxIndex() const {
  int max = -1;
  for (int i : indices_) max = std::max(max, i);
  return max;
}

bool Mesh::CheckLength(std::size_t count, const char* what) const {
  // Zero is accepted because assigning an empty array is how a caller removes the attribute.
  if (count == 0 || count == vertices_.size()) return true;
  Debug::LogError(std::string("Mesh.") + what +
                      " is out of bounds. The supplied array needs to be the same size as the "
                      "Mesh.vertices array.",
                  this);
  return false;
}

// Checks the whole list before callers change anything, so a bad index can't leave half of a new
// list in place.
bool Mesh::CheckIndices(std::span<const int> triangles) const {
  if (triangles.size() % 3 != 0) {
    Debug::LogError(
        "Failed setting triangles. The number of supplied triangle indices must be a "
        "multiple of 3.",
        this);
    return false;
  }
  for (int i : triangles) {
    // The sign test comes first: a negative int cast to size_t would become a huge number.
    if (i < 0 || static_cast<std::size_t>(i) >= vertices_.size()) {
      Debug::LogError(
          "Failed setting triangles. Some indices are referencing out of bounds "
          "vertices. IndexCount: " +
              std::to_string(triangles.size()) +
              ", VertexCount: " + std::to_string(vertices_.size()),
          this);
      return false;
    }
  }
  return true;
}

// To shrink a mesh below its highest used index, clear or replace the triangles first: a highest
// index of 3 needs at least 4 vertices. Bounds are not updated here; SetTriangles or
// RecalculateBounds does that.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
  if (static_cast<int>(vertices.size()) <= MaxIndex()) {
    Debug::LogError(
        "Mesh.vertices is too small. The supplied vertex array has less vertices than "
        "are referenced by the triangles array.",
        this);
    return;
  }
  if (indexFormat_ == Platform::IndexFormat::UInt16 && vertices.size() > kMax16BitVertices) {
    Debug::LogError(
        "Mesh.vertices is too large. A mesh may not have more than 65535 vertices "
        "with a 16-bit index format.",
        this);
    return;
  }
  vertices_.assign(vertices.begin(), vertices.end());
  // The other arrays follow the new length: cut, or padded with zeros.
  const std::size_t n = vertices_.size();
  // Only attributes in use are resized. Resizing an empty one would make it look present.
  if (!normals_.empty()) normals_.resize(n);
  if (!uv_.empty()) uv_.resize(n);
  if (!uv2_.empty()) uv2_.resize(n);
  if (!colors_.empty()) colors_.resize(n);
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
  if (CheckLength(normals.size(), "normals")) normals_.assign(normals.begin(), normals.end());
}

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
  if (channel != 0 && channel != 1) {
    Debug::LogError("Mesh.SetUVs: only the uv channels 0 and 1 are kept.", this);
    return;
  }
  if (!CheckLength(uvs.size(), channel == 0 ? "uv" : "uv2")) return;
  (channel == 0 ? uv_ : uv2_).assign(uvs.begin(), uvs.end());
}

void Mesh::SetColors(std::span<const Color> colors) {
  if (CheckLength(colors.size(), "colors")) colors_.assign(colors.begin(), colors.end());
}

void Mesh::SetColors(std::span<const Color32> colors) {
  if (!CheckLength(colors.size(), "colors32")) return;
  colors_.clear();
  colors_.reserve(colors.size());
  for (const Color32& c : colors) colors_.push_back(c);
}

std::vector<Color32> Mesh::Colors32() const {
  std::vector<Color32> out;
  out.reserve(colors_.size());
  for (const Color& c : colors_) out.emplace_back(c);
  return out;
}

// Replaces all indices and collapses the mesh to a single sub-mesh covering them.
void Mesh::SetTriangles(std::span<const int> triangles) {
  if (!CheckIndices(triangles)) return;
  indices_.assign(triangles.begin(), triangles.end());
  subMeshes_.assign(1, {0, static_cast<int>(indices_.size())});
  RecalculateBounds();
}

// Swaps one sub-mesh's range inside the shared index list and shifts the later ones to keep the
// ranges adjacent. With ranges (start 0, count 6) and (6, 3), giving sub-mesh 0 three indices
// makes delta -3 and the second range (3, 3).
void Mesh::SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds) {
  if (submesh < 0 || submesh >= SubMeshCount()) {
    Debug::LogError("Failed setting triangles. Submesh index is out of bounds.", this);
    return;
  }
  if (!CheckIndices(triangles)) return;
  SubMeshDescriptor& target = subMeshes_[static_cast<std::size_t>(submesh)];
  const auto at = indices_.begin() + target.indexStart;
  indices_.erase(at, at + target.indexCount);
  // The position is computed again because erase invalidated the iterator.
  indices_.insert(indices_.begin() + target.indexStart, triangles.begin(), triangles.end());
  const int delta = static_cast<int>(triangles.size()) - target.indexCount;
  target.indexCount = static_cast<int>(triangles.size());
  for (std::size_t i = static_cast<std::size_t>(submesh) + 1; i < subMeshes_.size(); ++i)
    subMeshes_[i].indexStart += delta;
  if (calculateBounds) RecalculateBounds();
}

std::vector<int> Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= SubMeshCount()) {
    Debug::LogError("Failed getting triangles. Submesh index is out of bounds.", this);
    return {};
  }
  const SubMeshDescriptor& d = subMeshes_[static_cast<std::size_t>(submesh)];
  return {indices_.begin() + d.indexStart, indices_.begin() + d.indexStart + d.indexCount};
}

void Mesh::SetSubMeshCount(int count) {
  if (count < 0) {
    Debug::LogError("Mesh.subMeshCount cannot be negative.", this);
    return;
  }
  const auto n = static_cast<std::size_t>(count);
  if (n < subMeshes_.size()) {
    // The kept indices end where the last kept sub-mesh ends. Going from (0, 6), (6, 3), (9, 3) to
    // two sub-meshes keeps 9 indices; new sub-meshes instead start empty at the end of the list.
    const int keep = n == 0 ? 0 : subMeshes_[n - 1].indexStart + subMeshes_[n - 1].indexCount;
    indices_.resize(static_cast<std::size_t>(keep));
    subMeshes_.resize(n);
  } else {
    while (subMeshes_.size() < n) subMeshes_.push_back({static_cast<int>(indices_.size()), 0});
  }
}

// Returns a default descriptor for a bad index without logging, unlike GetTriangles.
SubMeshDescriptor Mesh::GetSubMesh(int index) const {
  if (index < 0 || index >= SubMeshCount()) return {};
  return subMeshes_[static_cast<std::size_t>(index)];
}

void Mesh::SetIndexFormat(Platform::IndexFormat format) {
  if (format == Platform::IndexFormat::UInt16 && vertices_.size() > kMax16BitVertices) {
    Debug::LogError("Mesh.indexFormat: the mesh has more vertices than 16-bit indices can reach.",
                    this);
    return;
  }
  indexFormat_ = format;
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from a real vertex; starting from zero would stretch the box to the origin for a mesh
  // that lies away from it.
  Vector3 min = vertices_.front(), max = vertices_.front();
  for (const Vector3& v : vertices_) {
    min = Vector3::Min(min, v);
    max = Vector3::Max(max, v);
  }
  bounds_.SetMinMax(min, max);
}

// Sums the normals of all triangles that share a vertex, then normalizes. The cross product's
// length is twice the triangle's area, so larger triangles weigh more. For (0,0,0), (0,1,0),
// (1,0,0) it gives (0,0,-1).
void Mesh::RecalculateNormals() {
  std::vector<Vector3> normals(vertices_.size());
  for (std::size_t i = 0; i + 2 < indices_.size(); i += 3) {
    const auto a = static_cast<std::size_t>(indices_[i]);
    const auto b = static_cast<std::size_t>(indices_[i + 1]);
    const auto c = static_cast<std::size_t>(indices_[i + 2]);
    // The engine's front faces are clockwise; this cross product points out of them.
    const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (Vector3& n : normals) n = n.Normalized();
  normals_ = std::move(normals);
}

void Mesh::Clear(bool keepVertexLayout) {
  (void)keepVertexLayout;  // no layout to keep: the arrays are simply emptied
  vertices_.clear();
  normals_.clear();
  uv_.clear();
  uv2_.clear();
  colors_.clear();
  indices_.clear();
  // Leaves one sub-mesh so that setting triangles on sub-mesh 0 works right after clearing. The
  // index format and dynamic flag are not reset.
  subMeshes_.assign(1, {});
  bounds_ = {};
}

// Makes two passes: the first picks usable instances and the attributes they share, the second
// appends their data. Because the results stay in locals until the end, an instance may refer to
// this mesh itself.
void Mesh::CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes,
                         bool useMatrices) {
  std::vector<Vector3> vertices, normals;
  std::vector<Vector2> uv, uv2;
  std::vector<Color> colors;
  std::vector<int> indices;
  std::vector<SubMeshDescriptor> subMeshes;
  bool allNormals = true, allUv = true, allUv2 = true, allColors = true;
  std::vector<const CombineInstance*> used;
  for (const CombineInstance& instance : combine) {
    const Mesh* mesh = instance.mesh.Get();
    if (mesh == nullptr) {
      Debug::LogWarning("Combine mesh instance is null.", this);
      continue;
    }
    if (instance.subMeshIndex < 0 || instance.subMeshIndex >= mesh->SubMeshCount()) {
      Debug::LogWarning("Combine mesh instance has an invalid sub-mesh index.", this);
      continue;
    }
    used.push_back(&instance);
    // An attribute survives only if every used mesh has it, since its array must match the vertex
    // count. One mesh without colours drops them for the whole result.
    allNormals = allNormals && !mesh->normals_.empty();
    allUv = allUv && !mesh->uv_.empty();
    allUv2 = allUv2 && !mesh->uv2_.empty();
    allColors = allColors && !mesh->colors_.empty();
  }
  for (const CombineInstance* instance : used) {
    const Mesh& mesh = *instance->mesh;
    const Matrix4x4 m = useMatrices ? instance->transform : Matrix4x4::Identity();
    // Normals need the inverse transpose to stay perpendicular to surfaces under non-uniform
    // scale; the plain matrix would tilt them.
    const Matrix4x4 normalMatrix = m.Inverse().Transpose();
    // Taken before this mesh's vertices are added, to shift its indices. After a first mesh of 4
    // vertices, index 2 of the second becomes 6.
    const int base = static_cast<int>(vertices.size());
    // Appends all vertices of the mesh even if only one sub-mesh is used, so its indices need
    // nothing but the base offset.
    for (const Vector3& v : mesh.vertices_) vertices.push_back(m.MultiplyPoint3x4(v));
    if (allNormals)
      for (const Vector3& n : mesh.normals_)
        normals.push_back(normalMatrix.MultiplyVector(n).Normalized());
    if (allUv) uv.insert(uv.end(), mesh.uv_.begin(), mesh.uv_.end());
    if (allUv2) uv2.insert(uv2.end(), mesh.uv2_.begin(), mesh.uv2_.end());
    if (allColors) colors.insert(colors.end(), mesh.colors_.begin(), mesh.colors_.end());
    const SubMeshDescriptor& d = mesh.subMeshes_[static_cast<std::size_t>(instance->subMeshIndex)];
    const int start = static_cast<int>(indices.size());
    for (int i = 0; i < d.indexCount; ++i)
      indices.push_back(mesh.indices_[static_cast<std::size_t>(d.indexStart + i)] + base);
    if (!mergeSubMeshes) subMeshes.push_back({start, d.indexCount});
  }
  // The empty case arises when no instance was usable; the mesh still gets one sub-mesh, with no
  // indices.
  if (mergeSubMeshes || subMeshes.empty())
    subMeshes.assign(1, {0, static_cast<int>(indices.size())});
  // The format is only ever raised here; a small result keeps the format the mesh had.
  if (vertices.size() > kMax16BitVertices) indexFormat_ = Platform::IndexFormat::UInt32;
  vertices_ = std::move(vertices);
  normals_ = std::move(normals);
  uv_ = std::move(uv);
  uv2_ = std::move(uv2);
  colors_ = std::move(colors);
  indices_ = std::move(indices);
  subMeshes_ = std::move(subMeshes);
  RecalculateBounds();
}

}  // namespace Platform
