#pragma once
// Components that drive animator parameters or inspector events from outside the state machine:
// - AnimationParameterRandomizer: every _periodFrom … _periodTo seconds sets its integer
//   parameter to a new value, chosen among the others with the weights of _weights (one weight
//   per value, the initial one included).
// - AnimatorSetBool: SetTrue / SetFalse for inspector and animation events.
// - AnimatorUpdateFloats: every frame, each listed float parameter := _value.
// - DelayedEngineEventBehaviour: each record's inspector event after its delay, in real time;
//   the delayed calls are not kept (they run even after the object is gone).

#include <string>
#include <vector>

#include "base/Delegate.h"
#include "framework/engine/animation/AnimationKitTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"

namespace Platform {
class Animator;
}

namespace Velmoor::Lib::Animation {

class AnimationParameterRandomizer : public Platform::MonoBehaviour {
 public:
  AnimationParameterRandomizer() = default;

  // The next value: never the current one (unless float inaccuracy leaves only the last index).
  int GetNewValue() const;
  int CurrentValue() const noexcept { return _currentValue; }

 protected:
  void Start() override;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Routine Run();

  std::string _parameterName = "RandomizedIndex";
  int _initialParameterValue = 0;
  std::vector<float> _weights{1.0f, 0.0f};
  float _periodFrom = 5.0f;
  float _periodTo = 10.0f;
  Platform::Ref<Platform::Animator> _animator;
  int _currentValue = 0;
  float _weightSum = 0.0f;
};

class AnimatorSetBool : public Platform::MonoBehaviour {
 public:
  AnimatorSetBool() = default;

  Platform::Ref<Platform::Animator> Animator();
  void SetTrue();
  void SetFalse();

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  std::string _parameterName;
  Platform::Ref<Platform::Animator> _animator;
};

class AnimatorUpdateFloats : public Platform::MonoBehaviour {
 public:
  AnimatorUpdateFloats() = default;

  Platform::Ref<Platform::Animator> Animator();

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  float _value = 0.0f;
  std::vector<std::string> _parameters;
  Platform::Ref<Platform::Animator> _animator;
};

struct DelayedEngineEvent {
  float Delay = 0.0f;
  Platform::InspectorEvent<> EngineEvent;

  void Invoke();
  // callBack right after the event.
  void Invoke(Base::Action<> callBack);
};

class DelayedEngineEventBehaviour : public Platform::MonoBehaviour {
 public:
  DelayedEngineEventBehaviour() = default;
  void InvokeDelayedEvents();

 private:
  friend void Quarn::RegisterAnimationKitTypes(Base::Reflection::ModuleBuilder& m);
  std::vector<DelayedEngineEvent> _delayedEngineEvents;
};

}  // namespace Velmoor::Lib::Animation
