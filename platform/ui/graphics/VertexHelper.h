#pragma once
// Mesh building for UI graphics. A graphic's OnPopulateMesh fills a VertexHelper with vertices
// (position in the graphic's local space, colour, texture coordinates) and index triangles; mesh
// modifiers (Shadow, Outline) then edit it, and the result goes to the graphic's CanvasRenderer.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Mesh;

struct UIVertex {
  Vector3 position;
  Vector3 normal{0.0f, 0.0f, -1.0f};
  Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
  Color32 color{255, 255, 255, 255};
  Vector2 uv0;
  Vector2 uv1;

  static UIVertex SimpleVert() { return {}; }
  friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

// What a CanvasRenderer holds: the vertices and triangle indices of one graphic.
struct CanvasMesh {
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

class VertexHelper {
 public:
  VertexHelper() = default;
  // Starts from a mesh's vertices, colours, first UV channel and triangles.
  explicit VertexHelper(const Mesh& mesh);

  void Clear();
  int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
  int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

  // Index checks throw Base::ArgumentOutOfRangeException.
  void PopulateUIVertex(UIVertex& vertex, int index) const;
  void SetUIVertex(const UIVertex& vertex, int index);

  void AddVert(const Vector3& position, const Color32& color, const Vector2& uv0,
               const Vector2& uv1 = {}, const Vector3& normal = {0.0f, 0.0f, -1.0f},
               const Vector4& tangent = {1.0f, 0.0f, 0.0f, -1.0f});
  void AddVert(const UIVertex& vertex);
  void AddTriangle(int idx0, int idx1, int idx2);
  // Four vertices in order around the quad: triangles (0, 1, 2) and (2, 3, 0).
  void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);
  // An axis-aligned quad in the same order: from (min.x, min.y) up, across, then down.
  void AddRectQuad(const Vector2& posMin, const Vector2& posMax, const Color32& color,
                   const Vector2& uvMin, const Vector2& uvMax);
  // Vertices with their own indices (counted from the vertices added here).
  void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
  // Every three vertices make a triangle; nothing is shared.
  void AddUIVertexTriangleStream(const std::vector<UIVertex>& vertices);
  // The mesh as a triangle list: one vertex per triangle corner.
  void GetUIVertexStream(std::vector<UIVertex>& stream) const;

  // Positions, colours, UVs and triangles into a render mesh (its previous contents replaced).
  void FillMesh(Mesh& mesh) const;
  void FillMesh(CanvasMesh& mesh) const;

  const std::vector<UIVertex>& Vertices() const noexcept { return vertices_; }
  const std::vector<int>& Indices() const noexcept { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace Platform
