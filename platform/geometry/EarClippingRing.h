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

#include <algorithm>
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
    // Bands across the triangle's shorter side: fewer bands to cut it into.
    const bool byColumns = std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) <
                           std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y});
    const Layout& layout = byColumns ? byColumn_ : byRow_;
    const Sweep sweep(*this, byColumns, a, b, c);
    for (int band = sweep.firstBand; band <= sweep.lastBand; ++band) {
      const Span span = sweep.Across(*this, band);
      const std::size_t base = static_cast<std::size_t>(band) * layout.stride;
      const std::uint32_t end = layout.start[base + span.to + 1];
      for (std::uint32_t k = layout.start[base + span.from]; k < end; ++k) {
        const int corner = static_cast<int>(layout.items[k]);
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
  // One direction of the grid: where it starts, its cell size and how many cells.
  struct Axis {
    double min = 0;
    double cell = 1;
    double inverseCell = 1;
    int count = 1;
    int CellOf(double v) const;
  };
  // The cells band by band (rows for byRow_, columns for byColumn_), so that a run of cells
  // across one band is one run of items: items[start[i] .. start[i + 1]] are cell i's corners.
  // Removed corners stay listed and are skipped.
  struct Layout {
    std::size_t stride = 1;  // cells across a band
    std::vector<std::uint32_t> start;
    std::vector<std::uint32_t> items;
  };
  // A triangle cut into bands along one axis (the rows, or the columns when byColumns): the
  // bands it meets and, per band, the cells across it (its edges clipped to the band), all
  // widened by the margin.
  struct Sweep {
    Sweep(const EarClippingRing& ring, bool byColumns, const Vector2& a, const Vector2& b,
          const Vector2& c);
    Span Across(const EarClippingRing& ring, int band) const;
    // From its lower end up along the band axis; slope is d(across) / d(along), 0 when level.
    struct Edge {
      double lowAcross, lowAlong, highAcross, highAlong, slope;
    };
    const Axis* along;
    const Axis* across;
    Edge edges[3];
    int firstBand;
    int lastBand;
  };
  void File(Layout& layout, const Axis& along, const Axis& across, bool byColumns);

  std::span<const Vector2> points_;
  std::vector<int> next_;
  std::vector<int> prev_;
  std::vector<std::uint8_t> live_;
  int count_ = 0;
  mutable int first_ = 0;  // no live corner below it
  Axis x_;
  Axis y_;
  double margin_ = 0;
  Layout byRow_;
  Layout byColumn_;
};

}  // namespace Platform
