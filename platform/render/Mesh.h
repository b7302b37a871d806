#pragma once
// A mesh asset: vertex arrays (positions, normals, two uv channels, colours) and an index buffer
// cut into sub-meshes of triangles.
//
// Every per-vertex array other than the positions is either empty or as long as the positions
// (new positions cut or zero-pad them); setting one of another length logs an error and changes
// nothing, as does setting triangles that point past the vertices, or positions fewer than the
// triangles use (Clear first to shrink a mesh). More than 65535 vertices need IndexFormat::UInt32.
// Setting triangles recalculates the bounds; setting vertices does not (RecalculateBounds).

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Mesh;

enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

struct SubMeshDescriptor {
  int indexStart = 0;
  int indexCount = 0;
  friend bool operator==(const SubMeshDescriptor&, const SubMeshDescriptor&) = default;
};

// One mesh (or one sub-mesh of it) placed by a matrix, for CombineMeshes.
struct CombineInstance {
  Ref<Platform::Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::Identity();
};

class Mesh final : public Object {
 public:
  Mesh() = default;

  static Ref<Mesh> Create();
  // A copy of every array, the bounds and the index format of `source` (none for none).
  static Ref<Mesh> Create(const Ref<Mesh>& source);

  int VertexCount() const noexcept { return static_cast<int>(vertices_.size()); }
  const std::vector<Vector3>& Vertices() const noexcept { return vertices_; }
  void SetVertices(std::span<const Vector3> vertices);
  const std::vector<Vector3>& Normals() const noexcept { return normals_; }
  void SetNormals(std::span<const Vector3> normals);
  const std::vector<Vector2>& Uv() const noexcept { return uv_; }
  void SetUv(std::span<const Vector2> uv) { SetUVs(0, uv); }
  const std::vector<Vector2>& Uv2() const noexcept { return uv2_; }
  void SetUv2(std::span<const Vector2> uv) { SetUVs(1, uv); }
  // Channel 0 or 1; others log an error.
  void SetUVs(int channel, std::span<const Vector2> uvs);
  const std::vector<Color>& Colors() const noexcept { return colors_; }
  void SetColors(std::span<const Color> colors);
  std::vector<Color32> Colors32() const;
  void SetColors(std::span<const Color32> colors);

  // Every sub-mesh's triangles, in sub-mesh order.
  const std::vector<int>& Triangles() const noexcept { return indices_; }
  // Makes the mesh one sub-mesh of these triangles.
  void SetTriangles(std::span<const int> triangles);
  // Replaces one sub-mesh's triangles (submesh in 0 .. SubMeshCount() - 1; otherwise an error is
  // logged). A count that is not a multiple of 3 logs an error.
  void SetTriangles(std::span<const int> triangles, int submesh, bool calculateBounds = true);
  std::vector<int> GetTriangles(int submesh) const;
  int SubMeshCount() const noexcept { return static_cast<int>(subMeshes_.size()); }
  // Fewer drops the last sub-meshes' triangles; more adds empty ones.
  void SetSubMeshCount(int count);
  SubMeshDescriptor GetSubMesh(int index) const;

  Platform::IndexFormat IndexFormat() const noexcept { return indexFormat_; }
  // UInt16 with more than 65535 vertices logs an error and keeps the format.
  void SetIndexFormat(Platform::IndexFormat format);

  Platform::Bounds Bounds() const noexcept { return bounds_; }
  void SetBounds(const Platform::Bounds& bounds) noexcept { bounds_ = bounds; }
  void RecalculateBounds();
  // Per vertex, the normalised sum of the normals of the triangles using it (weighted by their
  // area); clockwise triangles seen from the front face the viewer (-Z for a quad in the xy
  // plane seen from -Z).
  void RecalculateNormals();

  // Removes every vertex array and all triangles (the sub-mesh count goes to 1, empty).
  void Clear(bool keepVertexLayout = true);
  void MarkDynamic() noexcept { dynamic_ = true; }
  bool IsDynamic() const noexcept { return dynamic_; }
  bool IsReadable() const noexcept { return true; }

  // Replaces this mesh by the instances' meshes (their chosen sub-mesh each), vertices moved by
  // their matrices when useMatrices; one sub-mesh per instance unless mergeSubMeshes. Colours,
  // normals and uvs are kept when every instance has them. Instances without a live mesh are
  // skipped with a warning.
  void CombineMeshes(std::span<const CombineInstance> combine, bool mergeSubMeshes = true,
                     bool useMatrices = true);

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  bool CheckLength(std::size_t count, const char* what) const;
  bool CheckIndices(std::span<const int> triangles) const;
  int MaxIndex() const;

  std::vector<Vector3> vertices_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uv_;
  std::vector<Vector2> uv2_;
  std::vector<Color> colors_;
  std::vector<int> indices_;
  std::vector<SubMeshDescriptor> subMeshes_{{}};
  Platform::Bounds bounds_;
  Platform::IndexFormat indexFormat_ = Platform::IndexFormat::UInt16;
  bool dynamic_ = false;
};

}  // namespace Platform
