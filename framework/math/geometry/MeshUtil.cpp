/*
 * Forwards cube creation to GeometryUtil and paints a mesh in one colour.
 */
#include "framework/math/geometry/MeshUtil.h"

#include <vector>

#include "framework/math/geometry/GeometryUtil.h"
#include "platform/render/Mesh.h"

namespace Quarn::Engine {

Platform::Ref<Platform::Mesh> MeshUtil::CreateCube(float size) {
  return GeometryUtil::CreateCube(size);
}

void MeshUtil::SetAllVertexColors(const Platform::Ref<Platform::Mesh>& mesh,
                                  const Platform::Color& color) {
  // Sized by the mesh's present vertex count, so vertices added later need another call.
  const std::vector<Platform::Color> colors(static_cast<std::size_t>(mesh->VertexCount()), color);
  mesh->SetColors(std::span<const Platform::Color>(colors));
}

}  // namespace Quarn::Engine
