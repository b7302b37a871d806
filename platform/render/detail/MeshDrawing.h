#pragma once
// The items of a mesh drawn with a renderer's materials: sub-mesh i with material i, each item
// carrying the whole vertex array (sub-meshes without a material or triangles are skipped).

#include <cstddef>
#include <functional>

#include "platform/engine/Object.h"

namespace Platform {
class Material;
class Mesh;
class RenderList;
struct RenderItem;
}  // namespace Platform

namespace Platform::detail {

void DrawMesh(RenderList& list, const Mesh& mesh, const RenderItem& prototype,
              const std::function<Ref<Material>(std::size_t)>& materialAt);

}  // namespace Platform::detail
