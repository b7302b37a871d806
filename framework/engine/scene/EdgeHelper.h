#pragma once
// Edges of a triangle mesh: every triangle's three edges, the outline (edges not shared by two
// triangles), and the outline chained head to tail. Each operation returns a new list.

#include <cstdint>
#include <vector>

namespace Velmoor::Lib::Util {

struct EdgeHelper {
  struct Edge {
    int VertexIndex1 = 0;
    int VertexIndex2 = 0;
    // The position of the triangle's first index (0, 3, 6, ...).
    int TriangleIndex = 0;
    friend bool operator==(const Edge&, const Edge&) = default;
  };

  // (a, b), (b, c), (c, a) of each triangle a, b, c of the index list. A count that is not a
  // multiple of 3 is Base::ArgumentException for "indices".
  static std::vector<Edge> GetEdges(const std::vector<int>& indices);
  // Removes each edge together with the nearest earlier edge that runs the opposite way.
  static std::vector<Edge> FindBoundary(const std::vector<Edge>& edges);
  // Moves, after each edge, the first later edge that starts where it ends.
  static std::vector<Edge> SortEdges(const std::vector<Edge>& edges);
};

}  // namespace Velmoor::Lib::Util
