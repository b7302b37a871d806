#pragma once
// MeshUtil: meshes made from code. CreateCube(size) is the cube from -size to +size on every
// axis: eight shared corners (so its recalculated normals are averaged corner normals), two
// clockwise triangles per face.

#include "platform/engine/Object.h"

namespace Platform {
class Mesh;
}

namespace Quarn {

struct MeshUtil {
  static Platform::Ref<Platform::Mesh> CreateCube(float size);
};

}  // namespace Quarn
