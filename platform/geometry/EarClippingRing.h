#pragma once
// EarClippingRing: the bookkeeping shared by ear-clipping triangulations, so that cutting a
// polygon of n corners costs about n small searches instead of n scans of the whole ring.
//
//   EarClippingRing ring(points);                  // corners 0 .. n-1 in ring order
//   int a = ring.Prev(b), c = ring.Next(b);        // the candidate ear a, b, c
//   bool blocked = ring.AnyNearTriangle(points[a], points[b], points[c], [&](int v) {
//     return v != a && v != b && v != c && InsideTriangle(points[v], ...);  // the caller's test
//   });
//   ring.Remove(b);                                // b is cut off
//
// The ring links the live corners (Next/Prev, in the order given) and files every live corner
// in a grid over the polygon's bounding box. AnyNearTriangle offers the test every live corner
// in the grid cells that the closed triangle touches (widened by a margin, so that points on its
// border or a rounding away from it are offered too), and stops at the first for which the test
// answers true. A triangulation that tests "some corner lies in the triangle" over
// these candidates gets the same answer as a scan of the whole ring, whatever its own predicate
// (inclusive or strict, float or double) and whatever the polygon (also one that crosses or
// touches itself): only points farther from the triangle than a margin (a hundred-thousandth of
// the polygon's size, far more than any rounding) are left out.
//
// Corners are ring positions 0 .. n-1 (the caller keeps its own map to point indices when the
// order differs). Points must be finite; the ring keeps a reference to them.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math/Vector2.h"

namespace Platform {

class EarClippingRing {
 public:
  explicit EarClippingRing(std::span<const Vector2> points);

  int Count() const { return count_; }
  bool IsLive(int corner) const { return live_[static_cast<std::size_t>(corner)] != 0; }
  int Next(int corner) const { return next_[static_cast<std::size_t>(corner)]; }
  int Prev(int corner) const { return prev_[static_cast<std::size_t>(corner)]; }
  // The live corner with the lowest position, or -1 when none is left.
  int First() const;

  // Unlinks a live corner (its neighbours become each other's) and takes it out of the grid.
  void Remove(int corner);

  // Whether `test` answers true for some live corner near the closed triangle a, b, c (see
  // above); the corners of the triangle itself are offered too. The triangle has an area (a
  // flat one's "in or on" would be its whole line, which the grid does not search).
  template <class Test>
  bool AnyNearTriangle(const Vector2& a, const Vector2& b, const Vector2& c, Test&& test) const {
    const Sweep sweep(*this, a, b, c);
    for (int row = sweep.firstRow; row <= sweep.lastRow; ++row) {
      const Span columns = sweep.Columns(*this, row);
      const std::size_t base = static_cast<std::size_t>(row) * columns_;
      const std::uint32_t end = cellStart_[base + columns.to + 1];
      for (std::uint32_t k = cellStart_[base + columns.from]; k < end; ++k) {
        const int corner = static_cast<int>(cellItems_[k]);
        if (live_[static_cast<std::size_t>(corner)] != 0 && test(corner)) return true;
      }
    }
    return false;
  }

 private:
  struct Span {
    int from;
    int to;
  };
  // A triangle cut into the bands of the grid's rows: the rows it meets and, per row, the
  // columns (its edges clipped to the band), all widened by the margin.
  struct Sweep {
    Sweep(const EarClippingRing& ring, const Vector2& a, const Vector2& b, const Vector2& c);
    Span Columns(const EarClippingRing& ring, int row) const;
    // From its lower end up; slope is dx / dy (0 for a level edge).
    struct Edge {
      double lowX, lowY, highX, highY, slope;
    };
    Edge edges[3];
    int firstRow;
    int lastRow;
  };
  int CellX(double x) const;
  int CellY(double y) const;

  std::span<const Vector2> points_;
  std::vector<int> next_;
  std::vector<int> prev_;
  std::vector<std::uint8_t> live_;
  int count_ = 0;
  mutable int first_ = 0;  // no live corner below it
  // The grid: each cell lists its corners (cellItems_[cellStart_[i] .. cellStart_[i + 1]]);
  // removed corners stay listed and are skipped.
  int columns_ = 1;
  int rows_ = 1;
  double minX_ = 0;
  double minY_ = 0;
  double cellWidth_ = 1;
  double cellHeight_ = 1;
  double inverseCellWidth_ = 1;
  double inverseCellHeight_ = 1;
  double margin_ = 0;
  // Cells row by row, so that the cells of one row's columns are one run of cellItems_.
  std::vector<std::uint32_t> cellStart_;
  std::vector<std::uint32_t> cellItems_;
};

}  // namespace Platform
