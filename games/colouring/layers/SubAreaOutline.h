#pragma once
// The grown outlines of a region: its contour offset outward with rounded joins on integer points
// in hundredths of a world unit (x and y × 100, truncated), as the polygon clipping works.

#include <span>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Velmoor::App::Artgame::SubAreaOutline {

// The first polygon of the contour grown by |distance| world units (miter limit 2, arc
// tolerance 0.25 in hundredths). Empty when the offset yields none, or when a point is not
// finite or too large for the clipping (logged).
std::vector<Platform::Vector2> Grow(std::span<const Platform::Vector3> contour, float distance);

}  // namespace Velmoor::App::Artgame::SubAreaOutline
