#pragma once
// A float curve through keyframes, evaluated with cubic Hermite segments: each segment uses the
// out-tangent of its first key and the in-tangent of its second (slopes, value per second). An
// infinite tangent on either side makes the segment constant (the value of its first key), as the
// engine's stepped keys do. Before the first key and after the last the curve holds the end
// values.

#include <vector>

namespace Base::Reflection {
class Registry;
}

namespace Platform {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept sorted by time.
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // Straight lines between (time, value) pairs: each key's tangents are its segments' slopes.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  // 0 for a curve without keys.
  float Evaluate(float time) const;

  // The index of the new key; a key at a time that already has one is not added (-1).
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& Keys() const noexcept { return keys_; }
  int Length() const noexcept { return static_cast<int>(keys_.size()); }
  // The time of the last key (0 without keys).
  float EndTime() const noexcept { return keys_.empty() ? 0.0f : keys_.back().time; }

  // Sets the tangents of every key to the slopes of its neighbouring segments (linear curve).
  void MakeLinear();
  // Makes every segment hold its first key's value.
  void MakeConstant();

  friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;

 private:
  // Documents list the keys in time order.
  friend void RegisterAnimationTypes(Base::Reflection::Registry& registry);

  std::vector<Keyframe> keys_;
};

}  // namespace Platform
