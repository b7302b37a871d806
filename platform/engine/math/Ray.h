#pragma once
// Half-lines from an origin along a direction, normalised on construction: Ray in 3D, Ray2D in
// the plane.

#include <string>
#include <string_view>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction)
      : origin(origin), direction(direction.Normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }

  // "Origin: (0.00, 0.00, 0.00), Dir: (0.00, 0.00, 1.00)" (default format "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;
};

struct Ray2D {
  Vector2 origin;
  Vector2 direction;

  constexpr Ray2D() = default;
  Ray2D(const Vector2& origin, const Vector2& direction)
      : origin(origin), direction(direction.Normalized()) {}

  constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }

  // "Origin: (0.00, 0.00), Dir: (1.00, 0.00)" (default format "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;
};

}  // namespace Platform
