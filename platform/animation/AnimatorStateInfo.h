#pragma once
// What an animator reports about a state of a layer, and about a layer's transition.

#include <string_view>

namespace Platform {

class AnimatorStateInfo {
 public:
  AnimatorStateInfo() = default;

  // The state's name ("Idle") or its full path ("Base Layer.Idle").
  bool IsName(std::string_view name) const;
  bool IsTag(std::string_view tag) const;

  // 0 at the start, 1 at the end of one pass; it keeps counting while a looping state repeats
  // (1.5 is halfway through the second pass) and while a finished state stays.
  float NormalizedTime() const noexcept { return normalizedTime_; }
  // Seconds of one pass at speed 1 (1 for a state without a clip).
  float Length() const noexcept { return length_; }
  float Speed() const noexcept { return speed_; }
  float SpeedMultiplier() const noexcept { return speedMultiplier_; }
  bool Loop() const noexcept { return loop_; }
  int FullPathHash() const noexcept { return fullPathHash_; }
  int ShortNameHash() const noexcept { return shortNameHash_; }
  int TagHash() const noexcept { return tagHash_; }

 private:
  friend class Animator;
  float normalizedTime_ = 0.0f;
  float length_ = 0.0f;
  float speed_ = 1.0f;
  float speedMultiplier_ = 1.0f;
  bool loop_ = false;
  int fullPathHash_ = 0;
  int shortNameHash_ = 0;
  int tagHash_ = 0;
};

class AnimatorTransitionInfo {
 public:
  AnimatorTransitionInfo() = default;

  // 0..1 through the transition.
  float NormalizedTime() const noexcept { return normalizedTime_; }
  // In seconds when HasFixedDuration(), else in the source state's normalised time.
  float Duration() const noexcept { return duration_; }
  bool HasFixedDuration() const noexcept { return fixedDuration_; }
  bool AnyState() const noexcept { return anyState_; }

 private:
  friend class Animator;
  float normalizedTime_ = 0.0f;
  float duration_ = 0.0f;
  bool fixedDuration_ = false;
  bool anyState_ = false;
};

}  // namespace Platform
