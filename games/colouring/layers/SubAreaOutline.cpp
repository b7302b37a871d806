/*
 * Scales the contour to integers, lets Clipper offset it as one closed polygon, and scales the
 * first resulting polygon back. A point or width that cannot be converted ends the call with an
 * empty result, never with a partial outline.
 */
#include "games/colouring/layers/SubAreaOutline.h"

#include <clipper.hpp>

#include <cmath>

#include "framework/core/logging/LogUtil.h"

namespace Velmoor::App::Artgame::SubAreaOutline {

namespace {

constexpr double kScale = 100.0;
// Clipper's own bound for integer points, so that its products cannot overflow.
constexpr double kMaxCoordinate = 1.0e15;
constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25;

}  // namespace

std::vector<Platform::Vector2> Grow(std::span<const Platform::Vector3> contour, float distance) {
  ClipperLib::Path path;
  path.reserve(contour.size());
  for (const Platform::Vector3& p : contour) {
    const double x = static_cast<double>(p.x) * kScale;
    const double y = static_cast<double>(p.y) * kScale;
    // Checked before the casts, because converting a NaN or an out-of-range double to an integer
    // is undefined behaviour.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate) {
      Quarn::LogUtil::LogError("Area outline point out of range");
      return {};
    }
    path.emplace_back(static_cast<ClipperLib::cInt>(x), static_cast<ClipperLib::cInt>(y));
  }
  // The sign is dropped, so -0.5 grows the outline just as 0.5 does: both give a delta of 50.
  const double delta = std::abs(static_cast<double>(distance)) * kScale;
  if (!std::isfinite(delta)) {
    Quarn::LogUtil::LogError("Area outline width out of range");
    return {};
  }
  ClipperLib::Paths grown;
  ClipperLib::ClipperOffset offset(kMiterLimit, kArcTolerance);
  offset.AddPath(path, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
  offset.Execute(grown, delta);
  // A contour of fewer than three points ends here, since Clipper takes no closed polygon that
  // small.
  if (grown.empty()) return {};
  std::vector<Platform::Vector2> points;
  points.reserve(grown.front().size());
  for (const ClipperLib::IntPoint& p : grown.front())
    points.emplace_back(static_cast<float>(static_cast<double>(p.X) / kScale),
                        static_cast<float>(static_cast<double>(p.Y) / kScale));
  return points;
}

}  // namespace Velmoor::App::Artgame::SubAreaOutline
