#pragma once
// Barycentric weights of a point in a triangle (U, V, W for the first, second and third vertex)
// and interpolation with them. A degenerate triangle gives NaN weights, which IsInside reports
// as outside.

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Quarn {

class Barycentric {
 public:
  float U = 0.0f;
  float V = 0.0f;
  float W = 0.0f;

  Barycentric() = default;
  Barycentric(float aU, float aV, float aW) : U(aU), V(aV), W(aW) {}
  // The weights of aP in the triangle aV1, aV2, aV3.
  Barycentric(const Platform::Vector2& aV1, const Platform::Vector2& aV2,
              const Platform::Vector2& aV3, const Platform::Vector2& aP);
  Barycentric(const Platform::Vector3& aV1, const Platform::Vector3& aV2,
              const Platform::Vector3& aV3, const Platform::Vector3& aP);
  Barycentric(const Platform::Vector4& aV1, const Platform::Vector4& aV2,
              const Platform::Vector4& aV3, const Platform::Vector4& aP);

  // Every weight in [0, 1] (borders inside; NaN outside).
  bool IsInside() const;

  Platform::Vector2 Interpolate(const Platform::Vector2& v1, const Platform::Vector2& v2,
                                const Platform::Vector2& v3) const;
  Platform::Vector3 Interpolate(const Platform::Vector3& v1, const Platform::Vector3& v2,
                                const Platform::Vector3& v3) const;
  Platform::Vector4 Interpolate(const Platform::Vector4& v1, const Platform::Vector4& v2,
                                const Platform::Vector4& v3) const;
  Platform::Color Interpolate(const Platform::Color& v1, const Platform::Color& v2,
                              const Platform::Color& v3) const;
};

}  // namespace Quarn
