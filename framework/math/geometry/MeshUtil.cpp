#include "framework/math/geometry/MeshUtil.h"

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace Quarn {

Platform::Ref<Platform::Mesh> MeshUtil::CreateCube(float size) {
  const float s = size;
  const float a = -size;
  const Platform::Vector3 vertices[] = {{a, a, a}, {a, s, a}, {s, s, a}, {s, a, a},
                                        {s, a, s}, {s, s, s}, {a, s, s}, {a, a, s}};
  const Platform::Vector2 uv[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 0}};
  // Faces z = a, x = s, y = s, y = a, x = a, z = s.
  const int triangles[] = {0, 1, 3, 1, 2, 3, 3, 2, 5, 3, 5, 4, 5, 2, 1, 5, 1, 6,
                           3, 4, 7, 3, 7, 0, 0, 7, 6, 0, 6, 1, 4, 5, 6, 4, 6, 7};
  Platform::Ref<Platform::Mesh> mesh = Platform::Mesh::Create();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace Quarn
