/*
 * Keeps a list of keys sorted by time and blends between two neighbouring keys to get a value.
 * Evaluate relies on that order for its binary search, so the constructor sorts and AddKey inserts
 * in place. MakeLinear and MakeConstant rewrite tangents only.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Errors.h"

namespace Platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys at equal times keep their given order: past (1, 0), (1, 5) the curve goes on
  // from 5.
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  // Equal times would divide by zero below; the end value is dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  return AnimationCurve(
      {Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN fails both range checks below, and the search would then return end().
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the segment is [next - 1, next].
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  // An infinite tangent would turn the sum into infinity or NaN.
  if (span <= 0.0f || std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  // Tangents are per second, so they are scaled by span. Linear(0, 0, 2, 10) at 0.5: t = 0.25, and
  // 1.40625 + 1.5625 - 0.46875 = 2.5.
  const float t = (time - a.time) / span;
  const float t2 = t * t;
  const float t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  // Times are compared exactly. Neighbours' tangents are not adjusted to a new key.
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= Length())
    throw Base::ArgumentOutOfRangeException("index", "There is no key at this index.");
  keys_.erase(keys_.begin() + index);
}

// The first key's in-tangent and the last key's out-tangent stay as they were, since no segment
// uses them.
void AnimationCurve::MakeLinear() {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (i > 0) {
      const Keyframe& p = keys_[i - 1];
      const float span = keys_[i].time - p.time;
      keys_[i].inTangent = span > 0 ? (keys_[i].value - p.value) / span : 0.0f;
    }
    if (i + 1 < keys_.size()) {
      const Keyframe& n = keys_[i + 1];
      const float span = n.time - keys_[i].time;
      keys_[i].outTangent = span > 0 ? (n.value - keys_[i].value) / span : 0.0f;
    }
  }
}

void AnimationCurve::MakeConstant() {
  for (Keyframe& k : keys_) {
    k.inTangent = std::numeric_limits<float>::infinity();
    k.outTangent = std::numeric_limits<float>::infinity();
  }
}

}  // namespace Platform
