/*
 * Builds the linked ring and the grid that let ear clipping look only at corners near a candidate
 * triangle. The constructor links the corners in a circle, sizes the grid from their bounding box
 * and files every corner twice, by rows and by columns. A query builds a Sweep for its triangle,
 * asks Across for the run of cells in each band and reads that run from the matching layout.
 * Remove only relinks neighbours and clears a live flag, so the layouts stay as the constructor
 * left them. The axes must be set before File runs, because it places corners with CellOf.
 */
#include "platform/geometry/EarClippingRing.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Platform {

EarClippingRing::EarClippingRing(std::span<const Vector2> points)
    : points_(points),
      next_(points.size()),
      prev_(points.size()),
      live_(points.size(), 1),
      count_(static_cast<int>(points.size())) {
  const int n = count_;
  for (int i = 0; i < n; ++i) {
    next_[static_cast<std::size_t>(i)] = i + 1 < n ? i + 1 : 0;
    prev_[static_cast<std::size_t>(i)] = i > 0 ? i - 1 : n - 1;
  }
  // With no corners there is no box to measure. Two zero starts describe a single empty cell,
  // which matches the default axis count of 1, so a query still indexes validly and finds nothing.
  if (n == 0) {
    byRow_.start.assign(2, 0);
    byColumn_.start.assign(2, 0);
    return;
  }
  double minX = points[0].x, minY = points[0].y, maxX = minX, maxY = minY;
  for (const Vector2& p : points) {
    minX = std::min(minX, static_cast<double>(p.x));
    minY = std::min(minY, static_cast<double>(p.y));
    maxX = std::max(maxX, static_cast<double>(p.x));
    maxY = std::max(maxY, static_cast<double>(p.y));
  }
  // About two cells per corner, square cells where the box allows.
  const double width = std::max(maxX - minX, 1e-30);
  // The tiny minimum keeps a box without extent from causing a division by zero, both in the ratio
  // below and in inverseCell.
  const double height = std::max(maxY - minY, 1e-30);
  const double cells = std::clamp(2.0 * n, 1.0, 1048576.0);
  // Clamped before the conversion: a flat box (all corners on one line) gives a huge ratio.
  x_.count =
      static_cast<int>(std::clamp(std::ceil(std::sqrt(cells * width / height)), 1.0, 4096.0));
  // Example: 50 corners in a 4 by 1 box ask for 100 cells, so x gets sqrt(100 * 4 / 1) = 20 and y
  // gets 100 / 20 = 5, which makes each cell 0.2 by 0.2.
  y_.count = std::clamp(static_cast<int>(std::ceil(cells / x_.count)), 1, 4096);
  for (auto [axis, min, size] : {std::tuple{&x_, minX, width}, std::tuple{&y_, minY, height}}) {
    axis->min = min;
    axis->cell = size / axis->count;
    axis->inverseCell = axis->count / size;
  }
  // Far more than the rounding of any triangle test in float or double over these points.
  margin_ = 1e-5 * std::max(width, height);
  File(byRow_, y_, x_, false);
  File(byColumn_, x_, y_, true);
}

// A counting sort of the corners into cells. Counts go one slot above their cell, so the running
// sum turns them into start offsets: cells holding 2, 0 and 1 corners give 0, 2, 0, 1 and then 0,
// 2, 2, 3. The last entry closes the last cell.
void EarClippingRing::File(Layout& layout, const Axis& along, const Axis& across, bool byColumns) {
  const std::size_t cellCount = static_cast<std::size_t>(along.count) * across.count;
  layout.stride = static_cast<std::size_t>(across.count);
  layout.start.assign(cellCount + 1, 0);
  std::vector<std::uint32_t> cellOf(points_.size());
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const double a = byColumns ? points_[i].x : points_[i].y;
    const double b = byColumns ? points_[i].y : points_[i].x;
    // The band comes first, then the cell across it; AnyNearTriangle computes its indices the same
    // way, so the two must change together.
    cellOf[i] = static_cast<std::uint32_t>(along.CellOf(a) * layout.stride + across.CellOf(b));
    ++layout.start[cellOf[i] + 1];
  }
  for (std::size_t cell = 0; cell < cellCount; ++cell) layout.start[cell + 1] += layout.start[cell];
  layout.items.resize(points_.size());
  // A separate copy of the starts moves forward as items are placed, leaving layout.start intact
  // for queries.
  std::vector<std::uint32_t> fill(layout.start.begin(), layout.start.end() - 1);
  for (std::size_t i = 0; i < points_.size(); ++i) {
    layout.items[fill[cellOf[i]]++] = static_cast<std::uint32_t>(i);
  }
}

int EarClippingRing::First() const {
  // first_ only moves up, which holds because Remove never brings a corner back. All calls
  // together thus walk the ring once.
  const int n = static_cast<int>(live_.size());
  while (first_ < n && live_[static_cast<std::size_t>(first_)] == 0) ++first_;
  return first_ < n ? first_ : -1;
}

void EarClippingRing::Remove(int corner) {
  const auto at = static_cast<std::size_t>(corner);
  // A second removal must do nothing: it would lower count_ again and write the corner's outdated
  // links into its former neighbours.
  if (live_[at] == 0) return;
  live_[at] = 0;
  next_[static_cast<std::size_t>(prev_[at])] = next_[at];
  prev_[static_cast<std::size_t>(next_[at])] = prev_[at];
  --count_;
}

// Truncation is the floor here, as the value is clamped at 0 first (and std::floor may be a
// library call on the baseline instruction set).
int EarClippingRing::Axis::CellOf(double v) const {
  const double at = (v - min) * inverseCell;
  // Written as a negation so that NaN also lands in cell 0.
  if (!(at > 0)) return 0;
  // Comparing before the cast keeps huge values out of the int conversion. A point on the box's
  // upper edge gives at == count and belongs to the last cell.
  return at < count ? static_cast<int>(at) : count - 1;
}

EarClippingRing::Sweep::Sweep(const EarClippingRing& ring, bool byColumns, const Vector2& a,
                              const Vector2& b, const Vector2& c)
    : along(byColumns ? &ring.x_ : &ring.y_), across(byColumns ? &ring.y_ : &ring.x_) {
  const Vector2* corners[3] = {&a, &b, &c};
  double low = INFINITY, high = -INFINITY;
  for (int k = 0; k < 3; ++k) {
    const Vector2& p = *corners[k];
    const Vector2& q = *corners[(k + 1) % 3];
    const double pAlong = byColumns ? p.x : p.y, pAcross = byColumns ? p.y : p.x;
    const double qAlong = byColumns ? q.x : q.y, qAcross = byColumns ? q.y : q.x;
    Edge& edge = edges[k];
    // Each edge is stored from its lower to its upper end, so Across can clip it without caring
    // about the triangle's winding.
    const bool up = pAlong <= qAlong;
    edge.lowAlong = up ? pAlong : qAlong;
    edge.highAlong = up ? qAlong : pAlong;
    edge.lowAcross = up ? pAcross : qAcross;
    edge.highAcross = up ? qAcross : pAcross;
    const double d = edge.highAlong - edge.lowAlong;
    edge.slope = d > 0 ? (edge.highAcross - edge.lowAcross) / d : 0.0;
    low = std::min(low, pAlong);
    high = std::max(high, pAlong);
  }
  firstBand = along->CellOf(low - ring.margin_);
  lastBand = along->CellOf(high + ring.margin_);
}

EarClippingRing::Span EarClippingRing::Sweep::Across(const EarClippingRing& ring, int band) const {
  const double bandLow = along->min + band * along->cell - ring.margin_;
  const double bandHigh = along->min + (band + 1) * along->cell + ring.margin_;
  double low = INFINITY, high = -INFINITY;
  for (const Edge& edge : edges) {
    // An edge wholly below or above the widened band adds nothing to its extent.
    if (edge.highAlong < bandLow || edge.lowAlong > bandHigh) continue;
    // The edge across the band's (clamped) two sides; a level edge gives both its ends.
    const double y0 = bandLow > edge.lowAlong ? bandLow : edge.lowAlong;
    const double y1 = bandHigh < edge.highAlong ? bandHigh : edge.highAlong;
    double x0 = edge.lowAcross + (y0 - edge.lowAlong) * edge.slope;
    // The upper end is taken as stored because a level edge has slope 0, and the formula would
    // return lowAcross for both ends. For a sloped edge from (along 0, across 0) to (4, 8), a band
    // from 1 to 2 gives 2 and 4.
    double x1 =
        y1 >= edge.highAlong ? edge.highAcross : edge.lowAcross + (y1 - edge.lowAlong) * edge.slope;
    if (x0 > x1) std::swap(x0, x1);
    if (x0 < low) low = x0;
    if (x1 > high) high = x1;
  }
  // No edge meets the band. With to = -1 the caller's start and end index coincide, so its loop
  // runs zero times.
  if (low > high) return {0, -1};
  return {across->CellOf(low - ring.margin_), across->CellOf(high + ring.margin_)};
}

}  // namespace Platform
