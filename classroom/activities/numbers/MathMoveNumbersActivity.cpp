/*
 * Runs a staircase exercise in which the child drags numbered boxes onto steps and a mascot then
 * climbs the result. Awake binds boxes and steps to the shared _choiceSet, and ResetStateInternal
 * deals the step values at random among the boxes and may place the lowest ones in advance.
 * UpdateResult compares steps with boxes and starts one of two climbs: the full path with a win,
 * or a walk that breaks off at the first wrong step. The second mistake leads to a guided round
 * that waits for the right box step by step and then rewinds through ResetState. The climbs and
 * the reset share _mosselJumpTween, so a new jump or a reset kills the flight before it.
 */
#include "classroom/activities/numbers/MathMoveNumbersActivity.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/activities/numbers/MathMoveNumbersDropPoint.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kStairsStartDroppedParameter = "startDroppedNumbers";
constexpr const char* kStairsStandPoint = "StandPoint";
constexpr const char* kStairsHelpNumber = "HelpNumber";

// A negative index would wrap to a huge value here, so callers that may hold -1 test for it before
// converting.
std::size_t StairsIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// Gives null for a missing parent as well as for a missing child. StairsShow ignores null, so the
// two can be chained without checks.
Ref<Platform::GameObject> StairsChild(const Ref<Platform::Component>& parent, const char* name) {
  if (!parent) return nullptr;
  const Ref<Platform::Transform> child = parent->Transform()->Find(name);
  return child ? child->GameObject() : nullptr;
}

// The example boxes are known by their labels; the box itself, which holds "StandPoint" and
// "HelpNumber", is the label's parent.
Ref<Platform::Component> StairsLabelParent(const Ref<Platform::RichTextLabel>& label) {
  const Ref<Platform::Component> component = label.As<Platform::Component>();
  return component ? Ref<Platform::Component>(component->Transform()->Parent()) : nullptr;
}

void StairsShow(const Ref<Platform::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Prefers a rich-text label among the box's children and falls back to the general WriteValue for
// boxes that have none.
void StairsWriteLabel(const Ref<MathChooseVariantActivity::Draggable>& box, std::int32_t value) {
  if (!box) return;
  if (const auto label = box->GetComponentInChildren<Platform::RichTextLabel>(true)) {
    label->SetText(std::to_string(value));
    return;
  }
  MathChooseVariantActivity::WriteValue(box, value);
}

// Ends when the tween completes and also when it is no longer active, so a jump killed by a reset
// does not leave a climb waiting for its end.
Routine StairsWaitTween(Tween tween) {
  Platform::WaitWhile flying{[tween] { return tween.IsActive() && !tween.IsComplete(); }};
  co_await std::move(flying);
}

}  // namespace

MathMoveNumbersActivity::MathMoveNumbersActivity()
    : _letsPlaceNumbersInOrderAudioName("Classroom_Math_Block1_Move_Numbers_1_6_Mis1"),
      _lookAtNumbersOrderAudioName("Classroom_Math_Block1_Move_Numbers_1_6_Mis2"),
      _letsFindStepWithSameNumberAudioName("Classroom_Math_Block1_Move_Numbers_1_6_Mis2_2"),
      _andOneMoreAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2") {}

// ---- creation and reset
// ---------------------------------------------------------------------------

void MathMoveNumbersActivity::Awake() {
  // The mascot's scene position is stored here, before it has jumped, because ResetStateInternal
  // puts it back on that point.
  MathMoveNumbersBaseActivity::Awake();
  if (_mossel) {
    _startPoint = _mossel->Transform()->Position();
  } else {
    Quarn::LogUtil::LogError(*this, "The stairs have no mascot; the climbs are left out.");
  }
  std::vector<Ref<Platform::Transform>> points;
  for (std::size_t k = 0; k < _dropPoints.size(); ++k) {
    const Ref<MathMoveNumbersDropPoint>& step = _dropPoints[k];
    if (!step) Quarn::LogUtil::LogError(*this, Base::Format("Step {0} is missing.", k));
    // A missing step still adds a null entry, so that index k means the same step in the drop
    // points and in _dropPoints.
    points.push_back(step ? step->Transform() : nullptr);
    // The rise by one matters beyond the look of the stairs: ResetStateInternal finds the step of
    // a value as value minus lowest value. With steps 3, 4, 5 the value 5 belongs to index 2. A
    // break in the row is logged and the setup goes on.
    if (step && k > 0 && _dropPoints[k - 1] && step->Value() != _dropPoints[k - 1]->Value() + 1) {
      Quarn::LogUtil::LogError(
          *this, Base::Format("Step {0} carries {1} after {2}; the steps must rise by one.", k,
                              step->Value(), _dropPoints[k - 1]->Value()));
    }
  }
  if (_dragBoxes.size() != _dropPoints.size()) {
    Quarn::LogUtil::LogError(*this, Base::Format("{0} boxes for {1} steps; the stairs need as many "
                                                 "boxes as steps.",
                                                 _dragBoxes.size(), _dropPoints.size()));
  }
  _choiceSet.SetDropPoints(std::move(points));
  // The callbacks hold a Ref and test it before use, since they can be called at a later time than
  // this method.
  const Ref<MathMoveNumbersActivity> self(this);
  const auto boxes = AsChoiceObjects(_dragBoxes);
  _choiceSet.InitializeChoices(
      boxes,
      [self](std::int32_t i, Ref<Draggable>) {
        if (self) self->OnBoxLift(i);
      },
      [self](std::int32_t i, Ref<Draggable>) {
        if (self) self->OnBoxPut(i);
      },
      [self](std::int32_t i, Ref<Draggable>) {
        if (self) self->OnBoxReturn(i);
      },
      {}, CollisionDistance, true);
}

void MathMoveNumbersActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathMoveNumbersBaseActivity::OnShow(viewController, config, data);
  // Number of lowest steps that start with their box already in place; the default 0 leaves the
  // stairs empty.
  _startDroppedNumbers = GetPropertyInt(kStairsStartDroppedParameter, 0);
  // No single box is the answer, as CheckResult compares the whole row, hence the index -1.
  _choiceSet.CorrectAnswerIndex = -1;
  _choiceSet.CorrectAnswer = _correctAnswer;
}

void MathMoveNumbersActivity::ResetStateInternal() {
  MathMoveNumbersBaseActivity::ResetStateInternal();
  if (_mathPath) _mathPath->Hide();
  // The running jump has to be killed before the position is set, otherwise it would go on moving
  // the mascot away from its start.
  TweenUtil::KillAndClear(_mosselJumpTween);
  if (_mossel) {
    _mossel->Transform()->SetPosition(_startPoint);
    _mossel->SetTrigger("Idle");
  }

  _choiceSet.Reset();
  // The pool holds the value of each existing step. Drawing removes a value, so two boxes share a
  // number only if two steps do.
  std::vector<std::int32_t> pool;
  std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
  for (const Ref<MathMoveNumbersDropPoint>& step : _dropPoints) {
    if (!step) continue;
    pool.push_back(step->Value());
    lowest = std::min(lowest, step->Value());
  }
  // The smaller of the two sizes bounds both loops over the boxes, so neither list is read past
  // its end.
  const std::size_t boxCount = std::min(_dragBoxes.size(), _choiceSet.ChoiceVariants.size());
  for (std::size_t i = 0; i < boxCount; ++i) {
    // A box beyond the steps' values carries none that a step expects.
    const std::int32_t v = pool.empty() ? -1 : Quarn::Collections::ArrayExt::RemoveRandom(pool);
    const Ref<Draggable>& box = _dragBoxes[i];
    // The guided round disables boxes that are rightly placed; this makes them draggable again
    // even if that round did not reach its rewind.
    if (box) box->SetEnabled(true);
    StairsWriteLabel(box, v);
    _choiceSet.ChoiceVariants[i] = v;
  }

  // Takes back what the climbs and the guided round may have switched on: help numbers, crystals
  // and step numbers.
  for (const Ref<MathMoveNumbersDropPoint>& step : _dropPoints) {
    if (!step) continue;
    StairsShow(step->HelpNumber, false);
    if (step->CrystalsLayout) step->CrystalsLayout->GameObject()->SetActive(false);
    if (const auto number = step->Number.As<Platform::Component>())
      number->GameObject()->SetActive(false);
  }
  if (_box6) StairsShow(StairsChild(_box6, kStairsHelpNumber), false);
  for (const Ref<Platform::RichTextLabel>& label : _exampleBoxes)
    StairsShow(StairsChild(StairsLabelParent(label), kStairsHelpNumber), false);

  // Second pass, now that the values are dealt: a box goes straight onto its step or flies home.
  for (std::size_t i = 0; i < boxCount; ++i) {
    const Ref<Draggable>& box = _dragBoxes[i];
    if (!box) continue;
    // A reference into the choice set, so the flight started below is stored there and the next
    // reset can kill it.
    Tween& tween = _choiceSet.Choicetweens[i];
    TweenUtil::KillAndClear(tween, false);
    const std::int32_t v = _choiceSet.ChoiceVariants[i];
    // For steps 1 to 5 and two boxes placed in advance, value 2 gives step 1, which is below 2 and
    // is filled; value 3 gives step 2 and its box goes home. A box without a value has -1 and is
    // kept out by the v >= 0 test.
    const std::int32_t step = v - lowest;
    if (v >= 0 && step < _startDroppedNumbers && StairsIndex(step) < _dropPoints.size() &&
        _dropPoints[StairsIndex(step)]) {
      // The step may have another parent than the box, so the world position is copied. The way
      // home below works with local positions instead.
      box->Transform()->SetPosition(_dropPoints[StairsIndex(step)]->Transform()->Position());
      // Moving the box does not tell the choice set about it; this entry, step index to box index,
      // is what records the placement.
      _choiceSet.PlacedDropPoints[StairsIndex(step)] = static_cast<std::int32_t>(i);
      continue;
    }
    const Vector3 home = _choiceSet.InitialPositions[i];
    // A squared distance of 1e-10 is a distance of 0.00001, so a box that is already home gets no
    // pointless tween.
    if ((box->Transform()->LocalPosition() - home).SqrMagnitude() >= 1e-10f)
      tween = Platform::Tweens::LocalMove(box->Transform(), home, BoxHomeDuration);
  }
}

// ---- the boxes
// ------------------------------------------------------------------------------------

void MathMoveNumbersActivity::OnBoxLift(std::int32_t) {
  PlayStairsSound(_stairsNumberTakeSound);
  StopNextHelpHand();
}

void MathMoveNumbersActivity::OnBoxPut(std::int32_t index) {
  PlayStairsSound(_stairsNumberPutSound);
  // During the guided round a wrong box is answered at once by the mascot. In normal play a wrong
  // box gets no reaction here, and the help hand is scheduled once the stairs are full.
  if (IsWorkingOnMistakes) {
    const std::int32_t step = _choiceSet.GetDropPointIndexFromChoiceIndex(index);
    const std::int32_t number = index >= 0 && StairsIndex(index) < _choiceSet.ChoiceVariants.size()
                                    ? _choiceSet.ChoiceVariants[StairsIndex(index)]
                                    : -1;
    // Both sides fall back to -1 for a bad index, so a box without a value that is on no step
    // brings no reaction.
    if (number != GetNumberByPointIndex(step)) MosselNono();
  } else if (_choiceSet.IsAllSlotsSet()) {
    StartWaitingNextHelpHand(10.0f, 1.5f);
  }
}

void MathMoveNumbersActivity::OnBoxReturn(std::int32_t) {
  PlayStairsSound(_stairsNumberPutSound);
  StopNextHelpHand();
}

std::int32_t MathMoveNumbersActivity::GetNumberByPointIndex(std::int32_t index) const {
  // -1 stands for "no such step" and covers an index out of range as well as a missing step.
  if (index < 0 || StairsIndex(index) >= _dropPoints.size() || !_dropPoints[StairsIndex(index)])
    return -1;
  return _dropPoints[StairsIndex(index)]->Value();
}

Vector3 MathMoveNumbersActivity::StandPosition(std::int32_t step) const {
  // For an unknown step the mascot's own position is returned, which turns a jump there into a
  // jump on the spot.
  if (step < 0 || StairsIndex(step) >= _dropPoints.size() || !_dropPoints[StairsIndex(step)])
    return _mossel ? _mossel->Transform()->Position() : Vector3{};
  const Ref<MathMoveNumbersDropPoint>& point = _dropPoints[StairsIndex(step)];
  return point->StandPoint ? point->StandPoint->Position() : point->Transform()->Position();
}

void MathMoveNumbersActivity::PingHelpNumber(const Ref<Platform::Component>& object,
                                             std::int32_t number) {
  Ref<Platform::GameObject> help;
  // A step names its help number in a field; the top box and the example boxes have it as a child,
  // which the next lookup finds. The number is spoken even if neither exists.
  if (const auto step = object.As<MathMoveNumbersDropPoint>()) help = step->HelpNumber;
  if (!help) help = StairsChild(object, kStairsHelpNumber);
  if (help) {
    help->SetActive(true);
    TweenUtil::PingObject(help, 0.2f);
  }
  PlayNumberSound(number, false);
}

// ---- the answer
// -----------------------------------------------------------------------------------

MathMoveNumbersActivity::ResultType MathMoveNumbersActivity::CheckResult() {
  // Stops at the first step whose box differs from the step's value. A staircase without steps
  // counts as completed.
  for (std::size_t k = 0; k < _dropPoints.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    if (GetNumberByPointIndex(index) != _choiceSet.GetValueInDropPoint(index))
      return ResultType::Failed;
  }
  return ResultType::Completed;
}

void MathMoveNumbersActivity::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty callback because the climb itself calls onComplete at its end; passing
  // it here too would hand it out twice.
  MathMoveNumbersBaseActivity::UpdateResult({});
  // Has to come before the climb is started, since it would stop that coroutine as well.
  StopAllCoroutines();
  StopMovingHand();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    StartCoroutine(AfterCompletedCoroutineJumpSuccess(_mossel, std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    StartCoroutine(AfterCompletedCoroutineJumpFail(std::move(onComplete)));
  }
}

// ---- the mascot's moves
// ---------------------------------------------------------------------------

Routine MathMoveNumbersActivity::JumpMossel(Vector3 position, Base::Action<> jumpEndCallback) {
  TweenUtil::KillAndClear(_mosselJumpTween);
  const Ref<Platform::Animator> mossel = _mossel;
  // Without a mascot the jump ends at once and the landing callback is not called, so no numbers
  // are pinged on the way.
  if (!mossel) co_return;
  mossel->SetTrigger("Jump");
  MosselJumpAnimationCallback();
  // The flight takes its duration from the current animator state, so "Jump_move" must have begun
  // before the length is read. A state of 0.5 seconds gives a flight of 0.5 seconds.
  Routine moving = WaitUntilMosselState("Jump_move");
  co_await std::move(moving);
  // The mascot is tested again because it may have gone while the coroutine was waiting.
  if (!mossel) co_return;
  const float duration = mossel->GetCurrentAnimatorStateInfo(0).Length();
  _mosselJumpTween = Platform::Tweens::Jump(mossel->Transform(), position, 1.0f, 1, duration)
                         .SetEase(Platform::Ease::Linear);
  Routine flight = StairsWaitTween(_mosselJumpTween);
  co_await std::move(flight);
  // Called at touchdown, before the landing animation is waited for, so the number appears as the
  // mascot arrives.
  if (jumpEndCallback) jumpEndCallback();
  Routine landing = WaitWhileMosselState("Jump_end", true);
  co_await std::move(landing);
}

Routine MathMoveNumbersActivity::FallMossel() {
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  // "Fall" stays set through "Idle" and "Fall_start" and is cleared afterwards; the routine then
  // waits for "Fall_end" before it returns.
  mossel->SetBool("Fall", true);
  Routine idle = WaitWhileMosselState("Idle");
  co_await std::move(idle);
  Routine start = WaitWhileMosselState("Fall_start");
  co_await std::move(start);
  if (!mossel) co_return;
  mossel->SetBool("Fall", false);
  MosselFallAnimationCallback();
  Routine end = WaitWhileMosselState("Fall_end", true);
  co_await std::move(end);
}

Routine MathMoveNumbersActivity::FallStepsMossel(std::int32_t index, Vector3 finishPosition) {
  // Brings the mascot from the failed step `index` down the stairs to finishPosition. The path is
  // a short hop to the step below, then drops of two steps, then a last jump to the finish.
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) co_return;
  mossel->SetBool("Fall", true);
  Routine idle = WaitWhileMosselState("Idle");
  co_await std::move(idle);
  Routine early = WaitWhileMosselTimeBelow(0.2f);
  co_await std::move(early);
  if (!mossel) co_return;

  // From the lowest step there is no step below, so the first hop already goes to the finish and
  // both later parts are skipped.
  const Vector3 firstTarget = index == 0 ? finishPosition : StandPosition(index - 1);
  TweenUtil::KillAndClear(_mosselJumpTween);
  _mosselJumpTween = Platform::Tweens::Jump(mossel->Transform(), firstTarget, 0.3f, 1,
                                            0.8f * mossel->GetCurrentAnimatorStateInfo(0).Length())
                         .SetEase(Platform::Ease::Linear);
  Routine hop = StairsWaitTween(_mosselJumpTween);
  co_await std::move(hop);
  Routine start = WaitWhileMosselState("Fall_start");
  co_await std::move(start);

  // After the first hop the mascot drops two steps a jump.
  const auto jumpTo = [this, mossel](const Vector3& target) {
    MosselFallStepAnimationCallback();
    _mosselJumpTween = Platform::Tweens::Jump(mossel->Transform(), target, 0.8f, 1,
                                              mossel->GetCurrentAnimatorStateInfo(0).Length())
                           .SetEase(Platform::Ease::Linear);
    return _mosselJumpTween;
  };
  // The first hop ended on index - 1, so the next target is index - 3. From index 4 the mascot
  // touches 3 and 1 and then the finish; from index 3 it touches 2 and 0; from index 2 it touches
  // 1 and this loop does not run.
  for (std::int32_t next = index - 3; next >= 0 && mossel; next -= 2) {
    Routine drop = StairsWaitTween(jumpTo(StandPosition(next)));
    co_await std::move(drop);
  }
  if (index >= 1 && mossel) {
    Routine last = StairsWaitTween(jumpTo(finishPosition));
    co_await std::move(last);
  }
  if (!mossel) co_return;
  // Cleared after the last jump, then "Fall_move" and "Fall_end" are waited out in that order.
  mossel->SetBool("Fall", false);
  Routine moving = WaitWhileMosselState("Fall_move");
  co_await std::move(moving);
  MosselFallAnimationCallback();
  Routine end = WaitWhileMosselState("Fall_end", true);
  co_await std::move(end);
}

// ---- the climbs
// -----------------------------------------------------------------------------------

Routine MathMoveNumbersActivity::AfterCompletedCoroutineJumpSuccess(Ref<Platform::Animator> mascot,
                                                                    Base::Action<> onComplete) {
  if (mascot) mascot->SetTrigger("Jump");
  const Ref<MathMoveNumbersActivity> self(this);
  // Climbs the steps in order and names each number on landing, then crosses the top box as 6 and
  // walks the example boxes down the other side.
  for (std::size_t k = 0; k < _dropPoints.size(); ++k) {
    const Ref<MathMoveNumbersDropPoint> step = _dropPoints[k];
    if (!step) continue;
    Routine jump = JumpMossel(StandPosition(static_cast<std::int32_t>(k)), [self, step] {
      if (self && step) self->PingHelpNumber(step, step->Value());
    });
    co_await std::move(jump);
  }
  if (_box6) {
    const Ref<Platform::Transform> box6 = _box6;
    const Ref<Platform::Transform> stand = box6->Find(kStairsStandPoint);
    Routine jump = JumpMossel(stand ? stand->Position() : box6->Position(), [self, box6] {
      if (self && box6) self->PingHelpNumber(box6, 6);
    });
    co_await std::move(jump);
  }
  // Runs from the last label to the first, because the list is in counting order while the mascot
  // descends. With five labels it says 5, 4, 3, 2, 1.
  for (std::size_t j = _exampleBoxes.size(); j-- > 0;) {
    const Ref<Platform::Component> parent = StairsLabelParent(_exampleBoxes[j]);
    if (!parent) continue;
    const Ref<Platform::Transform> stand = parent->Transform()->Find(kStairsStandPoint);
    // The number comes from the list position, so a missing label is skipped without shifting the
    // others.
    const auto number = static_cast<std::int32_t>(j) + 1;
    Routine jump = JumpMossel(stand ? stand->Position() : parent->Transform()->Position(),
                              [self, parent, number] {
                                if (self && parent) self->PingHelpNumber(parent, number);
                              });
    co_await std::move(jump);
  }
  if (_finishWinPoint) {
    Routine jump = JumpMossel(_finishWinPoint->Position(), {});
    co_await std::move(jump);
  }
  PlaySuccessPhrase();
  if (_mossel) {
    _mossel->SetTrigger("Win");
    Routine idle = WaitWhileMosselState("Idle");
    co_await std::move(idle);
    Routine win = WaitWhileMosselState("Win_end");
    co_await std::move(win);
  }
  // The caller hears of the result after the win animation and one more second.
  co_await Platform::WaitSeconds{1.0f};
  if (onComplete) onComplete();
}

Routine MathMoveNumbersActivity::AfterCompletedCoroutineJumpFail(Base::Action<> onComplete) {
  const Ref<MathMoveNumbersActivity> self(this);
  for (std::size_t k = 0; k < _dropPoints.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    const Ref<MathMoveNumbersDropPoint> step = _dropPoints[k];
    // Same comparison as in CheckResult, so the climb breaks off at the step that made the answer
    // fail. With boxes 1, 2, 4, 3, 5 on steps 1 to 5 it names 1 and 2, lands on the third step in
    // silence and falls.
    const bool right = GetNumberByPointIndex(index) == _choiceSet.GetValueInDropPoint(index);
    Base::Action<> landing;
    if (right) {
      landing = [self, step] {
        if (self && step) self->PingHelpNumber(step, step->Value());
      };
    }
    Routine jump = JumpMossel(StandPosition(index), std::move(landing));
    co_await std::move(jump);
    if (right) continue;
    // A step with its own landing point for the fall gets the tumble down the stairs; otherwise
    // the mascot falls where it stands.
    if (step && step->FinishFallPoint) {
      Routine fall = FallStepsMossel(index, step->FinishFallPoint->Position());
      co_await std::move(fall);
    } else {
      Routine fall = FallMossel();
      co_await std::move(fall);
    }
    break;
  }
  if (onComplete) onComplete();
}

// ---- mistakes
// -------------------------------------------------------------------------------------

Routine MathMoveNumbersActivity::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_letsPlaceNumbersInOrderAudioName);
  co_await std::move(phrase);
}

Routine MathMoveNumbersActivity::OnSecondFail() {
  co_await Platform::WaitSeconds{0.6f};
  // Without a number path the steps show their own numbers one after another, up to the first step
  // that has none, and then the phrase is played. With a path the phrase comes first and the path
  // is shown after it.
  if (!_mathPath) {
    for (const Ref<MathMoveNumbersDropPoint>& step : _dropPoints) {
      const Ref<Platform::Component> number =
          step ? step->Number.As<Platform::Component>() : nullptr;
      if (!number) break;
      number->GameObject()->SetActive(true);
      TweenUtil::PingObject(number, 0.2f);
      co_await Platform::WaitSeconds{0.2f};
    }
    Routine look = PlayLocalizedSoundRoutine(_lookAtNumbersOrderAudioName);
    co_await std::move(look);
  } else {
    Routine look = PlayLocalizedSoundRoutine(_lookAtNumbersOrderAudioName);
    co_await std::move(look);
    // Tested again because the phrase was awaited since the first test.
    if (_mathPath) _mathPath->Show();
    co_await Platform::WaitSeconds{1.0f};
  }

  std::int32_t previous = -1;
  std::int32_t largest = std::numeric_limits<std::int32_t>::min();
  for (const Ref<MathMoveNumbersDropPoint>& step : _dropPoints)
    if (step) largest = std::max(largest, step->Value());

  const Ref<MathMoveNumbersActivity> self(this);
  for (std::size_t k = 0; k < _dropPoints.size(); ++k) {
    const Ref<MathMoveNumbersDropPoint> step = _dropPoints[k];
    if (!step) continue;
    const auto index = static_cast<std::int32_t>(k);
    const std::int32_t n = step->Value();
    // A step with crystals is counted aloud. Without crystals the number path highlights and names
    // the value, and the step's own number appears.
    if (step->CrystalsLayout) {
      Routine count = CountCrystals(index, n);
      co_await std::move(count);
    } else if (_mathPath) {
      _mathPath->PingSelectAndHighlight(n, true);
      Routine say = PlayNumberSoundRoutine(n, 0.0f);
      co_await std::move(say);
      if (const auto number = step->Number.As<Platform::Component>()) {
        number->GameObject()->SetActive(true);
        TweenUtil::PingObject(number, 0.2f);
      }
    }

    if (_choiceSet.GetValueInDropPoint(index) != n) {
      // From the fourth step on, the prompt waits for three seconds of inactivity instead of being
      // spoken at once, so a child who already follows the pattern is not prompted needlessly.
      if (k > 2) {
        const std::string phrase = _letsFindStepWithSameNumberAudioName;
        Routine prompt = WaitInactivity(3.0f, [phrase] { PlayLocalizedSound(phrase); }, {});
        co_await std::move(prompt);
      } else {
        PlayLocalizedSound(_letsFindStepWithSameNumberAudioName);
      }
    }
    // The condition means "keep waiting": it holds while the step lacks its value and ends the
    // wait if the activity is gone. A step that is already right passes straight through.
    Routine answer = WaitingForPlayerActionRoutine(
        [self, index, n] { return self && self->_choiceSet.GetValueInDropPoint(index) != n; },
        0.0f);
    co_await std::move(answer);

    co_await Platform::WaitSeconds{0.3f};
    if (step->HelpNumber) {
      step->HelpNumber->SetActive(true);
      TweenUtil::PingObject(step->HelpNumber, 0.2f);
    }
    // With steps 1 to 5 this test holds at 5, the largest value; previous starts at -1, so the
    // first step does not count as a fall in value.
    if (_mathPath && (n < previous || n == largest)) _mathPath->HighlightOff(n);
    const std::int32_t placed = StairsIndex(index) < _choiceSet.PlacedDropPoints.size()
                                    ? _choiceSet.PlacedDropPoints[StairsIndex(index)]
                                    : -1;
    // The right box is locked so that it cannot be dragged off again while later steps are
    // handled. RewindDemonstration and the reset unlock it.
    if (const Ref<Draggable> box = _choiceSet.DraggableOf(placed)) box->SetEnabled(false);
    StopPlayingAllPhrases();
    co_await Platform::WaitSeconds{0.5f};
    previous = n;
  }
  Routine rewind = TryWithoutMeAndRewind(RewindDemonstration());
  co_await std::move(rewind);
}

void MathMoveNumbersActivity::SetExampleMaterial(std::int32_t index, bool highlighted) {
  // The rewind passes step indices, which may run past the example boxes; those are ignored.
  if (index < 0 || StairsIndex(index) >= _exampleBoxes.size()) return;
  const Ref<Platform::Material>& material =
      highlighted ? _exampleTextHighlightedMaterial : _exampleTextDefaultMaterial;
  const auto renderer = _exampleBoxes[StairsIndex(index)].As<Platform::Renderer>();
  if (renderer && material) renderer->SetSharedMaterial(material);
}

Routine MathMoveNumbersActivity::CountCrystals(std::int32_t stepIndex, std::int32_t number) {
  const Ref<MathMoveNumbersDropPoint> step = _dropPoints[StairsIndex(stepIndex)];
  if (!step || !step->CrystalsLayout) co_return;
  // Counts a step's crystals up to the last one, says "one more" for that one and then names the
  // whole number. The spoken count follows the crystals and the final word follows `number`, so
  // the step needs as many crystals as its value.
  step->CrystalsLayout->GameObject()->SetActive(true);
  const std::vector<Ref<Platform::Transform>> crystals = step->Crystals;
  const auto count = static_cast<std::int32_t>(crystals.size());
  // For the value 1 there is nothing to count up to, so the single crystal is pinged without being
  // hidden first.
  if (number < 2) {
    if (count > 0 && crystals[0]) TweenUtil::PingObject(crystals[0], 0.2f);
  } else {
    for (const Ref<Platform::Transform>& crystal : crystals)
      if (crystal) crystal->GameObject()->SetActive(false);
    // Leaves out the last crystal. With four crystals it shows and says 1, 2, 3; the fourth
    // appears after the phrase.
    for (std::int32_t j = 0; j + 1 < count; ++j) {
      if (const Ref<Platform::Transform>& crystal = crystals[StairsIndex(j)]) {
        crystal->GameObject()->SetActive(true);
        TweenUtil::PingObject(crystal, 0.2f);
      }
      Routine say = PlayNumberSoundRoutine(j + 1, 0.0f);
      co_await std::move(say);
      co_await Platform::WaitSeconds{0.2f};
    }
    Routine oneMore = PlayLocalizedSoundRoutine(_andOneMoreAudioName);
    co_await std::move(oneMore);
    if (count > 0) {
      if (const Ref<Platform::Transform>& last = crystals[StairsIndex(count - 1)]) {
        last->GameObject()->SetActive(true);
        TweenUtil::PingObject(last, 0.2f);
      }
    }
    co_await Platform::WaitSeconds{0.2f};
  }
  PlayNumberSound(number, false);
  co_await Platform::WaitSeconds{0.4f};
  // The example boxes are in counting order, so four crystals select index 3, the box that the
  // success climb names 4. A count of zero or one beyond the list selects none.
  if (!_exampleBoxes.empty() && count - 1 >= 0 && StairsIndex(count - 1) < _exampleBoxes.size()) {
    SetExampleMaterial(count - 1, true);
    if (const auto label = _exampleBoxes[StairsIndex(count - 1)].As<Platform::Component>())
      TweenUtil::PingObject(label, 0.2f);
    co_await Platform::WaitSeconds{0.2f};
  }
}

Routine MathMoveNumbersActivity::RewindDemonstration() {
  co_await Platform::WaitSeconds{0.3f};
  // The boxes were locked one by one as the steps were solved, so they are freed before the new
  // deal.
  for (const Ref<Draggable>& box : _dragBoxes)
    if (box) box->SetEnabled(true);
  // Works from the top step down and from the last crystal to the first, the reverse of the order
  // in which they were shown.
  for (std::size_t k = _dropPoints.size(); k-- > 0;) {
    SetExampleMaterial(static_cast<std::int32_t>(k), false);
    const Ref<MathMoveNumbersDropPoint> step = _dropPoints[k];
    if (step) {
      const std::vector<Ref<Platform::Transform>> crystals = step->Crystals;
      for (std::size_t c = crystals.size(); c-- > 0;) {
        if (crystals[c]) crystals[c]->GameObject()->SetActive(false);
        co_await Platform::WaitSeconds{0.1f};
      }
      if (step->CrystalsLayout) step->CrystalsLayout->GameObject()->SetActive(false);
      // The crystals are switched on again under the hidden layout. CountCrystals relies on this
      // for the value 1, where it shows the layout and does not activate the crystal itself.
      for (const Ref<Platform::Transform>& crystal : crystals)
        if (crystal) crystal->GameObject()->SetActive(true);
    }
    co_await Platform::WaitSeconds{0.2f};
  }
  if (_mathPath) _mathPath->Hide();
  // Comes after the crystals are gone: it deals new numbers and sends the boxes home, ready for
  // the child's own attempt.
  ResetState();
  co_await Platform::WaitSeconds{2.0f};
}

// ---- the inactivity tutorial
// ----------------------------------------------------------------------

Routine MathMoveNumbersActivity::Explanation() {
  for (std::size_t i = 0; i < _dropPoints.size() && i < _dragBoxes.size(); ++i) {
    // A box that already lies on a step has an index of 0 or more and is not highlighted, as it
    // need not be moved.
    if (_choiceSet.GetDropPointIndexFromChoiceIndex(static_cast<std::int32_t>(i)) >= 0) continue;
    const Ref<Draggable>& box = _dragBoxes[i];
    if (const auto sprite =
            box ? box->GetComponentInChildren<Platform::SpriteRenderer>(true) : nullptr)
      TweenUtil::GlowOutlineAndStay(sprite, 2.0f, {}, 0.4f);
  }
  co_await Platform::WaitSeconds{1.6f};
  for (const Ref<MathMoveNumbersDropPoint>& step : _dropPoints) {
    if (const auto sprite =
            step ? step->GetComponentInChildren<Platform::SpriteRenderer>(true) : nullptr)
      TweenUtil::GlowOutlineAndStay(sprite, 2.0f, {}, 0.1f);
  }
  // Ends the first wait in TutorialCoroutine, whose condition reads this flag.
  _explanationRun = true;
}

Routine MathMoveNumbersActivity::TutorialCoroutine() {
  const Ref<MathMoveNumbersActivity> self(this);
  // First stage: the glow explanation, given up as soon as a box is on a step or the explanation
  // has run. The second stage then shows the dragging hand after inactivity.
  Routine first = WaitActivity(
      5.0f, [self] { return !self || self->_choiceSet.IsAnySlotSet() || self->_explanationRun; },
      Base::Func<Routine>([self]() -> Routine {
        if (!self) return {};
        return self->Explanation();
      }),
      Base::Action<>{}, 5.0f);
  co_await std::move(first);

  // Both ends of the hand's path are fixed once here; without a marker the activity's own position
  // is used.
  const Vector3 start = _dragHandStart ? _dragHandStart->Position() : Transform()->Position();
  const Vector3 target = _dragHandTarget ? _dragHandTarget->Position() : Transform()->Position();
  Routine inactivity = WaitInactivity(
      5.0f,
      [self, start, target] {
        // A full staircase leaves nothing to drag, so the hand stays away then.
        if (self && !self->_choiceSet.IsAllSlotsSet())
          self->StartCoroutine(self->WaitMovingHandRoutineOnce(start, target, 1.0f, 0.7f));
      },
      [self] {
        if (!self) return;
        self->StopExplanationRoutine();
        self->StopWaitActivity();
      });
  co_await std::move(inactivity);
}

bool MathMoveNumbersActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathMoveNumbersBaseActivity::StopTutorialCoroutine();
  // The hand runs in a coroutine of its own, started from the inactivity callback, and is
  // therefore stopped separately when the tutorial was running.
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
