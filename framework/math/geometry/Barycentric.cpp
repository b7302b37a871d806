/*
 * Solves for the weights of a point against three vertices and blends vectors or colours with
 * them. The point constructors share one template, so the 2D, 3D and 4D forms use the same
 * formula; IsInside and Interpolate only read the stored weights.
 */
#include "framework/math/geometry/Barycentric.h"

namespace Quarn {

namespace {

// Solves p - v3 = u * (v1 - v3) + v * (v2 - v3) through dot products, so it works in any
// dimension; a p off the triangle's plane gets the weights of its projection.
template <class V>
void Weights(const V& v1, const V& v2, const V& v3, const V& p, float& u, float& v, float& w) {
  const V a = v2 - v3, b = v1 - v3, c = p - v3;
  const float aa = V::Dot(a, a), bb = V::Dot(b, b), ab = V::Dot(a, b);
  const float ac = V::Dot(a, c), bc = V::Dot(b, c);
  const float d = aa * bb - ab * ab;
  u = (aa * bc - ab * ac) / d;
  v = (bb * ac - ab * bc) / d;
  // Taken as the remainder so the three sum to 1. For v1 (1, 0), v2 (0, 1), v3 (0, 0), the point
  // (1, 1) gives u 1, v 1, w -1.
  w = 1.0f - u - v;
}

// Both comparisons must hold, which is what rejects NaN.
bool InUnit(float value) { return 0.0f <= value && value <= 1.0f; }

}  // namespace

Barycentric::Barycentric(const Platform::Vector2& aV1, const Platform::Vector2& aV2,
                         const Platform::Vector2& aV3, const Platform::Vector2& aP) {
  Weights(aV1, aV2, aV3, aP, U, V, W);
}

Barycentric::Barycentric(const Platform::Vector3& aV1, const Platform::Vector3& aV2,
                         const Platform::Vector3& aV3, const Platform::Vector3& aP) {
  Weights(aV1, aV2, aV3, aP, U, V, W);
}

Barycentric::Barycentric(const Platform::Vector4& aV1, const Platform::Vector4& aV2,
                         const Platform::Vector4& aV3, const Platform::Vector4& aP) {
  Weights(aV1, aV2, aV3, aP, U, V, W);
}

bool Barycentric::IsInside() const { return InUnit(U) && InUnit(V) && InUnit(W); }

// Weights are not clamped, so a point outside the triangle extrapolates.
Platform::Vector2 Barycentric::Interpolate(const Platform::Vector2& v1, const Platform::Vector2& v2,
                                           const Platform::Vector2& v3) const {
  return v1 * U + v2 * V + v3 * W;
}

Platform::Vector3 Barycentric::Interpolate(const Platform::Vector3& v1, const Platform::Vector3& v2,
                                           const Platform::Vector3& v3) const {
  return v1 * U + v2 * V + v3 * W;
}

Platform::Vector4 Barycentric::Interpolate(const Platform::Vector4& v1, const Platform::Vector4& v2,
                                           const Platform::Vector4& v3) const {
  return v1 * U + v2 * V + v3 * W;
}

Platform::Color Barycentric::Interpolate(const Platform::Color& v1, const Platform::Color& v2,
                                         const Platform::Color& v3) const {
  return Platform::Color(v1.r * U + v2.r * V + v3.r * W, v1.g * U + v2.g * V + v3.g * W,
                         v1.b * U + v2.b * V + v3.b * W, v1.a * U + v2.a * V + v3.a * W);
}

}  // namespace Quarn
