/*
 * Keeps an endless coroutine showing the target in changing forms and ties it to the lesson: a
 * reset replaces the running cycle, and either outcome stops it before the base class takes over.
 * The current form is kept in _type, outside the coroutine, so it survives these restarts.
 */
#include "classroom/activities/summative/MathSummativeChoosePlateWithPatternsActivity.h"

#include <algorithm>
#include <utility>

#include "classroom/activities/summative/AnimatedMixedNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "platform/engine/GameObject.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

MixedNumber::Type MathSummativeChoosePlateWithPatternsActivity::NextType(MixedNumber::Type type) {
  switch (type) {
    case MixedNumber::Type::TenFrame:
      return MixedNumber::Type::Hands;
    case MixedNumber::Type::Hands:
      return MixedNumber::Type::Dice;
    default:
      return MixedNumber::Type::TenFrame;
  }
}

bool MathSummativeChoosePlateWithPatternsActivity::IsPatternCycleRunning() const {
  return _patternCoroutine && _patternCoroutine.IsRunning();
}

void MathSummativeChoosePlateWithPatternsActivity::ResetStateInternal() {
  MathSummativeBlock1Activity::ResetStateInternal();
  if (_pattern) {
    _pattern->GameObject()->SetActive(true);
  } else {
    Quarn::LogUtil::LogError(*this, "The patterns lesson has no pattern; none is shown.");
  }
  // The old cycle has to end first; two running together would both advance _type and show and
  // hide the same widget.
  StopPatternCycle();
  _patternCoroutine = StartCoroutine(PatternCoroutine());
  if (_joy) _joy->SetActive(false);
  if (_sad) _sad->SetActive(false);
}

void MathSummativeChoosePlateWithPatternsActivity::StopPatternCycle() {
  if (_patternCoroutine) StopCoroutine(_patternCoroutine);
  _patternCoroutine = {};
}

Routine MathSummativeChoosePlateWithPatternsActivity::PatternCoroutine() {
  while (true) {
    // Advanced before the form is shown, so during the waits _type names the form last on screen,
    // not the coming one.
    _type = NextType(_type);
    if (_pattern) {
      _pattern->SetInfo(_type, _currentNumber);
      _pattern->Show();
    }
    co_await Platform::WaitSeconds{std::max(_showTime, 0.0f)};
    if (_pattern) _pattern->Hide();
    co_await Platform::WaitSeconds{std::max(_hideTime, 0.0f)};
  }
}

void MathSummativeChoosePlateWithPatternsActivity::ShowOutcome(
    const Ref<Platform::GameObject>& picture) {
  // Hides the whole object, whatever phase the cycle is in; ResetStateInternal activates it again
  // before the next cycle.
  if (_pattern) _pattern->GameObject()->SetActive(false);
  StopPatternCycle();
  if (picture) picture->SetActive(true);
}

void MathSummativeChoosePlateWithPatternsActivity::Complete(Base::Action<> onComplete) {
  ShowOutcome(_joy);
  MathSummativeBlock1Activity::Complete(std::move(onComplete));
}

void MathSummativeChoosePlateWithPatternsActivity::Fail(Base::Action<> onComplete) {
  ShowOutcome(_sad);
  MathSummativeBlock1Activity::Fail(std::move(onComplete));
}

}  // namespace Velmoor::App::Classroom
