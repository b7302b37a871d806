/*
 * Turns a triangle index list into an outline in passes that feed each other: list every edge,
 * cancel the shared ones, chain what is left.
 */
#include "framework/engine/scene/EdgeHelper.h"

#include <utility>

#include "base/Errors.h"

namespace Velmoor::Lib::Util {

std::vector<EdgeHelper::Edge> EdgeHelper::GetEdges(const std::vector<int>& indices) {
  if (indices.size() % 3 != 0) {
    throw Base::ArgumentException("The index count must be a multiple of 3.", "indices");
  }
  std::vector<Edge> edges;
  edges.reserve(indices.size());
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    const int triangle = static_cast<int>(i);
    edges.push_back({a, b, triangle});
    edges.push_back({b, c, triangle});
    edges.push_back({c, a, triangle});
  }
  return edges;
}

std::vector<EdgeHelper::Edge> EdgeHelper::FindBoundary(const std::vector<Edge>& edges) {
  std::vector<Edge> result = edges;
  // Walks from the end. Triangles wound the same way run a shared edge in opposite directions, so
  // 0,1,2 and 2,1,3 lose (1,2) and (2,1).
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(result.size()) - 1; i > 0;) {
    std::ptrdiff_t match = -1;
    for (std::ptrdiff_t n = i - 1; n >= 0; --n) {
      if (result[n].VertexIndex2 == result[i].VertexIndex1 &&
          result[n].VertexIndex1 == result[i].VertexIndex2) {
        match = n;
        break;
      }
    }
    if (match < 0) {
      --i;
      continue;
    }
    // The later index goes first so that match stays valid. Both removals shift the next unchecked
    // edge from i - 1 to i - 2.
    result.erase(result.begin() + i);
    result.erase(result.begin() + match);
    i -= 2;
  }
  return result;
}

std::vector<EdgeHelper::Edge> EdgeHelper::SortEdges(const std::vector<Edge>& edges) {
  std::vector<Edge> result = edges;
  // An edge without a successor stays put and the next one starts a new chain.
  // (0,1),(2,0),(1,3),(3,2) becomes (0,1),(1,3),(3,2),(2,0).
  for (std::size_t i = 0; i + 2 < result.size(); ++i) {
    for (std::size_t n = i + 1; n < result.size(); ++n) {
      if (result[n].VertexIndex1 != result[i].VertexIndex2) continue;
      if (n != i + 1) std::swap(result[n], result[i + 1]);
      break;
    }
  }
  return result;
}

}  // namespace Velmoor::Lib::Util
