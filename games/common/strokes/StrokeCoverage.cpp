/*
 * Keeps coverage as a count of painted flags against a total of sample points. MarkPaintedPoint
 * walks a brush along a segment and hands each centre to CheckPoint, which writes the flags;
 * IsCovered recounts them on demand. Points and flags are indexed in parallel, so both arrays must
 * keep the same shape.
 */
#include "games/common/strokes/StrokeCoverage.h"

#include <cmath>

#include "framework/core/logging/LogUtil.h"
#include "platform/render/BezierCurve.h"

namespace Velmoor::App::Common {

std::vector<Platform::Vector3> StrokeCoverage::CreatePointsFromCurve(Platform::BezierCurve& curve,
                                                                     float segments,
                                                                     float segmentation) {
  // Written as a negation so that NaN is turned away too.
  if (!(segmentation > 0.0f)) {
    Quarn::LogUtil::LogError("Stroke curve segmentation must be above 0");
    return {curve.GetPointAt(0.0f)};
  }
  const float n = segments / segmentation;
  // 10 / 4 gives 2.5, so m is 2 and the fractions are 0, 0.5 and 1. An infinite or NaN quotient
  // must not reach the int cast.
  const int m = std::isfinite(n) && n > 0.0f ? static_cast<int>(std::trunc(n)) : 0;
  std::vector<Platform::Vector3> points;
  points.reserve(static_cast<std::size_t>(m) + 1);
  if (m == 0) {
    points.push_back(curve.GetPointAt(0.0f));
    return points;
  }
  for (int j = 0; j <= m; ++j)
    points.push_back(curve.GetPointAt(static_cast<float>(j) / static_cast<float>(m)));
  return points;
}

void StrokeCoverage::AddContour(std::vector<Platform::Vector2> samples) {
  built_ = true;
  totalCount_ += static_cast<int>(samples.size());
  // Reads the size, so it has to come before the move below empties `samples`.
  painted_.emplace_back(samples.size(), false);
  points_.push_back(std::move(samples));
}

void StrokeCoverage::Clear() {
  points_.clear();
  painted_.clear();
  totalCount_ = 0;
  built_ = false;
}

void StrokeCoverage::MarkPaintedPoint(const Platform::Vector2& a, const Platform::Vector2& b,
                                      bool mark, float brushDiameter) {
  const float r = brushDiameter * 0.5f;
  if (!(r > 0.0f)) return;
  const Platform::Vector2 delta = b - a;
  const float dist = delta.Magnitude();
  // A tap has no direction; the zero vector keeps its single centre at a.
  const Platform::Vector2 dir = dist > 1e-5f ? delta / dist : Platform::Vector2{0.0f, 0.0f};
  // Length 1 with radius 0.3 gives n = 3: centres 0, 0.3 and 0.6 from a.
  const int n = static_cast<int>(std::trunc(dist / r));
  for (int k = 0; k < std::max(n, 1); ++k)
    CheckPoint(a + dir * (r * static_cast<float>(k)), r, mark);
}

void StrokeCoverage::CheckPoint(const Platform::Vector2& centre, float radius, bool mark) {
  const float radiusSquared = radius * radius;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const auto& samples = points_[i];
    auto& flags = painted_[i];
    for (std::size_t j = 0; j < samples.size(); ++j)
      if ((samples[j] - centre).SqrMagnitude() < radiusSquared) flags[j] = mark;
  }
}

int StrokeCoverage::PaintedCount() const {
  int painted = 0;
  for (const auto& flags : painted_)
    for (bool flag : flags) painted += flag ? 1 : 0;
  return painted;
}

bool StrokeCoverage::IsCovered(float coef) const {
  // With coef 0.5 and 10 samples, 5 painted are not enough and 6 are. With no samples 0 < 0 fails,
  // so an empty layer is not covered.
  return coef * static_cast<float>(totalCount_) < static_cast<float>(PaintedCount());
}

}  // namespace Velmoor::App::Common
