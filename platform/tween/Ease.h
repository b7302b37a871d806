#pragma once
// Easing curves of the tweening library: Robert Penner's equations in the form the C# tweening
// library evaluates them (single precision, time and duration rather than a normalised time, Back
// overshoot and Elastic amplitude sharing one parameter). EaseEvaluate returns exactly 0 at the
// start and exactly 1 at the end for every curve, so a tween lands on its end value.

#include <functional>
#include <string_view>

namespace Platform {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// A custom curve: normalised time 0..1 to eased progress (usually 0..1).
using EaseFunction = std::function<float(float)>;

// Back's overshoot and Elastic's amplitude when none is given.
inline constexpr float kDefaultEaseOvershoot = 1.70158f;
// Elastic's period when none is given: 0 means 0.3 of the duration (0.45 for InOutElastic).
inline constexpr float kDefaultEasePeriod = 0.0f;

// Eased progress at `time` of `duration` seconds. `overshootOrAmplitude` shapes Back (overshoot)
// and Elastic (amplitude, at least 1); `period` shapes Elastic. A duration of 0 or less is at its
// end.
float EaseEvaluate(Ease ease, float time, float duration,
                   float overshootOrAmplitude = kDefaultEaseOvershoot,
                   float period = kDefaultEasePeriod);

std::string_view ToString(Ease ease);

}  // namespace Platform
