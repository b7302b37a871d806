/*
 * Turns each finger position into an edit of the stroke's point list and a Step telling the caller
 * what to paint. While isDrawDrag_ is true the last point is provisional and gets overwritten;
 * while false it is fixed and the next one is appended.
 */
#include "games/common/strokes/StrokePointFeed.h"

namespace Velmoor::App::Common {

StrokePointFeed::Step StrokePointFeed::Add(std::vector<Platform::Vector2>& points,
                                           const Platform::Vector2& p, float deltaTime) {
  Step step;
  if (points.empty()) {
    lastDrawPoint_ = p;
    isDrawDrag_ = true;
    // The first copy is the fixed start, the second the provisional end that later calls move.
    points.push_back(p);
    points.push_back(p);
    step.Mark = true;
    step.From = p;
    step.To = p;
    step.FirstPoint = true;
    return step;
  }
  const Platform::Vector2 last = points.back();
  if (deltaTime > 0.0f) {
    const float d = (p - lastDrawPoint_).Magnitude();
    // With factor 0.1, 0.3 covered in 0.1 s from rest gives 0.1 × (3 / 3) = 0.1.
    drawSpeed_ = speedFactor_ * (d / deltaTime / 3.0f + 2.0f * drawSpeed_ / 3.0f);
  }
  lastDrawPoint_ = p;
  // Comes after the speed update, so a finger held still lets the speed fall.
  if ((p - last).SqrMagnitude() < 1e-10f) return step;

  // The last fixed point. At a provisional distance of 0.02, a finger 0.015 away moves the end and
  // one 0.025 away fixes it.
  const Platform::Vector2 q = isDrawDrag_ && points.size() >= 2 ? points[points.size() - 2] : last;
  if ((p - q).Magnitude() < provisionalDistance_) {
    if (isDrawDrag_) {
      points.back() = p;
    } else {
      isDrawDrag_ = true;
      points.push_back(p);
    }
  } else {
    if (isDrawDrag_)
      points.back() = p;
    else
      points.push_back(p);
    step.GenerateStamps = true;
    isDrawDrag_ = false;
  }
  step.Mark = true;
  step.From = q;
  step.To = p;
  return step;
}

}  // namespace Velmoor::App::Common
