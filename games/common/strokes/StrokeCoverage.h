#pragma once
// How much of a layer's contours the strokes covered: sample points along every contour, each
// with a painted flag. A brush of radius r dragged from a to b paints every sample strictly
// closer than r to one of its centres a + dir × r × k (k = 0 … trunc(|b − a| / r) − 1, at least
// k = 0). Built once per layer; each brush centre tests every sample.

#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Platform {
class BezierCurve;
}

namespace Velmoor::App::Common {

class StrokeCoverage {
 public:
  // m + 1 points at the length fractions j / m (m = trunc(segments / segmentation)); the start
  // alone when m is 0. A segmentation of 0 or less logs an error and gives the start alone.
  static std::vector<Platform::Vector3> CreatePointsFromCurve(Platform::BezierCurve& curve,
                                                              float segments, float segmentation);

  // False until the first contour is added or MarkBuilt ran.
  bool IsBuilt() const noexcept { return built_; }
  void MarkBuilt() noexcept { built_ = true; }
  // Adds one contour, unpainted.
  void AddContour(std::vector<Platform::Vector2> samples);
  void Clear();

  // Paints (or, with mark false, unpaints) along a → b with a brush of this diameter.
  void MarkPaintedPoint(const Platform::Vector2& a, const Platform::Vector2& b, bool mark,
                        float brushDiameter);
  int TotalCount() const noexcept { return totalCount_; }
  int PaintedCount() const;
  // Strictly more than coef × all samples painted.
  bool IsCovered(float coef) const;

  const std::vector<std::vector<Platform::Vector2>>& Points() const noexcept { return points_; }
  const std::vector<std::vector<bool>>& Painted() const noexcept { return painted_; }
  // For layers that lay out their contours themselves (by index, replacing, counting their own
  // total); they keep the two arrays the same shape.
  std::vector<std::vector<Platform::Vector2>>& MutablePoints() noexcept { return points_; }
  std::vector<std::vector<bool>>& MutablePainted() noexcept { return painted_; }
  void SetTotalCount(int count) noexcept { totalCount_ = count; }

 private:
  void CheckPoint(const Platform::Vector2& centre, float radius, bool mark);

  std::vector<std::vector<Platform::Vector2>> points_;
  std::vector<std::vector<bool>> painted_;
  int totalCount_ = 0;
  bool built_ = false;
};

}  // namespace Velmoor::App::Common
