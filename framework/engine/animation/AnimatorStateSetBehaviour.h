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

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Quarn {
void RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Lib::Animation {

template <class T>
class AnimatorStateSetBehaviour : public Platform::StateMachineBehaviour {
 public:
  float NormalizedTime = 0.0f;

  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                    int) override {
    _fired = false;
    Test(animator, 0.0f);
  }
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info,
                     int) override {
    if (info.NormalizedTime() < 1.0f) Test(animator, info.NormalizedTime());
  }
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override {
    Test(animator, 1.0f);
  }

 protected:
  AnimatorStateSetBehaviour() = default;
  virtual void Set(Platform::Animator& animator) = 0;

  std::string _parameterName;
  T _value{};

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  void Test(Platform::Animator& animator, float t) {
    const float local = t >= 1.0f ? t - std::floor(t) : t;
    if (NormalizedTime <= local) {
      if (_fired) return;
      Set(animator);
      _fired = true;
    } else {
      _fired = false;
    }
  }
  bool _fired = false;
};

class AnimatorStateSetBoolBehaviour : public AnimatorStateSetBehaviour<bool> {
 public:
  AnimatorStateSetBoolBehaviour() = default;

 protected:
  void Set(Platform::Animator& animator) override { animator.SetBool(_parameterName, _value); }
};

class AnimatorStateSetFloatBehaviour : public AnimatorStateSetBehaviour<float> {
 public:
  AnimatorStateSetFloatBehaviour() = default;

 protected:
  void Set(Platform::Animator& animator) override { animator.SetFloat(_parameterName, _value); }
};

class AnimatorStateSetIntBehaviour : public AnimatorStateSetBehaviour<int> {
 public:
  AnimatorStateSetIntBehaviour() = default;

 protected:
  void Set(Platform::Animator& animator) override { animator.SetInteger(_parameterName, _value); }
};

// _value true sets the trigger, false resets it.
class AnimatorStateSetTriggerBehaviour : public AnimatorStateSetBehaviour<bool> {
 public:
  AnimatorStateSetTriggerBehaviour() = default;

 protected:
  void Set(Platform::Animator& animator) override {
    if (_value) {
      animator.SetTrigger(_parameterName);
    } else {
      animator.ResetTrigger(_parameterName);
    }
  }
};

class AnimatorStateFloatTweenBehaviour : public Platform::StateMachineBehaviour {
 public:
  AnimatorStateFloatTweenBehaviour() = default;

  float BeginReactTime = 0.0f;
  float EndReactTime = 1.0f;

  void OnStateEnter(Platform::Animator& animator, const Platform::AnimatorStateInfo&,
                    int) override {
    Test(animator, 0.0f);
  }
  void OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo& info,
                     int) override {
    if (info.NormalizedTime() < 1.0f) Test(animator, info.NormalizedTime());
  }
  void OnStateExit(Platform::Animator& animator, const Platform::AnimatorStateInfo&, int) override {
    Test(animator, 1.0f);
  }

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  void Test(Platform::Animator& animator, float t) {
    if (t < BeginReactTime || t > EndReactTime) return;
    animator.SetFloat(_parameterName,
                      _addValue + (t - BeginReactTime) * _factor / (EndReactTime - BeginReactTime));
  }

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
