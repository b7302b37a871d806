/*
 * Judges a picked number against the target, starts the matching result animation, and moves
 * lesson objects. IsCompleted decides for both CheckResult and UpdateResult, so an override
 * changes the two together. A move consists of a coroutine and a tween that run independently:
 * Move fills the tween's place, the caller keeps the coroutine handle, and StopMove ends both.
 */
#include "classroom/activities/numbers/MathNumberActivity.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"

namespace Velmoor::App::Classroom {

using Platform::Coroutine;
using Platform::Ref;
using Platform::Routine;
using Platform::Tween;

namespace {

constexpr std::string_view kNumberParameter = "number";
constexpr std::string_view kMaxNumberParameter = "maxNumber";

// Set means given a routine and not cleared since, whether or not that routine still runs: a
// move stopped by UpdateResult must still count as one when the lesson's reset stops its tween.
bool IsSet(const Coroutine& routine) {
  const auto& run = routine.Run();
  using Run = std::remove_cvref_t<decltype(run)>;
  // owner_before compares ownership rather than the object pointed to, so a handle whose routine
  // has ended still differs from an empty one; a plain null test could not tell them apart.
  return run.owner_before(Run{}) || Run{}.owner_before(run);
}

}  // namespace

void MathNumberActivity::OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
                                const Ref<ClassroomActivityDescriptor>& config,
                                const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  GetProperties();
}

void MathNumberActivity::GetProperties() {
  const std::int32_t number = GetPropertyInt(std::string(kNumberParameter), 0);
  // A negative target would make "nothing picked" a right answer; tiles stop at 99.
  _currentNumber = std::clamp(number, MinTargetNumber, MaxTargetNumber);
  // A difference after the clamp means the parameter was out of range: 120 becomes 99 and -5
  // becomes 0, and the lesson goes on with that.
  if (_currentNumber != number) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The number {0} is outside {1}..{2}; {3} is used.", number,
                            MinTargetNumber, MaxTargetNumber, _currentNumber));
  }
  // Kept as read, with no clamp and no comparison with the target.
  _maxNumber = GetPropertyInt(std::string(kMaxNumberParameter), 0);
}

void MathNumberActivity::ResetState(ResultType result) {
  ClassroomActivityBase::ResetState(result);
}

void MathNumberActivity::ResetStateInternal() {
  ClassroomActivityBase::ResetStateInternal();
  // The lowest target is 0, so -1 can never match and a fresh lesson is not completed.
  _selectedNumber = -1;
}

bool MathNumberActivity::IsCompleted() { return _selectedNumber == _currentNumber; }

MathNumberActivity::ResultType MathNumberActivity::CheckResult() {
  return IsCompleted() ? ResultType::Completed : ResultType::Failed;
}

void MathNumberActivity::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty callback; onComplete travels only through Complete or Fail below.
  ClassroomActivityBase::UpdateResult({});
  // Must come before Complete or Fail, since they start the result animation as a coroutine that
  // this call would otherwise stop too. Move handles kept by a lesson are not cleared here.
  StopAllCoroutines();
  if (IsCompleted()) {
    Complete(std::move(onComplete));
  } else {
    OnFailResultBegan();
    Fail(std::move(onComplete));
  }
}

void MathNumberActivity::Complete(Base::Action<> onComplete) {
  Result().Result = ResultType::Completed;
  StartCoroutine(AfterCompletedCoroutine(_mossel, std::move(onComplete)));
}

void MathNumberActivity::Fail(Base::Action<> onComplete) {
  Result().Result = ResultType::Failed;
  StartCoroutine(AfterFailedCoroutineWithReset(_mossel, [onComplete = std::move(onComplete)] {
    // An empty callback is accepted: the wrapper handed to the animation can always be called.
    if (onComplete) onComplete();
  }));
}

Routine MathNumberActivity::Move(Ref<Platform::Transform> objectTransform, std::int32_t index,
                                 std::span<Tween> moveTweens, Platform::Vector3 endPosition,
                                 bool localMove, Ref<Quarn::Sound::Sound> putSound, float duration,
                                 Base::Action<> onComplete) {
  Tween tween = (localMove ? Platform::Tweens::LocalMove(objectTransform, endPosition, duration)
                           : Platform::Tweens::Move(objectTransform, endPosition, duration))
                    .SetEase(Platform::Ease::InOutCubic);
  // Runs before the first co_await, which is why the span need not live longer. A bad index only
  // loses the handle: the object still moves, but StopMove cannot reach its tween.
  if (index >= 0 && static_cast<std::size_t>(index) < moveTweens.size()) {
    moveTweens[static_cast<std::size_t>(index)] = tween;
  } else {
    // The lesson loses its handle on the tween, not the move.
    Quarn::LogUtil::LogError(
        *this, Base::Format("No move tween place {0} of {1}.", index, moveTweens.size()));
  }
  // The wait follows the clock, not the tween. Killing only the tween would still let the sound
  // and onComplete happen, so the coroutine has to be stopped as well.
  co_await Platform::WaitSeconds{duration};
  co_await Platform::EndOfFrame{};
  if (putSound)
    Quarn::Sound::SoundUtil::PlayInstance(putSound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  if (onComplete) onComplete();
}

bool MathNumberActivity::StopMove(std::int32_t index, std::span<Coroutine> moveCoroutines,
                                  std::span<Tween> moveTweens, bool checkCoroutine) {
  // An empty span means the caller keeps no such array and is accepted silently; a bad index into
  // a filled span is logged. The return type follows the span, so one lambda serves both
  // coroutines and tweens.
  const auto entry = [this, index](auto span) -> decltype(span.data()) {
    if (span.empty()) return nullptr;
    if (index < 0 || static_cast<std::size_t>(index) >= span.size()) {
      Quarn::LogUtil::LogError(*this,
                               Base::Format("No move place {0} of {1}.", index, span.size()));
      return nullptr;
    }
    return &span[static_cast<std::size_t>(index)];
  };
  // Empty locals fill in for absent entries. Without a coroutine array, checkCoroutine true
  // therefore returns false and leaves the tween running, while false kills the tween.
  Coroutine noRoutine;
  Tween noTween;
  Coroutine* routine = entry(moveCoroutines);
  Tween* tween = entry(moveTweens);
  return StopMove(routine != nullptr ? *routine : noRoutine, tween != nullptr ? *tween : noTween,
                  checkCoroutine);
}

bool MathNumberActivity::StopMove(Coroutine& moveRoutine, Tween& moveTween, bool checkCoroutine) {
  if (IsSet(moveRoutine)) {
    StopCoroutine(moveRoutine);
    // Clearing the handle makes a second call with checkCoroutine return false, so one move is
    // reported as stopped only once.
    moveRoutine = {};
  } else if (checkCoroutine) {
    return false;
  }
  // The object stays wherever the tween had brought it; putting it in its final place is up to the
  // caller.
  Quarn::Engine::TweenUtil::KillAndClear(moveTween, false);
  return true;
}

void MathNumberActivity::RestoreLayers(Velmoor::Lib::Util::BaseDraggableObject& draggableObject) {
  draggableObject.RestoreLayers();
  draggableObject.RestoreSortingLayers();
}

}  // namespace Velmoor::App::Classroom
