#pragma once
// Splits a simple polygon (concave or convex, either winding) into convex counter-clockwise
// pieces of at most `maxVertices` corners: ear-clipping triangulation, then merging neighbouring
// pieces while they stay convex (Hertel-Mehlhorn). Repeated and collinear points are dropped; a
// polygon that crosses itself gives whatever pieces the clipping finds.

#include <array>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Platform::detail {

// The ear clipping under DecomposeConvex, for a counter-clockwise polygon without repeated or
// collinear neighbours: the triangles as corner index triples, in the order they are cut (the
// first ear of the ring, counted from corner 0, each time; a convex corner when no ear is left).
std::vector<std::array<int, 3>> ClipEars(const std::vector<Vector2>& polygon);

// The polygon DecomposeConvex works on: non-finite points and repeated neighbours (also the last
// repeating the first) dropped, then collinear corners, counter-clockwise; empty when fewer
// than three corners are left.
std::vector<Vector2> RemoveRepeatedAndCollinear(const std::vector<Vector2>& polygon);

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& polygon,
                                                  int maxVertices = 8);

}  // namespace Platform::detail
