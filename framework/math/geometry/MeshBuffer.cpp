/*
 * Backs a mesh with three growable arrays whose write positions move apart from their lengths. A
 * caller makes room, writes at each Start and advances it, then calls FillUnused if the whole
 * arrays are to be used. Reset only moves the positions back, so old entries stay in place until
 * they are overwritten or zeroed.
 */
#include "framework/math/geometry/MeshBuffer.h"

#include <algorithm>

namespace Quarn {

using Platform::Vector2;
using Platform::Vector3;

MeshBuffer::MeshBuffer(std::int32_t vertCount, std::int32_t triCount)
    : UVs(vertCount), Verts(vertCount), Tris(triCount * 3) {}

void MeshBuffer::EnsureCapacity(std::int32_t vertCount, std::int32_t triCount) {
  if (static_cast<std::int64_t>(UVs.Array->size()) < vertCount) {
    UVs.Array = std::make_shared<std::vector<Vector2>>(static_cast<std::size_t>(vertCount));
    Verts.Array = std::make_shared<std::vector<Vector3>>(static_cast<std::size_t>(vertCount));
  }
  if (static_cast<std::int64_t>(Tris.Array->size()) < triCount) {
    Tris.Array = std::make_shared<std::vector<std::int32_t>>(static_cast<std::size_t>(triCount));
  }
}

void MeshBuffer::EnsureCapacityTriangleIndexesCount(std::int32_t vertCount, std::int32_t triCount) {
  // Turns triangles into indices: 4 triangles ask for 12 entries.
  EnsureCapacity(vertCount, triCount * 3);
}

void MeshBuffer::EnsureCapacityFromStart(std::int32_t vertCount, std::int32_t triCount) {
  UVs.EnsureCapacityFromStart(vertCount);
  Verts.EnsureCapacityFromStart(vertCount);
  Tris.EnsureCapacityFromStart(triCount);
}

void MeshBuffer::FillUnused() {
  std::vector<Vector3>& verts = *Verts.Array;
  std::vector<Vector2>& uvs = *UVs.Array;
  for (std::size_t i = static_cast<std::size_t>(std::max(Verts.Start, 0)); i < verts.size(); ++i) {
    verts[i] = Vector3(0.0f, 0.0f, 0.0f);
    if (i < uvs.size()) uvs[i] = Vector2(0.0f, 0.0f);
  }
  std::vector<std::int32_t>& tris = *Tris.Array;
  // The clamp turns a Start beyond the array into an empty range; the unclamped iterator would lie
  // past the end.
  std::fill(tris.begin() + std::clamp<std::ptrdiff_t>(Tris.Start, 0, std::ssize(tris)), tris.end(),
            0);
}

void MeshBuffer::Reset() {
  UVs.Start = 0;
  Verts.Start = 0;
  Tris.Start = 0;
}

}  // namespace Quarn
