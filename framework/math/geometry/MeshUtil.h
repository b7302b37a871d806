#pragma once
// MeshUtil: the cube of GeometryUtil and vertex colours.

#include "platform/engine/Object.h"
#include "platform/engine/math/Color.h"

namespace Platform {
class Mesh;
}

namespace Quarn::Engine {

struct MeshUtil {
  static Platform::Ref<Platform::Mesh> CreateCube(float size);
  // Every vertex gets the colour.
  static void SetAllVertexColors(const Platform::Ref<Platform::Mesh>& mesh,
                                 const Platform::Color& color);
};

}  // namespace Quarn::Engine
