#pragma once
// A 2D position with separate extents to each side.

#include "platform/engine/math/Vector2.h"

namespace Quarn {

class Bounds2 {
 public:
  Platform::Vector2 Position;
  // The distances from the position to the left and bottom edges.
  Platform::Vector2 ExtendsMin;
  // The distances to the right and top edges.
  Platform::Vector2 ExtendsMax;

  constexpr float XMin() const { return Position.x - ExtendsMin.x; }
  constexpr float XMax() const { return Position.x + ExtendsMax.x; }
  constexpr float YMin() const { return Position.y - ExtendsMin.y; }
  constexpr float YMax() const { return Position.y + ExtendsMax.y; }
};

}  // namespace Quarn
