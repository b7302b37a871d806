/*
 * Drives animator parameters on a timer, on request or each frame, and fires inspector events
 * after a delay. The randomizer prepares its weight sum in Start and then loops in a coroutine,
 * while the other components act when called or updated.
 */
#include "framework/engine/animation/AnimationParameterRandomizer.h"

#include <memory>
#include <numeric>

#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::Lib::Animation {

// The sum and the current value must be set before Run begins, since GetNewValue depends on both.
void AnimationParameterRandomizer::Start() {
  _animator = GetComponent<Platform::Animator>();
  if (_animator) _animator->SetInteger(_parameterName, _initialParameterValue);
  _currentValue = _initialParameterValue;
  _weightSum = std::accumulate(_weights.begin(), _weights.end(), 0.0f);
  StartCoroutine(Run());
}

Platform::Routine AnimationParameterRandomizer::Run() {
  while (IsActiveAndEnabled()) {
    co_await Platform::WaitSeconds{Platform::Random::Range(_periodFrom, _periodTo)};
    // The component may have been disabled during the wait, so it is checked again before the
    // parameter changes.
    if (!IsActiveAndEnabled()) co_return;
    _currentValue = GetNewValue();
    if (_animator) _animator->SetInteger(_parameterName, _currentValue);
  }
}

int AnimationParameterRandomizer::GetNewValue() const {
  const int count = static_cast<int>(_weights.size());
  if (count == 0) return _currentValue;
  const bool known = _currentValue >= 0 && _currentValue < count;
  const float current = known ? _weights[static_cast<std::size_t>(_currentValue)] : 0.0f;
  // The current weight is left out of the range because the loop skips that index. With weights 1,
  // 2, 3 and current value 1, r lies in 0 to 4; r = 2.5 passes index 0, becomes 1.5 and picks
  // index 2.
  float r = Platform::Random::Range(0.0f, _weightSum - current);
  for (int i = 0; i < count; ++i) {
    if (i == _currentValue) continue;
    const float weight = _weights[static_cast<std::size_t>(i)];
    if (r <= weight) return i;
    r -= weight;
  }
  return count - 1;
}

Platform::Ref<Platform::Animator> AnimatorSetBool::Animator() {
  if (!_animator) _animator = GetComponent<Platform::Animator>();
  return _animator;
}

void AnimatorSetBool::SetTrue() { Animator()->SetBool(_parameterName, true); }
void AnimatorSetBool::SetFalse() { Animator()->SetBool(_parameterName, false); }

Platform::Ref<Platform::Animator> AnimatorUpdateFloats::Animator() {
  if (!_animator) _animator = GetComponent<Platform::Animator>();
  return _animator;
}

void AnimatorUpdateFloats::Update() {
  const Platform::Ref<Platform::Animator> animator = Animator();
  if (!animator) return;
  for (const std::string& name : _parameters) animator->SetFloat(name, _value);
}

void DelayedEngineEvent::Invoke() { Invoke({}); }

void DelayedEngineEvent::Invoke(Base::Action<> callBack) {
  // The call owns a copy of the event: the record may be gone when it runs.
  auto event = std::make_shared<Platform::InspectorEvent<>>(EngineEvent);
  // Copies of the lambda share one event through the pointer. An empty callBack, as passed by the
  // plain Invoke, is skipped.
  Platform::Tweens::DelayedCall(Delay, [event, callBack = std::move(callBack)] {
    event->Invoke();
    if (callBack) callBack();
  });
}

void DelayedEngineEventBehaviour::InvokeDelayedEvents() {
  for (DelayedEngineEvent& record : _delayedEngineEvents) record.Invoke();
}

}  // namespace Velmoor::Lib::Animation
