/*
 * Measures a chain of cubic sections in short straight steps, then uses the running lengths to
 * turn a fraction of the distance into a section and a curve parameter. The setters only raise a
 * dirty flag; the next length or point query rebuilds the table.
 */
#include "platform/render/BezierCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Platform {

void BezierCurve::SetPoints(std::vector<BezierControlPoint> points) {
  points_ = std::move(points);
  dirty_ = true;
}

void BezierCurve::SetClosed(bool closed) {
  closed_ = closed;
  dirty_ = true;
}

void BezierCurve::SetResolution(int samplesPerSection) {
  resolution_ = std::max(1, samplesPerSection);
  dirty_ = true;
}

int BezierCurve::Sections() const {
  const int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  // Closing adds the section from the last point back to the first: 3 points give 3 sections
  // closed, 2 open.
  return closed_ ? n : n - 1;
}

Vector3 BezierCurve::LocalPoint(int section, float t) const {
  const BezierControlPoint& a = points_[static_cast<std::size_t>(section)];
  const BezierControlPoint& b = points_[static_cast<std::size_t>((section + 1) % points_.size())];
  const Vector3 p1 = a.position + a.handle2, p2 = b.position + b.handle1;
  const float u = 1.0f - t;
  return a.position * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) +
         b.position * (t * t * t);
}

// Lengths are measured in world space, so a changed object scale needs SetDirty just as moved
// points do.
void BezierCurve::Rebuild() {
  // The leading 0 keeps back() valid without sections and makes entry k the length after k steps.
  lengths_.assign(1, 0.0f);
  const int sections = Sections();
  for (int s = 0; s < sections; ++s) {
    Vector3 previous = Transform()->TransformPoint(LocalPoint(s, 0.0f));
    for (int i = 1; i <= resolution_; ++i) {
      const Vector3 point = Transform()->TransformPoint(
          LocalPoint(s, static_cast<float>(i) / static_cast<float>(resolution_)));
      lengths_.push_back(lengths_.back() + (point - previous).Magnitude());
      previous = point;
    }
  }
  dirty_ = false;
}

float BezierCurve::Length() {
  if (dirty_) Rebuild();
  return lengths_.back();
}

Vector3 BezierCurve::GetPointAt(float fraction) {
  if (points_.empty()) return Transform()->Position();
  const float length = Length();
  if (Sections() == 0 || length <= 0.0f)
    return Transform()->TransformPoint(points_.front().position);
  const float target = std::clamp(fraction, 0.0f, 1.0f) * length;
  // Searching from entry 1 leaves an entry before the hit to interpolate from; the min below keeps
  // the index on the last step.
  const auto upper = std::lower_bound(lengths_.begin() + 1, lengths_.end(), target);
  const std::size_t index =
      std::min(static_cast<std::size_t>(upper - lengths_.begin()), lengths_.size() - 1);
  const float start = lengths_[index - 1], span = lengths_[index] - start;
  const float local = span > 0.0f ? (target - start) / span : 0.0f;
  const std::size_t sample = index - 1;  // sample steps from the curve's start
  // With resolution 30, index 45 is step 44: section 1, t = (14 + local) / 30.
  const int section = static_cast<int>(sample / static_cast<std::size_t>(resolution_));
  const float t = (static_cast<float>(sample % static_cast<std::size_t>(resolution_)) + local) /
                  static_cast<float>(resolution_);
  return Transform()->TransformPoint(LocalPoint(section, t));
}

}  // namespace Platform
