#pragma once
// Axis-aligned boxes, the engine's value types: Bounds in floats (centre and extents, the half
// size; == is Vector3's approximate equality of both), BoundsInt in ints (position is the
// minimum corner; == is exact).

#include <string>
#include <string_view>

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"

namespace Base {
class CultureInfo;
}

namespace Platform {

struct Ray;

class Bounds {
 public:
  constexpr Bounds() = default;
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center_(center), extents_(size * 0.5f) {}

  constexpr Vector3 Center() const { return center_; }
  constexpr void SetCenter(const Vector3& value) { center_ = value; }
  constexpr Vector3 Extents() const { return extents_; }
  constexpr void SetExtents(const Vector3& value) { extents_ = value; }
  constexpr Vector3 Size() const { return extents_ * 2.0f; }
  constexpr void SetSize(const Vector3& value) { extents_ = value * 0.5f; }
  constexpr Vector3 Min() const { return center_ - extents_; }
  constexpr void SetMin(const Vector3& value) { SetMinMax(value, Max()); }
  constexpr Vector3 Max() const { return center_ + extents_; }
  constexpr void SetMax(const Vector3& value) { SetMinMax(Min(), value); }
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5f;
    center_ = min + extents_;
  }

  // Grows to hold the point or box.
  constexpr void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  constexpr void Encapsulate(const Bounds& bounds) {
    Encapsulate(bounds.center_ - bounds.extents_);
    Encapsulate(bounds.center_ + bounds.extents_);
  }
  // Grows the size by amount on every axis (half on each side).
  constexpr void Expand(float amount) {
    amount *= 0.5f;
    extents_ += Vector3(amount, amount, amount);
  }
  constexpr void Expand(const Vector3& amount) { extents_ += amount * 0.5f; }

  // Faces count as inside.
  constexpr bool Contains(const Vector3& point) const {
    const Vector3 min = Min(), max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
  }
  // Touching faces intersect.
  constexpr bool Intersects(const Bounds& bounds) const {
    const Vector3 min = Min(), max = Max(), otherMin = bounds.Min(), otherMax = bounds.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
  }
  // The point itself when inside, else the nearest point of the box.
  constexpr Vector3 ClosestPoint(const Vector3& point) const {
    const Vector3 min = Min(), max = Max();
    return {Mathf::Clamp(point.x, min.x, max.x), Mathf::Clamp(point.y, min.y, max.y),
            Mathf::Clamp(point.z, min.z, max.z)};
  }
  // Squared distance from the point to the box; 0 inside.
  constexpr float SqrDistance(const Vector3& point) const {
    return (ClosestPoint(point) - point).SqrMagnitude();
  }
  bool IntersectRay(const Ray& ray) const;
  // distance is where the ray enters the box along its direction; negative when the ray starts
  // inside. Unchanged when there is no hit.
  bool IntersectRay(const Ray& ray, float& distance) const;

  // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)" (default format "F2").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }

 private:
  Vector3 center_;
  Vector3 extents_;
};

// Min and Max are the smaller and larger corner even for a negative size.
class BoundsInt {
 public:
  constexpr BoundsInt() = default;
  constexpr BoundsInt(const Vector3Int& position, const Vector3Int& size)
      : position_(position), size_(size) {}
  constexpr BoundsInt(int xMin, int yMin, int zMin, int sizeX, int sizeY, int sizeZ)
      : position_(xMin, yMin, zMin), size_(sizeX, sizeY, sizeZ) {}

  constexpr Vector3Int Position() const { return position_; }
  constexpr void SetPosition(const Vector3Int& value) { position_ = value; }
  constexpr Vector3Int Size() const { return size_; }
  constexpr void SetSize(const Vector3Int& value) { size_ = value; }
  constexpr Vector3 Center() const {
    return {static_cast<float>(position_.x) + static_cast<float>(size_.x) / 2.0f,
            static_cast<float>(position_.y) + static_cast<float>(size_.y) / 2.0f,
            static_cast<float>(position_.z) + static_cast<float>(size_.z) / 2.0f};
  }
  constexpr Vector3Int Min() const { return Vector3Int::Min(position_, position_ + size_); }
  // Moves the minimum corner and keeps the maximum one.
  constexpr void SetMin(const Vector3Int& value) {
    const Vector3Int oldMax = Max();
    position_ = value;
    size_ = oldMax - value;
  }
  constexpr Vector3Int Max() const { return Vector3Int::Max(position_, position_ + size_); }
  constexpr void SetMax(const Vector3Int& value) { size_ = value - position_; }

  // The minimum faces are inside, the maximum ones outside.
  constexpr bool Contains(const Vector3Int& position) const {
    const Vector3Int min = Min(), max = Max();
    return position.x >= min.x && position.y >= min.y && position.z >= min.z &&
           position.x < max.x && position.y < max.y && position.z < max.z;
  }

  // "Position: (0, 0, 0), Size: (1, 1, 1)".
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const Base::CultureInfo& culture) const;

  friend constexpr bool operator==(const BoundsInt&, const BoundsInt&) = default;

 private:
  Vector3Int position_;
  Vector3Int size_;
};

}  // namespace Platform
