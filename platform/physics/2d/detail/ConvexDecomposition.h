#pragma once
// Splits a simple polygon (concave or convex, either winding) into convex counter-clockwise
// pieces of at most `maxVertices` corners: ear-clipping triangulation, then merging neighbouring
// pieces while they stay convex (Hertel-Mehlhorn). Repeated and collinear points are dropped; a
// polygon that crosses itself gives whatever pieces the clipping finds.

#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Platform::detail {

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& polygon,
                                                  int maxVertices = 8);

}  // namespace Platform::detail
