#include "platform/geometry/EarClippingRing.h"

#include <algorithm>
#include <cmath>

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
  if (n == 0) {
    cellStart_.assign(2, 0);
    return;
  }
  double maxX = points[0].x, maxY = points[0].y;
  minX_ = maxX;
  minY_ = maxY;
  for (const Vector2& p : points) {
    minX_ = std::min(minX_, static_cast<double>(p.x));
    minY_ = std::min(minY_, static_cast<double>(p.y));
    maxX = std::max(maxX, static_cast<double>(p.x));
    maxY = std::max(maxY, static_cast<double>(p.y));
  }
  // About two cells per corner, square cells where the box allows.
  const double width = std::max(maxX - minX_, 1e-30);
  const double height = std::max(maxY - minY_, 1e-30);
  const double cells = std::clamp(2.0 * n, 1.0, 1048576.0);
  columns_ = std::clamp(static_cast<int>(std::ceil(std::sqrt(cells * width / height))), 1, 4096);
  rows_ = std::clamp(static_cast<int>(std::ceil(cells / columns_)), 1, 4096);
  cellWidth_ = width / columns_;
  cellHeight_ = height / rows_;
  inverseCellWidth_ = columns_ / width;
  inverseCellHeight_ = rows_ / height;
  // Far more than the rounding of any triangle test in float or double over these points.
  margin_ = 1e-5 * std::max(width, height);

  const std::size_t cellCount = static_cast<std::size_t>(columns_) * rows_;
  cellStart_.assign(cellCount + 1, 0);
  std::vector<std::uint32_t> cellOf(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    cellOf[i] = static_cast<std::uint32_t>(CellY(points[i].y)) * columns_ + CellX(points[i].x);
    ++cellStart_[cellOf[i] + 1];
  }
  for (std::size_t cell = 0; cell < cellCount; ++cell) cellStart_[cell + 1] += cellStart_[cell];
  cellItems_.resize(points.size());
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
  for (std::size_t i = 0; i < points.size(); ++i) {
    cellItems_[fill[cellOf[i]]++] = static_cast<std::uint32_t>(i);
  }
}

int EarClippingRing::First() const {
  const int n = static_cast<int>(live_.size());
  while (first_ < n && live_[static_cast<std::size_t>(first_)] == 0) ++first_;
  return first_ < n ? first_ : -1;
}

void EarClippingRing::Remove(int corner) {
  const auto at = static_cast<std::size_t>(corner);
  if (live_[at] == 0) return;
  live_[at] = 0;
  next_[static_cast<std::size_t>(prev_[at])] = next_[at];
  prev_[static_cast<std::size_t>(next_[at])] = prev_[at];
  --count_;
}

// Truncation is the floor here, as the value is clamped at 0 first (and std::floor may be a
// library call on the baseline instruction set).
int EarClippingRing::CellX(double x) const {
  const double cell = (x - minX_) * inverseCellWidth_;
  if (!(cell > 0)) return 0;
  return cell < columns_ ? static_cast<int>(cell) : columns_ - 1;
}

int EarClippingRing::CellY(double y) const {
  const double cell = (y - minY_) * inverseCellHeight_;
  if (!(cell > 0)) return 0;
  return cell < rows_ ? static_cast<int>(cell) : rows_ - 1;
}

EarClippingRing::Sweep::Sweep(const EarClippingRing& ring, const Vector2& a, const Vector2& b,
                              const Vector2& c) {
  const Vector2* corners[3] = {&a, &b, &c};
  for (int k = 0; k < 3; ++k) {
    const Vector2& p = *corners[k];
    const Vector2& q = *corners[(k + 1) % 3];
    Edge& edge = edges[k];
    const bool up = p.y <= q.y;
    edge.lowY = up ? p.y : q.y;
    edge.highY = up ? q.y : p.y;
    edge.lowX = up ? p.x : q.x;
    edge.highX = up ? q.x : p.x;
    const double dy = edge.highY - edge.lowY;
    edge.slope = dy > 0 ? (edge.highX - edge.lowX) / dy : 0.0;
  }
  const double low = std::min({a.y, b.y, c.y});
  const double high = std::max({a.y, b.y, c.y});
  firstRow = ring.CellY(low - ring.margin_);
  lastRow = ring.CellY(high + ring.margin_);
}

EarClippingRing::Span EarClippingRing::Sweep::Columns(const EarClippingRing& ring, int row) const {
  const double bandLow = ring.minY_ + row * ring.cellHeight_ - ring.margin_;
  const double bandHigh = ring.minY_ + (row + 1) * ring.cellHeight_ + ring.margin_;
  double low = INFINITY, high = -INFINITY;
  for (const Edge& edge : edges) {
    if (edge.highY < bandLow || edge.lowY > bandHigh) continue;
    // The edge's x at the band's (clamped) bottom and top; a level edge gives both its ends.
    const double y0 = bandLow > edge.lowY ? bandLow : edge.lowY;
    const double y1 = bandHigh < edge.highY ? bandHigh : edge.highY;
    double x0 = edge.lowX + (y0 - edge.lowY) * edge.slope;
    double x1 = y1 >= edge.highY ? edge.highX : edge.lowX + (y1 - edge.lowY) * edge.slope;
    if (x0 > x1) std::swap(x0, x1);
    if (x0 < low) low = x0;
    if (x1 > high) high = x1;
  }
  if (low > high) return {0, -1};
  return {ring.CellX(low - ring.margin_), ring.CellX(high + ring.margin_)};
}

}  // namespace Platform
