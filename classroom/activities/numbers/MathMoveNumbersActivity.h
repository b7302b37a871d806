#pragma once
// MathMoveNumbersActivity: the stairs number ordering. Number boxes wait on a shelf beside a
// staircase whose steps carry 1, 2, 3 ... from the bottom up. A box released after being taken
// from the shelf flies to the lowest free step (so the order of the releases decides which box
// stands where); a box taken off a step flies home. On accept the mascot climbs box by box; on
// the first wrong (or empty) step it jumps on and falls down the stairs (or in place, when the
// step has no FinishFallPoint). Right: it goes on over the top box and the example boxes, and
// says the success phrase itself.
//
// Every reset deals the step values to the boxes at random; parameter "startDroppedNumbers" (n)
// puts the boxes with the n lowest numbers on their own steps at once. Mistakes: the first says
// "place the numbers in order"; the second (screen locked) shows the steps' numbers (or the
// number path), counts each step's crystals from the bottom, waits for the right box on each
// step (locking it then) and rewinds. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/numbers/MathMoveNumbersBaseActivity.h"
#include "platform/engine/Routine.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Animator;
class Component;
class RichTextLabel;
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathMoveNumbersDropPoint;

class MathMoveNumbersActivity : public MathMoveNumbersBaseActivity {
 public:
  static constexpr float BoxHomeDuration = 0.4f;
  static constexpr float CollisionDistance = 1.1f;

  MathMoveNumbersActivity();

  // ---- the level runner's calls --------------------------------------------------------------
  ResultType CheckResult() override;
  void UpdateResult(Base::Action<> onComplete) override;
  // The success phrase is said inside the success climb.
  void PlayResultPhrase(ResultType) override {}
  std::string InteractionState() const override { return "Idle"; }
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // `Value` of step `index` (-1 for no such step).
  std::int32_t GetNumberByPointIndex(std::int32_t index) const;
  // Shows the object's child "HelpNumber", pings it and says the number (queued).
  void PingHelpNumber(const Platform::Ref<Platform::Component>& object, std::int32_t number);

  // ---- the climbs (UpdateResult starts them; tests may too) ----------------------------------
  Platform::Routine AfterCompletedCoroutineJumpSuccess(Platform::Ref<Platform::Animator> mascot,
                                                       Base::Action<> onComplete);
  Platform::Routine AfterCompletedCoroutineJumpFail(Base::Action<> onComplete);
  // One jump of the mascot to `position`; `jumpEndCallback` (may be empty) runs at the landing.
  Platform::Routine JumpMossel(Platform::Vector3 position, Base::Action<> jumpEndCallback);
  // A fall in place.
  Platform::Routine FallMossel();
  // A fall from step `index` down the stairs to `finishPosition`: one hop down, then two steps
  // a jump, the last jump to the finish.
  Platform::Routine FallStepsMossel(std::int32_t index, Platform::Vector3 finishPosition);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& Choice() const noexcept { return _choiceSet; }
  ChoiceSet& Choice() noexcept { return _choiceSet; }
  std::int32_t StartDroppedNumbers() const noexcept { return _startDroppedNumbers; }
  const Platform::Vector3& StartPoint() const noexcept { return _startPoint; }

  // ---- the view template's fields ---------------------------------------------------------
  // The boxes, as many as steps; each has a draggable, and a rich-text label and a sprite
  // renderer among its children.
  std::vector<Platform::Ref<Draggable>> _dragBoxes;
  // The steps from the bottom up; their values rise by one per step.
  std::vector<Platform::Ref<MathMoveNumbersDropPoint>> _dropPoints;
  // Labels of the example boxes (may be empty); label j stands for the number j + 1; each
  // label's parent has children "StandPoint" and "HelpNumber".
  std::vector<Platform::Ref<Platform::RichTextLabel>> _exampleBoxes;
  // Start and end of the demonstration hand (absent: the lesson's own position).
  Platform::Ref<Platform::Transform> _dragHandStart;
  Platform::Ref<Platform::Transform> _dragHandTarget;
  // The mascot's last jump on success (may be absent: no last jump).
  Platform::Ref<Platform::Transform> _finishWinPoint;
  // Phrase ids.
  std::string _letsPlaceNumbersInOrderAudioName;
  std::string _lookAtNumbersOrderAudioName;
  std::string _letsFindStepWithSameNumberAudioName;
  std::string _andOneMoreAudioName;

 protected:
  void Awake() override;
  void OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
              const Platform::Ref<ClassroomActivityDescriptor>& config,
              const ClassroomActivityData& data) override;
  Platform::Routine OnFirstFail() override;
  Platform::Routine OnSecondFail() override;
  bool IsTutorialWaitExplanation() const override { return false; }
  void ResetStateInternal() override;

 private:
  void OnBoxLift(std::int32_t index);
  void OnBoxPut(std::int32_t index);
  void OnBoxReturn(std::int32_t index);
  Platform::Vector3 StandPosition(std::int32_t step) const;
  Platform::Routine CountCrystals(std::int32_t step, std::int32_t number);
  Platform::Routine RewindDemonstration();
  Platform::Routine Explanation();
  void SetExampleMaterial(std::int32_t index, bool highlighted);

  ChoiceSet _choiceSet;
  // "startDroppedNumbers", read at each showing.
  std::int32_t _startDroppedNumbers = 0;
  Platform::Tween _mosselJumpTween;
  // The mascot's world position when the lesson was created.
  Platform::Vector3 _startPoint;
  // The tutorial's explanation ran once.
  bool _explanationRun = false;
};

}  // namespace Velmoor::App::Classroom
