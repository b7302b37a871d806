#pragma once
// Animator state behaviours that set a parameter at a point of their state:
// AnimatorStateSet{Bool,Float,Int,Trigger}Behaviour set _parameterName to _value once the
// state's normalised time (the fraction of the current pass) reaches NormalizedTime, once per
// pass that reaches it; leaving the state only re-arms (it tests at 1, taken as 0).
// AnimatorStateFloatTweenBehaviour ramps a float parameter from _addValue to _addValue + _factor
// across [BeginReactTime, EndReactTime] of the pass (an exit inside the window sets the end).
// AnimatorStateExitSetLayerWeightBehaviour has no effect.

#include <cmath>
#include <string>

#include "framework/engine/animation/AnimationKitTypes.h"
#include "framework/engine/animation/TimedStateBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Velmoor::Lib::Animation {

namespace detail {
inline void SetBool(Platform::Animator& a, const std::string& name, const bool& value) {
  a.SetBool(name, value);
}
inline void SetFloat(Platform::Animator& a, const std::string& name, const float& value) {
  a.SetFloat(name, value);
}
inline void SetInt(Platform::Animator& a, const std::string& name, const int& value) {
  a.SetInteger(name, value);
}
// True sets the trigger, false resets it.
inline void SetTrigger(Platform::Animator& a, const std::string& name, const bool& value) {
  if (value) {
    a.SetTrigger(name);
  } else {
    a.ResetTrigger(name);
  }
}
}  // namespace detail

template <class T, void (*Apply)(Platform::Animator&, const std::string&, const T&)>
class AnimatorStateSetBehaviour : public TimedStateBehaviour {
 public:
  AnimatorStateSetBehaviour() : TimedStateBehaviour(false) {}

  float NormalizedTime = 0.0f;

 protected:
  void Entered() override { _fired = false; }
  void Test(Platform::Animator& animator, float t, const Platform::AnimatorStateInfo&) override {
    const float local = t >= 1.0f ? t - std::floor(t) : t;
    if (NormalizedTime <= local) {
      if (_fired) return;
      Apply(animator, _parameterName, _value);
      _fired = true;
    } else {
      _fired = false;
    }
  }

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  std::string _parameterName;
  T _value{};
  bool _fired = false;
};

using AnimatorStateSetBoolBehaviour = AnimatorStateSetBehaviour<bool, &detail::SetBool>;
using AnimatorStateSetFloatBehaviour = AnimatorStateSetBehaviour<float, &detail::SetFloat>;
using AnimatorStateSetIntBehaviour = AnimatorStateSetBehaviour<int, &detail::SetInt>;
using AnimatorStateSetTriggerBehaviour = AnimatorStateSetBehaviour<bool, &detail::SetTrigger>;

class AnimatorStateFloatTweenBehaviour : public TimedStateBehaviour {
 public:
  AnimatorStateFloatTweenBehaviour() : TimedStateBehaviour(false) {}

  float BeginReactTime = 0.0f;
  float EndReactTime = 1.0f;

 protected:
  void Test(Platform::Animator& animator, float t, const Platform::AnimatorStateInfo&) override {
    if (t < BeginReactTime || t > EndReactTime) return;
    animator.SetFloat(_parameterName,
                      _addValue + (t - BeginReactTime) * _factor / (EndReactTime - BeginReactTime));
  }

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  std::string _parameterName;
  float _factor = 1.0f;
  float _addValue = 0.0f;
};

class AnimatorStateExitSetLayerWeightBehaviour : public Platform::StateMachineBehaviour {
 public:
  AnimatorStateExitSetLayerWeightBehaviour() = default;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  std::string _parameterName;
  int _value = 0;
};

}  // namespace Velmoor::Lib::Animation
