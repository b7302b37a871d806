/*
 * Flattens the Bezier path into local-space samples with running distances, so that a lookup by
 * length is a binary search and a lerp. Rebuild fills samples_ and distances_ together, and they
 * must stay equally long. The transform is applied only on lookup, so moving the object needs no
 * rebuild.
 */
#include "platform/render/PathComponent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace Platform {

namespace {

constexpr int kSamplesPerSegment = 32;

Vector3 Cubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
  const float u = 1.0f - t;
  return a * (u * u * u) + b * (3.0f * u * u * t) + c * (3.0f * u * t * t) + d * (t * t * t);
}

}  // namespace

void PathComponent::SetPoints(std::vector<Vector3> points, bool closed) {
  points_ = std::move(points);
  closed_ = closed;
  NotifyPathModified();
}

void PathComponent::NotifyPathModified() {
  // Rebuilt before the event, so listeners already read the new path.
  Rebuild();
  pathUpdated_.Raise();
}

void PathComponent::Rebuild() {
  samples_.clear();
  distances_.clear();
  if (points_.empty()) return;
  if (points_.size() < 4) {
    samples_ = points_;
    if (closed_ && points_.size() > 1) samples_.push_back(points_.front());
  } else {
    std::vector<Vector3> controls = points_;
    const std::size_t segments = (controls.size() - 1) / 3;
    // Drops points that complete no segment: 9 points give 2 segments and keep 7.
    controls.resize(segments * 3 + 1);
    if (closed_) {
      // The closing segment mirrors the handles at both ends.
      const Vector3 last = controls.back();
      const Vector3 first = controls.front();
      // Twice the anchor minus its handle lies opposite that handle, so the curve passes the
      // anchor without a corner: anchor 3 and handle 2 give 4.
      controls.push_back(last * 2.0f - controls[controls.size() - 2]);
      controls.push_back(first * 2.0f - controls[1]);
      controls.push_back(first);
    }
    const std::size_t count = (controls.size() - 1) / 3;
    samples_.push_back(controls.front());
    for (std::size_t s = 0; s < count; ++s) {
      // Starts at 1 because sample 0 would repeat the previous segment's end.
      for (int i = 1; i <= kSamplesPerSegment; ++i) {
        samples_.push_back(Cubic(controls[s * 3], controls[s * 3 + 1], controls[s * 3 + 2],
                                 controls[s * 3 + 3],
                                 static_cast<float>(i) / static_cast<float>(kSamplesPerSegment)));
      }
    }
  }
  distances_.resize(samples_.size());
  distances_[0] = 0.0f;
  for (std::size_t i = 1; i < samples_.size(); ++i)
    distances_[i] = distances_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
}

float PathComponent::Length() const { return distances_.empty() ? 0.0f : distances_.back(); }

Vector3 PathComponent::GetPointAtTime(float t, EndOfPathInstruction end) const {
  if (samples_.empty()) return Transform()->Position();
  if (samples_.size() == 1 || Length() <= 0.0f) return Transform()->TransformPoint(samples_[0]);
  switch (end) {
    case EndOfPathInstruction::Loop:
      // Whole numbers wrap to the start, so t = 1 gives 0; -0.25 gives 0.75.
      t = t - std::floor(t);
      break;
    case EndOfPathInstruction::Reverse:
      t = Mathf::PingPong(t, 1.0f);
      break;
    case EndOfPathInstruction::Stop:
      t = Mathf::Clamp01(t);
      break;
  }
  const float distance = t * Length();
  const auto it = std::lower_bound(distances_.begin(), distances_.end(), distance);
  // At least 1, since distance 0 finds sample 0, which has no predecessor.
  const std::size_t i = std::clamp<std::size_t>(static_cast<std::size_t>(it - distances_.begin()),
                                                1, samples_.size() - 1);
  const float span = distances_[i] - distances_[i - 1];
  // With distances 0, 2, 6, distance 3 gives i = 2 and f = 0.25. Coinciding samples have no span,
  // so the earlier one is used.
  const float f = span > 0.0f ? (distance - distances_[i - 1]) / span : 0.0f;
  return Transform()->TransformPoint(Vector3::Lerp(samples_[i - 1], samples_[i], f));
}

}  // namespace Platform
