#pragma once
// MathNumberActivity: the answer model most number lessons share. The lesson has a target number
// ("number") and a largest number ("maxNumber"); the child picks a number, which the lesson
// writes to _selectedNumber, and the answer is right when the pick is the target.
//
// Life of one showing: Show → OnShow reads the parameters (GetProperties) → every reset clears
// the pick (-1) → CheckResult is polled (no side effects: Completed while the pick is right, else
// Failed) → on accept UpdateResult stops every routine of the activity object, then Complete
// (result Completed, success animation) or, after counting the mistake, Fail (failure animation);
// the level runner's callback follows the animation.
//
// Move and StopMove are the moving-object services of the derived lessons: one routine handle
// and one tween per moving object, kept by the lesson.

#include <cstdint>
#include <span>

#include "classroom/activities/base/ClassroomActivityBase.h"

namespace Quarn::Sound {
class Sound;
}

namespace Velmoor::Lib::Util {
class BaseDraggableObject;
}

namespace Velmoor::App::Classroom {

class MathNumberActivity : public ClassroomActivityBase {
 public:
  // A target outside these bounds is a content fault: it is logged and clamped.
  static constexpr std::int32_t MinTargetNumber = 0;
  static constexpr std::int32_t MaxTargetNumber = 99;

  MathNumberActivity() = default;

  void ResetState(ResultType result) override;
  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;

  virtual void GetProperties();
  virtual bool IsCompleted();
  virtual void Complete(Base::Action<> onComplete);
  virtual void Fail(Base::Action<> onComplete);

  // Moves the object to endPosition over duration seconds (in-out cubic; local coordinates when
  // localMove), storing the tween in moveTweens[index]; at the end of the frame in which the
  // duration has passed it plays putSound (when set) and calls onComplete. The tween is stored
  // when the routine starts, so moveTweens must outlive only that start.
  virtual Platform::Routine Move(Platform::Ref<Platform::Transform> objectTransform,
                                 std::int32_t index, std::span<Platform::Tween> moveTweens,
                                 Platform::Vector3 endPosition, bool localMove,
                                 Platform::Ref<Quarn::Sound::Sound> putSound, float duration,
                                 Base::Action<> onComplete);
  // StopMove below on the entries at index; no array (or no such entry) is an empty entry.
  virtual bool StopMove(std::int32_t index, std::span<Platform::Coroutine> moveCoroutines,
                        std::span<Platform::Tween> moveTweens, bool checkCoroutine);
  // A set routine is stopped and cleared. Without one and with checkCoroutine: false, and the
  // tween is left alone. Otherwise the tween is killed without completing, cleared, and true.
  // A handle stays set after its routine ended (or was stopped) until it is cleared.
  virtual bool StopMove(Platform::Coroutine& moveRoutine, Platform::Tween& moveTween,
                        bool checkCoroutine);

  // Puts a dragged object back on the render and sorting layers it had before the drag.
  static void RestoreLayers(Velmoor::Lib::Util::BaseDraggableObject& draggableObject);

  std::int32_t MaxNumber() const noexcept { return _maxNumber; }
  std::int32_t CurrentNumber() const noexcept { return _currentNumber; }
  std::int32_t SelectedNumber() const noexcept { return _selectedNumber; }

 protected:
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  void ResetStateInternal() override;

  // Until OnShow reads the parameters.
  std::int32_t _maxNumber = 3;
  std::int32_t _currentNumber = 2;
  // -1: nothing picked.
  std::int32_t _selectedNumber = -1;
};

}  // namespace Velmoor::App::Classroom
