#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal is normalised
// on construction.

#include <string>
#include <string_view>

#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector3.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  // Through inPoint.
  Plane(const Vector3& inNormal, const Vector3& inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
  }
  Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
  // Through three points, the normal by the left-hand rule (clockwise a, b, c faces the viewer).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c) { Set3Points(a, b, c); }

  void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
    normal = inNormal.Normalized();
    distance = -Vector3::Dot(normal, inPoint);
  }
  void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    normal = Vector3::Cross(b - a, c - a).Normalized();
    distance = -Vector3::Dot(normal, a);
  }

  // Signed: positive on the side the normal points to.
  constexpr float GetDistanceToPoint(const Vector3& point) const {
    return Vector3::Dot(normal, point) + distance;
  }
  // True on the side the normal points to.
  constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
  // enter is the distance along the ray to the plane (negative when the plane is behind the
  // origin, which returns false); a ray parallel to the plane returns false with enter 0.
  bool Raycast(const Ray& ray, float& enter) const;

  // "(normal:(0.00, 1.00, 0.00), distance:0.00)" (default format "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;
};

}  // namespace Platform
