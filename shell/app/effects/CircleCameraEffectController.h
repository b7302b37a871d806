#pragma once
// A mask over a camera's whole view except an elliptical hole: Draw rewrites the mesh of a mesh
// filter (its renderer and material are the scene's) with the view minus the hole. The view is
// split at the height of the hole's centre into two half boxes; each minus the 72-point outline
// of the hole (polygon clipping on integer points, world units × 1000, even-odd) is a simple
// polygon, ear-clipped into triangles. The camera's rectangle is taken once, at construction.
// The outline, clipping result and vertex and index buffers are shared by every controller and
// reused on each draw: main thread only, one draw at a time.

#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"

namespace ClipperLib {
struct IntPoint;
class Clipper;
}  // namespace ClipperLib

namespace Platform {
class Camera;
class MeshFilter;
}  // namespace Platform

namespace Velmoor::App {

class CircleCameraEffectController {
 public:
  CircleCameraEffectController(Platform::Ref<Platform::MeshFilter> meshFilter,
                               Platform::Ref<Platform::Camera> camera);
  ~CircleCameraEffectController();
  CircleCameraEffectController(const CircleCameraEffectController&) = delete;
  CircleCameraEffectController& operator=(const CircleCameraEffectController&) = delete;

  // The hole's centre and extents in world units (x and y).
  void Draw(const Platform::Bounds& bounds);
  // Deactivates the mesh's object; a later Draw does not activate it again.
  void Hide();

  const Platform::Bounds& CameraBounds() const noexcept { return _cameraBounds; }
  // The hole outline in clipping units: 72 points every 5 degrees, counter-clockwise from +x.
  // The shared buffer, valid until the next call.
  static const std::vector<ClipperLib::IntPoint>& GetCirclePath(const Platform::Bounds& bounds);

 private:
  Platform::Ref<Platform::MeshFilter> _meshFilter;
  Platform::Ref<Platform::Camera> _camera;
  Platform::Bounds _bounds;
  Platform::Bounds _cameraBounds;
  std::unique_ptr<ClipperLib::Clipper> _clipper;
};

}  // namespace Velmoor::App
