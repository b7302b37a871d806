#pragma once
// MeshBuffer: reusable vertex, uv and triangle-index arrays. Each segment's Start is its write
// position (the entries in use); Count is not used. Entries past Start are spare: FillUnused
// zeroes them, so that handing the whole arrays to a mesh adds only degenerate triangles
// (0, 0, 0) and vertices at the origin. The uv array is kept at least as long as the vertex
// array. Refilling (Reset, then fill) keeps the arrays.

#include <cstdint>

#include "framework/core/utilities/Segment.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Quarn {

class MeshBuffer {
 public:
  // vertCount vertices and uvs, triCount × 3 indices; all starts 0.
  MeshBuffer(std::int32_t vertCount, std::int32_t triCount);

  Segment<Platform::Vector2> UVs;
  Segment<Platform::Vector3> Verts;
  Segment<std::int32_t> Tris;

  // New zeroed uv and vertex arrays of vertCount when the uv array is shorter; a new index array
  // of triCount (indices) when it is shorter. Starts unchanged.
  void EnsureCapacity(std::int32_t vertCount, std::int32_t triCount);
  // The same with room for triCount × 3 indices.
  void EnsureCapacityTriangleIndexesCount(std::int32_t vertCount, std::int32_t triCount);
  // At least vertCount (uvs, vertices) and triCount (indices) entries after each Start, keeping
  // the contents.
  void EnsureCapacityFromStart(std::int32_t vertCount, std::int32_t triCount);
  void FillUnused();
  void Reset();
};

}  // namespace Quarn
