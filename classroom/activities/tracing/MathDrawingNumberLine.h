#pragma once
// MathDrawingNumberLine: one finger stroke over one contour of a digit. While it grows, every
// stamp (the shared unit quad, scaled by the stroke width and turned by StampAngle) is its own
// object under the layer; Merge rebuilds all stamps as one mesh shown by a single renderer
// ("Drawline batched <index>") and destroys the single stamps, so a finished stroke costs one
// renderer. Vertices are world points (x, y).

#include <cstdint>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Material;
class Mesh;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathDrawingNumberLine {
 public:
  MathDrawingNumberLine(std::int32_t index, Platform::Ref<Platform::Transform> parent, float width,
                        float pointStep, Platform::Ref<Platform::Material> material);
  MathDrawingNumberLine(const MathDrawingNumberLine&) = delete;
  MathDrawingNumberLine& operator=(const MathDrawingNumberLine&) = delete;
  ~MathDrawingNumberLine();

  // Degrees: (k × k × 10000) mod 360 in wrapping 32-bit arithmetic, the remainder with the sign
  // of the dividend.
  static float StampAngle(std::int32_t k);
  // The unit quad from -0.5 to 0.5, texture coordinates 0 … 1, shared by every stroke.
  static Platform::Ref<Platform::Mesh> QuadMesh();

  std::int32_t Index() const noexcept { return _index; }
  std::vector<Platform::Vector2> Points;

  // One stamp at the point, numbered after the stamps made so far.
  void PlaceStamp(const Platform::Vector2& point);
  // Stamps every point step of arc length past the length already stamped, strictly inside the
  // stroke.
  void GenerateStamps();
  // One renderer for the whole stroke, then the single stamps destroyed.
  void Merge();
  // Destroys the stamps and the merged renderer.
  void Destroy();

  const std::vector<Platform::Ref<Platform::MeshRenderer>>& Stamps() const noexcept {
    return _stamps;
  }
  const Platform::Ref<Platform::MeshRenderer>& MergedRenderer() const noexcept { return _merged; }
  float StampedLength() const noexcept { return _stampedLength; }
  std::int32_t StampsCount() const noexcept { return _stampsCount; }

 private:
  // Positions every point step from `fromLength`, strictly inside the stroke; moves the length.
  std::vector<Platform::Vector2> PositionsAfter(float& fromLength) const;

  std::int32_t _index;
  Platform::Ref<Platform::Transform> _parent;
  float _width;
  float _pointStep;
  Platform::Ref<Platform::Material> _material;
  std::vector<Platform::Ref<Platform::MeshRenderer>> _stamps;
  Platform::Ref<Platform::MeshRenderer> _merged;
  Platform::Ref<Platform::Mesh> _mergedMesh;
  float _stampedLength = 0.0f;
  std::int32_t _stampsCount = 0;
};

}  // namespace Velmoor::App::Classroom
