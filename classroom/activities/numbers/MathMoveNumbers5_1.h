#pragma once
// MathMoveNumbers5_1: two ladders, five to one. Two ladders meet at a top box (_box6). The child
// builds the left ladder upwards ("number", "number" + 1, ... from its lowest step) and the right
// one downwards (5, 4, 3, 2, 1 from the top box), dragging numbered boxes from two shelves; a box
// from a shelf flies to the lowest free step of its own ladder, a box taken off a step flies
// home. Both shelves show the same numbers in the same random order. On accept the mascot's
// controller walks the whole path by itself; the lesson follows it state by state and sets
// "FailIndex" (0 to 4 left, 5 to 9 right, -1 none) where the walk must break off.
//
// Mistakes: the first says "place the numbers in order"; the second (screen locked) counts the
// left steps' crystals and waits for each right box, then compares each right step with the one
// above it ("one less"), waits for each right box and rewinds. The level data is expected to give
// "number" 1: the right ladder's check is fixed to 5 down to 1. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "classroom/activities/numbers/MathMoveNumbersBaseActivity.h"
#include "platform/engine/Routine.h"

namespace Platform {
class Transform;
}  // namespace Platform

namespace Velmoor::App::Classroom {

class MathMoveNumbers5_1 : public MathMoveNumbersBaseActivity {
 public:
  static constexpr float BoxHomeDuration = 0.4f;
  static constexpr float CollisionDistance = 1.0f;
  // Draws of a shelf slot before the first free one is taken.
  static constexpr int SlotDrawTries = 100;

  MathMoveNumbers5_1();

  // ---- the level runner's calls --------------------------------------------------------------
  ResultType CheckResult() override;
  using MathMoveNumbersBaseActivity::ResetState;
  // The base's restart, then the mascot's "Reset" (back to "Idle_Start").
  void ResetState(ResultType result) override;
  void UpdateResult(Base::Action<> onComplete) override;
  std::string InteractionState() const override { return "Idle_Start"; }
  Platform::Routine TutorialCoroutine() override;
  bool StopTutorialCoroutine() override;

  // "number": the value the left ladder's lowest step expects.
  std::int32_t StartNumber() const noexcept { return _correctAnswer; }
  // What step `index` of each ladder expects.
  std::int32_t ExpectedLeft(std::int32_t index) const { return StartNumber() + index; }
  static std::int32_t ExpectedRight(std::int32_t index) { return 5 - index; }

  // ---- the result animations (UpdateResult starts them; tests may too) -----------------------
  Platform::Routine AfterCompletedCoroutineJumpSuccess(Base::Action<> onComplete);
  Platform::Routine AfterCompletedCoroutineJumpFail(Base::Action<> onComplete);

  // ---- what the scene holds (for the level and its tests) ------------------------------------
  const ChoiceSet& ChoiceLeft() const noexcept { return _choiceSetLeft; }
  ChoiceSet& ChoiceLeft() noexcept { return _choiceSetLeft; }
  const ChoiceSet& ChoiceRight() const noexcept { return _choiceSetRight; }
  ChoiceSet& ChoiceRight() noexcept { return _choiceSetRight; }

  // ---- the view template's fields ---------------------------------------------------------
  // The boxes of each ladder, as many as its steps (both shelves the same count); each has a
  // draggable, and a rich-text label and a mesh renderer among its children.
  std::vector<Platform::Ref<Draggable>> _dragBoxesLeft;
  std::vector<Platform::Ref<Draggable>> _dragBoxesRight;
  // The steps of each ladder in ladder order (left from the bottom up, right from the top box
  // down); each has a child "Crystals" whose children are its crystals, each crystal with a
  // child "Outline". A step without "Crystals" shows no crystals.
  std::vector<Platform::Ref<Platform::Transform>> _dropPointsLeft;
  std::vector<Platform::Ref<Platform::Transform>> _dropPointsRight;
  // Start and end of the demonstration hand (absent: the lesson's own position).
  Platform::Ref<Platform::Transform> _dragHandStart;
  Platform::Ref<Platform::Transform> _dragHandTarget;
  // Phrase ids; the two templates take one argument.
  std::string _letsPlaceNumbersInOrderAudioName;
  std::string _lookAtNumbersOrderAudioName;
  std::string _firstLetsBuildLadderToUpAudioName;
  std::string _nowLetsCompareAudioNameTemplate;
  std::string _oneLessAudioNameTemplate;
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
  void InitializeLadder(ChoiceSet& set, const std::vector<Platform::Ref<Draggable>>& boxes,
                        const std::vector<Platform::Ref<Platform::Transform>>& points, bool left);
  void DealLadder(ChoiceSet& set, const std::vector<Platform::Ref<Draggable>>& boxes,
                  std::vector<std::int32_t>& usedSlots);
  void OnBoxPut(bool left, std::int32_t index);
  bool BothLaddersFull() const;
  Platform::Routine ShowCrystals(std::vector<Platform::Ref<Platform::Transform>> steps);
  Platform::Routine HideCrystals(std::vector<Platform::Ref<Platform::Transform>> steps);
  Platform::Routine RewindDemonstration();

  ChoiceSet _choiceSetLeft;
  ChoiceSet _choiceSetRight;
};

}  // namespace Velmoor::App::Classroom
