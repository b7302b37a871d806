#pragma once
// Triangulation of a polygon with holes, for the shape utilities' polygons: each hole is joined
// to the outline by a bridge (a cut from its leftmost point to a visible outline corner, both
// corners taken twice), and the one outline so made is cut ear by ear. Unlike a sweep, this also
// takes outlines that touch themselves at a point, as tile outlines do where two tiles of an
// island meet at a corner.
//
// Indices refer to the outline's points followed by each hole's points, hole by hole; every
// triangle is clockwise in the y-up frame, whatever the input orientations. The ring of the
// largest area is taken as the outer one (an island outline may start on an inner ring, leaving
// the enclosing ring among the holes). Rings of fewer than three points are left out. Points equal
// to their neighbour or on one line with both are passed over when nothing else can be cut.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Quarn::Geometry::HoleTriangulation {

enum class Result {
  Complete,   // the outline with its holes, whole
  NotFinite,  // a point was NaN or infinite: nothing is cut
  Stuck,      // crossing or overlapping outlines: the triangles found so far
};

// Replaces `triangles` (clears it first).
Result Triangulate(std::span<const Platform::Vector2> outline,
                   std::span<const std::span<const Platform::Vector2>> holes,
                   std::vector<std::int32_t>& triangles);

std::string_view Describe(Result result);

}  // namespace Quarn::Geometry::HoleTriangulation
