/*
 * Runs a ladder exercise in which boxes from two shelves are dragged onto the steps of a left and
 * a right ladder, and a mascot then walks the result. DealLadder writes the numbers on the boxes,
 * the two choice sets record which box lies on which step, and CheckResult compares those values
 * with ExpectedLeft and ExpectedRight. UpdateResult turns the verdict into one of two mascot
 * walks, each of which reports back through onComplete. OnSecondFail leads the child through both
 * ladders step by step, locking boxes and lighting crystals as it goes; RewindDemonstration must
 * follow to undo this. The left shelf has to be dealt before the right, which copies its order.
 */
#include "classroom/activities/numbers/MathMoveNumbers5_1.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

// Both names must match child objects in the scene: a step without a "Crystals" child is passed
// over by the hints, and a crystal without an "Outline" child gets a plain ping instead of an
// outlined one.
constexpr const char* kLaddersCrystals = "Crystals";
constexpr const char* kLaddersOutline = "Outline";
// Animator integer telling the mascot where to fall: -1 for nowhere, the step index on the left
// ladder, the step index plus 5 on the right one.
constexpr const char* kLaddersFailIndex = "FailIndex";

// The index must already be known to be non-negative; -1 would turn into a huge position instead
// of being caught.
std::size_t LaddersIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// Gives null both for a missing step and for a step without crystals, so callers need a single
// test.
Ref<Platform::Transform> LaddersCrystals(const Ref<Platform::Transform>& step) {
  return step ? step->Find(kLaddersCrystals) : nullptr;
}

// Copies the children into a list, which the hint coroutines can keep across their waits; a null
// parent gives an empty list, so loops over it simply do nothing.
std::vector<Ref<Platform::Transform>> LaddersChildren(const Ref<Platform::Transform>& parent) {
  std::vector<Ref<Platform::Transform>> children;
  if (!parent) return children;
  for (int c = 0; c < parent->ChildCount(); ++c) children.push_back(parent->GetChild(c));
  return children;
}

bool LaddersHasOutline(const Ref<Platform::Transform>& crystal) {
  return crystal && crystal->Find(kLaddersOutline);
}

// Prefers the box's own rich text label and leaves the writing to the base's WriteValue only when
// the box has none.
void LaddersWriteLabel(const Ref<MathChooseVariantActivity::Draggable>& box, std::int32_t value) {
  if (!box) return;
  if (const auto label = box->GetComponentInChildren<Platform::RichTextLabel>(true)) {
    label->SetText(std::to_string(value));
    return;
  }
  MathChooseVariantActivity::WriteValue(box, value);
}

Ref<Platform::MeshRenderer> LaddersMesh(const Ref<MathChooseVariantActivity::Draggable>& box) {
  return box ? box->GetComponentInChildren<Platform::MeshRenderer>(true) : nullptr;
}

}  // namespace

// The ids ending in "{0}" are completed by Base::Format just before playing: the compare phrase
// with a running count (1 gives "Classroom_Math_Block2_Move_Numbers_5_1_Mis2_1"), the one-less
// phrase with the number expected on the step.
MathMoveNumbers5_1::MathMoveNumbers5_1()
    : _letsPlaceNumbersInOrderAudioName("Classroom_Math_Block2_Move_Numbers_5_1_Mis1"),
      _lookAtNumbersOrderAudioName("Classroom_Math_Block1_Move_Numbers_1_6_Mis2"),
      _firstLetsBuildLadderToUpAudioName("Classroom_Math_Block2_Move_Numbers_5_1_Mis2"),
      _nowLetsCompareAudioNameTemplate("Classroom_Math_Block2_Move_Numbers_5_1_Mis2_{0}"),
      _oneLessAudioNameTemplate("Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Mis2_{0}"),
      _letsFindStepWithSameNumberAudioName("Classroom_Math_Block1_Move_Numbers_1_6_Mis2_2"),
      _andOneMoreAudioName("Classroom_Math_Block1_Choose_Bead_OneMoreOneLess_Mis1_2") {}

// ---- creation and reset
// ---------------------------------------------------------------------------

void MathMoveNumbers5_1::Awake() {
  MathMoveNumbersBaseActivity::Awake();
  // Unequal shelves are logged but still set up. The right shelf reuses the left one's slot order,
  // so with unequal sizes DealLadder has to find slots for the leftover boxes separately.
  if (_dragBoxesLeft.size() != _dragBoxesRight.size()) {
    Quarn::LogUtil::LogError(*this,
                             Base::Format("The shelves hold {0} and {1} boxes; both need as many.",
                                          _dragBoxesLeft.size(), _dragBoxesRight.size()));
  }
  InitializeLadder(_choiceSetLeft, _dragBoxesLeft, _dropPointsLeft, true);
  InitializeLadder(_choiceSetRight, _dragBoxesRight, _dropPointsRight, false);
}

// Registers one ladder's steps and boxes with its choice set. The callbacks receive the box's
// index on its own shelf, and the same index exists on both shelves, which is why "left" is
// captured to tell OnBoxPut which ladder is meant.
void MathMoveNumbers5_1::InitializeLadder(ChoiceSet& set, const std::vector<Ref<Draggable>>& boxes,
                                          const std::vector<Ref<Platform::Transform>>& points,
                                          bool left) {
  if (boxes.size() != points.size()) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The {0} ladder has {1} boxes for {2} steps.", left ? "left" : "right",
                            boxes.size(), points.size()));
  }
  set.SetDropPoints(points);
  // The callbacks outlive this call, so they hold their own reference and test it before each use.
  const Ref<MathMoveNumbers5_1> self(this);
  const auto choices = AsChoiceObjects(boxes);
  set.InitializeChoices(
      choices,
      [self](std::int32_t, Ref<Draggable>) {
        if (self) PlayStairsSound(self->_stairsNumberTakeSound);
      },
      [self, left](std::int32_t i, Ref<Draggable>) {
        if (self) self->OnBoxPut(left, i);
      },
      [self](std::int32_t, Ref<Draggable>) {
        if (!self) return;
        PlayStairsSound(self->_stairsNumberPutSound);
        self->StopNextHelpHand();
      },
      {}, CollisionDistance, true);
}

void MathMoveNumbers5_1::OnShow(const std::shared_ptr<ClassroomLevelViewController>& viewController,
                                const Ref<ClassroomActivityDescriptor>& config,
                                const ClassroomActivityData& data) {
  MathMoveNumbersBaseActivity::OnShow(viewController, config, data);
  // Only the left set is given the answer. The verdict doesn't depend on it, since CheckResult
  // asks ExpectedLeft and ExpectedRight for each step.
  _choiceSetLeft.CorrectAnswerIndex = -1;
  _choiceSetLeft.CorrectAnswer = _correctAnswer;
}

void MathMoveNumbers5_1::ResetState(ResultType result) {
  MathMoveNumbersBaseActivity::ResetState(result);
  if (_mossel) _mossel->SetTrigger("Reset");
}

void MathMoveNumbers5_1::ResetStateInternal() {
  MathMoveNumbersBaseActivity::ResetStateInternal();
  // Filled by the left deal and read by the right one, so both shelves show their numbers in the
  // same order. Swapping the two DealLadder calls would make the right shelf the one that draws.
  std::vector<std::int32_t> usedSlots;
  if (const auto crystals = LaddersCrystals(_box6)) crystals->GameObject()->SetActive(false);
  DealLadder(_choiceSetLeft, _dragBoxesLeft, usedSlots);
  DealLadder(_choiceSetRight, _dragBoxesRight, usedSlots);
  for (const auto* points : {&_dropPointsLeft, &_dropPointsRight}) {
    for (const Ref<Platform::Transform>& step : *points)
      if (const auto crystals = LaddersCrystals(step)) crystals->GameObject()->SetActive(false);
  }
}

// Sends the boxes home and spreads consecutive numbers from StartNumber() over the shelf, one slot
// per round. With a start number of 1 and slots drawn as 2, 0, 1, box 2 reads 1, box 0 reads 2 and
// box 1 reads 3. An empty usedSlots makes this the drawing shelf, which records each slot;
// otherwise the recorded order is followed.
void MathMoveNumbers5_1::DealLadder(ChoiceSet& set, const std::vector<Ref<Draggable>>& boxes,
                                    std::vector<std::int32_t>& usedSlots) {
  set.Reset();
  std::int32_t p = StartNumber();
  const bool shared = !usedSlots.empty();
  // Bounds both the boxes and the stored values, so neither list is overrun if their sizes differ.
  const std::size_t count = std::min(boxes.size(), set.ChoiceVariants.size());
  const auto slotCount = static_cast<std::int32_t>(count);
  // Slots of this shelf already dealt, and slots that are not this shelf's to deal.
  std::vector<bool> dealt(count, false);
  const auto taken = [&usedSlots, &dealt](std::int32_t s) {
    return dealt[LaddersIndex(s)] ||
           (std::find(usedSlots.begin(), usedSlots.end(), s) != usedSlots.end());
  };
  for (std::size_t i = 0; i < count; ++i) {
    // Box i is sent home here, while this round's number usually goes to another box further down;
    // over the whole loop each box within count gets its turn at both. A box within 0.00001 units
    // of home (1e-10 squared) is left alone, so no pointless tween starts. The old tween is killed
    // first, or two would pull at the same box.
    if (const Ref<Draggable>& box = boxes[i]) {
      const Vector3 home = set.InitialPositions[i];
      if ((box->Transform()->LocalPosition() - home).SqrMagnitude() >= 1e-10f) {
        TweenUtil::KillAndClear(set.Choicetweens[i], false);
        set.Choicetweens[i] = Platform::Tweens::LocalMove(box->Transform(), home, BoxHomeDuration);
      }
    }
    std::int32_t slot = -1;
    if (shared) {
      // The other shelf's order; shelves of unequal size leave some boxes to a draw of their own.
      if (i < usedSlots.size() && usedSlots[i] >= 0 && usedSlots[i] < slotCount &&
          !dealt[LaddersIndex(usedSlots[i])]) {
        slot = usedSlots[i];
      } else {
        Quarn::LogUtil::LogError(
            *this,
            Base::Format("The shelves differ; box {0} of the right shelf is placed alone.", i));
        // Takes the lowest slot still free, so the result is predictable and no number is written
        // over.
        for (std::int32_t s = 0; s < slotCount && slot < 0; ++s)
          if (!dealt[LaddersIndex(s)]) slot = s;
      }
    } else {
      // Counts how often the draw asks about a slot. More questions than SlotDrawTries means the
      // random tries were used up and the slot was found another way, which is logged although a
      // slot did come back.
      int checks = 0;
      const std::optional<std::int32_t> drawn = Quarn::RandomUtil::RandomUnlessBounded(
          0, slotCount,
          [&taken, &checks](std::int32_t s) {
            ++checks;
            return taken(s);
          },
          SlotDrawTries);
      if (!drawn || checks > SlotDrawTries) {
        Quarn::LogUtil::LogError(
            *this, Base::Format("No free shelf slot was drawn in {0} tries; slot {1} is taken "
                                "instead.",
                                SlotDrawTries, drawn.value_or(-1)));
      }
      slot = drawn.value_or(-1);
      usedSlots.push_back(slot);
    }
    // Without a slot the number is not used up: p stays as it is and goes to the next box that
    // gets one.
    if (slot < 0) continue;
    dealt[LaddersIndex(slot)] = true;
    const Ref<Draggable>& box = boxes[LaddersIndex(slot)];
    if (box) box->SetEnabled(true);
    LaddersWriteLabel(box, p);
    // The stored value must match the label just written, because the steps are judged by the
    // values in the choice set and not by the text on the box.
    set.ChoiceVariants[LaddersIndex(slot)] = p;
    p += 1;
  }
}

// ---- the boxes
// ------------------------------------------------------------------------------------

void MathMoveNumbers5_1::OnBoxPut(bool left, std::int32_t index) {
  PlayStairsSound(_stairsNumberPutSound);
  const ChoiceSet& set = left ? _choiceSetLeft : _choiceSetRight;
  // While mistakes are being worked on, a wrong box makes the mascot object at once. In ordinary
  // play a wrong box draws no reaction here and is judged only in UpdateResult; filling both
  // ladders, rightly or wrongly, merely starts the wait for the help hand.
  if (IsWorkingOnMistakes) {
    const std::int32_t step = set.GetDropPointIndexFromChoiceIndex(index);
    const std::int32_t expected = left ? ExpectedLeft(step) : ExpectedRight(step);
    if (step < 0 || set.GetValueInDropPoint(step) != expected) MosselNono();
  } else if (BothLaddersFull()) {
    StartWaitingNextHelpHand(10.0f, 1.5f);
  }
}

bool MathMoveNumbers5_1::BothLaddersFull() const {
  return _choiceSetLeft.IsAllSlotsSet() && _choiceSetRight.IsAllSlotsSet();
}

// ---- the answer
// -----------------------------------------------------------------------------------

MathMoveNumbers5_1::ResultType MathMoveNumbers5_1::CheckResult() {
  // Stops at the first step whose value differs from the expected one, so a single wrong step on
  // either ladder fails the whole answer.
  for (std::size_t k = 0; k < _dropPointsLeft.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    if (_choiceSetLeft.GetValueInDropPoint(index) != ExpectedLeft(index)) return ResultType::Failed;
  }
  for (std::size_t k = 0; k < _dropPointsRight.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    if (_choiceSetRight.GetValueInDropPoint(index) != ExpectedRight(index))
      return ResultType::Failed;
  }
  return ResultType::Completed;
}

void MathMoveNumbers5_1::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty callback because the walk started below reports completion; passing
  // onComplete here too could report it twice.
  MathMoveNumbersBaseActivity::UpdateResult({});
  // Must come before the walk is started, since it would stop that coroutine as well.
  StopAllCoroutines();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    StartCoroutine(AfterCompletedCoroutineJumpSuccess(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    StartCoroutine(AfterCompletedCoroutineJumpFail(std::move(onComplete)));
  }
}

// Lets the mascot walk the whole way and reports once it has reached "Idle_End" and another second
// has passed. Without a mascot the walk is skipped, but the callback still runs.
Routine MathMoveNumbers5_1::AfterCompletedCoroutineJumpSuccess(Base::Action<> onComplete) {
  if (_mossel) {
    // Clears the index a failed walk may have left behind, before the trigger starts the walk.
    _mossel->SetInteger(kLaddersFailIndex, -1);
    _mossel->SetTrigger("Jump");
    Routine start = WaitWhileMosselState("Idle_Start");
    co_await std::move(start);
    Routine end = WaitUntilMosselState("Idle_End");
    co_await std::move(end);
  } else {
    Quarn::LogUtil::LogError(*this, "The ladders have no mascot; the walk is left out.");
  }
  co_await Platform::WaitSeconds{1.0f};
  if (onComplete) onComplete();
}

// Follows the mascot's jumps step by step and sets the fall index when the first wrong step is
// reached. Each way out calls onComplete, including the one without a mascot.
Routine MathMoveNumbers5_1::AfterCompletedCoroutineJumpFail(Base::Action<> onComplete) {
  const Ref<Platform::Animator> mossel = _mossel;
  if (!mossel) {
    Quarn::LogUtil::LogError(*this, "The ladders have no mascot; the walk is left out.");
    if (onComplete) onComplete();
    co_return;
  }
  mossel->SetInteger(kLaddersFailIndex, -1);
  mossel->SetTrigger("Jump");
  mossel->SetTrigger("Fall");
  Routine start = WaitWhileMosselState("Idle_Start");
  co_await std::move(start);

  std::int32_t v = StartNumber();
  for (std::size_t k = 0; k < _dropPointsLeft.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    // A right step only waits for its jump to end. A wrong one at index 2 sets FailIndex to 2,
    // waits for "Fall_3" and ends the walk there, so later mistakes are not shown.
    if (_choiceSetLeft.GetValueInDropPoint(index) == v) {
      Routine up = WaitWhileMosselState(Base::Format("Jump_{0}", index + 1));
      co_await std::move(up);
      v += 1;
      continue;
    }
    if (mossel) mossel->SetInteger(kLaddersFailIndex, index);
    Routine fall = WaitUntilMosselState(Base::Format("Fall_{0}", index + 1));
    co_await std::move(fall);
    if (onComplete) onComplete();
    co_return;
  }

  // The descent counts down from 5, and the clip names and indexes are tied to ladders of five
  // steps. Right step 2 must hold 3: if right, "Jump_down_3" is waited out; if wrong, FailIndex
  // becomes 7 and the clip is "Fall_Right_3". A sixth left step would have index 5, the same
  // FailIndex as the first right step.
  v = 5;
  Routine top = WaitWhileMosselState("Jump_6");
  co_await std::move(top);
  for (std::size_t k = 0; k < _dropPointsRight.size(); ++k) {
    const auto index = static_cast<std::int32_t>(k);
    if (_choiceSetRight.GetValueInDropPoint(index) == v) {
      Routine down = WaitWhileMosselState(Base::Format("Jump_down_{0}", 5 - index));
      co_await std::move(down);
      v -= 1;
      continue;
    }
    if (mossel) mossel->SetInteger(kLaddersFailIndex, index + 5);
    Routine fall = WaitUntilMosselState(Base::Format("Fall_Right_{0}", 5 - index));
    co_await std::move(fall);
    if (onComplete) onComplete();
    co_return;
  }
  // Every step held its number after all (the answer changed under the walk): the runner must
  // still hear back.
  if (onComplete) onComplete();
}

// ---- mistakes
// -------------------------------------------------------------------------------------

Routine MathMoveNumbers5_1::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_letsPlaceNumbersInOrderAudioName);
  co_await std::move(phrase);
}

Routine MathMoveNumbers5_1::ShowCrystals(std::vector<Ref<Platform::Transform>> steps) {
  for (const Ref<Platform::Transform>& step : steps) {
    const Ref<Platform::Transform> crystals = LaddersCrystals(step);
    if (!crystals) continue;
    crystals->GameObject()->SetActive(true);
    // All crystals are hidden in a pass of their own first; otherwise those still waiting their
    // turn would already be visible.
    const std::vector<Ref<Platform::Transform>> children = LaddersChildren(crystals);
    for (const Ref<Platform::Transform>& child : children)
      if (child) child->GameObject()->SetActive(false);
    for (const Ref<Platform::Transform>& child : children) {
      if (!child) continue;
      child->GameObject()->SetActive(true);
      TweenUtil::BumpAppearObject(child->GameObject(), 0.6f, child->LocalScale());
      co_await Platform::WaitSeconds{0.1f};
    }
    co_await Platform::WaitSeconds{0.1f};
  }
}

Routine MathMoveNumbers5_1::HideCrystals(std::vector<Ref<Platform::Transform>> steps) {
  for (const Ref<Platform::Transform>& step : steps) {
    const Ref<Platform::Transform> crystals = LaddersCrystals(step);
    if (!crystals) continue;
    for (const Ref<Platform::Transform>& child : LaddersChildren(crystals)) {
      if (!child) continue;
      child->GameObject()->SetActive(false);
      // Switches off any outline a hint left glowing, so it isn't still lit when the crystal is
      // shown again.
      if (LaddersHasOutline(child)) TweenUtil::DeactivateOutline(child->GameObject());
      co_await Platform::WaitSeconds{0.1f};
    }
    crystals->GameObject()->SetActive(true);
    co_await Platform::WaitSeconds{0.1f};
  }
}

// Guides the child up the left ladder and then down the right, waiting at each step until the
// expected number lies there. The left half counts each step as one more, the right half compares
// it with the step before as one less.
Routine MathMoveNumbers5_1::OnSecondFail() {
  co_await Platform::WaitSeconds{0.6f};
  Routine look = PlayLocalizedSoundRoutine(_lookAtNumbersOrderAudioName);
  co_await std::move(look);

  Routine showLeft = ShowCrystals(_dropPointsLeft);
  co_await std::move(showLeft);
  Routine showTop = ShowCrystals({_box6});
  co_await std::move(showTop);
  Routine build = PlayLocalizedSoundRoutine(_firstLetsBuildLadderToUpAudioName);
  co_await std::move(build);

  const Ref<MathMoveNumbers5_1> self(this);
  const auto pingCrystal = [](const Ref<Platform::Transform>& crystal) {
    if (!crystal) return;
    if (LaddersHasOutline(crystal)) {
      TweenUtil::PingAndOutline(crystal->GameObject());
    } else {
      TweenUtil::PingObject(crystal, 0.2f);
    }
  };
  for (std::size_t j = 0; j < _dropPointsLeft.size(); ++j) {
    const auto index = static_cast<std::int32_t>(j);
    const std::int32_t n = ExpectedLeft(index);
    const std::vector<Ref<Platform::Transform>> crystals =
        LaddersChildren(LaddersCrystals(_dropPointsLeft[j]));
    const auto count = static_cast<std::int32_t>(crystals.size());
    // Counts all crystals but the last, then announces the last as one more. A step expecting 3
    // with three crystals is heard as 1, 2, "and one more", 3. A step expecting 1 has nothing to
    // add to and is simply named.
    if (n > 1) {
      for (std::int32_t i = 0; i + 1 < count; ++i) {
        pingCrystal(crystals[LaddersIndex(i)]);
        Routine say = PlayNumberSoundRoutine(i + 1, 0.0f);
        co_await std::move(say);
        co_await Platform::WaitSeconds{0.2f};
      }
      Routine oneMore = PlayLocalizedSoundRoutine(_andOneMoreAudioName);
      co_await std::move(oneMore);
      if (count > 0) pingCrystal(crystals[LaddersIndex(count - 1)]);
      co_await Platform::WaitSeconds{0.2f};
      Routine say = PlayNumberSoundRoutine(n, 0.0f);
      co_await std::move(say);
      co_await Platform::WaitSeconds{0.2f};
    } else {
      if (count > 0) pingCrystal(crystals[0]);
      Routine say = PlayNumberSoundRoutine(n, 0.0f);
      co_await std::move(say);
      co_await Platform::WaitSeconds{0.2f};
    }
    // Started without waiting, so the child can answer while it plays; StopPlayingAllPhrases cuts
    // off whatever is left of it once the answer is there.
    PlayLocalizedSound(_letsFindStepWithSameNumberAudioName);
    Routine answer = WaitingForPlayerActionRoutine(
        [self, index, n] { return self && self->_choiceSetLeft.GetValueInDropPoint(index) != n; },
        0.0f);
    co_await std::move(answer);
    const std::int32_t placed = _choiceSetLeft.PlacedDropPoints[j];
    // Locks the right box on its step, so it can't be dragged off again while later steps are
    // being worked on.
    if (const Ref<Draggable> box = _choiceSetLeft.DraggableOf(placed)) box->SetEnabled(false);
    StopPlayingAllPhrases();
    co_await Platform::WaitSeconds{0.5f};
  }

  // Only the left steps are cleared. The crystals of _box6 stay, as the first right step is
  // compared with them.
  Routine hideLeft = HideCrystals(_dropPointsLeft);
  co_await std::move(hideLeft);
  Routine showRight = ShowCrystals(_dropPointsRight);
  co_await std::move(showRight);

  Routine compare = PlayLocalizedSoundRoutine(Base::Format(_nowLetsCompareAudioNameTemplate, 1));
  co_await std::move(compare);
  // Holds the crystals of the step just above the current one: those of _box6 at first, then those
  // of each right step in turn.
  Ref<Platform::Transform> previous = LaddersCrystals(_box6);
  // The compare phrase with 1 has just played as the introduction, so the steps start at 2; with
  // five right steps the last one uses 6.
  std::int32_t c = 2;
  for (std::size_t a = 0; a < _dropPointsRight.size(); ++a) {
    const auto index = static_cast<std::int32_t>(a);
    const std::int32_t n = ExpectedRight(index);
    Routine next = PlayLocalizedSoundRoutine(Base::Format(_nowLetsCompareAudioNameTemplate, c));
    co_await std::move(next);
    c += 1;

    const std::vector<Ref<Platform::Transform>> above = LaddersChildren(previous);
    // Lights the last crystal of the step above, the one by which it exceeds the current step. The
    // glow stays on until HideCrystals or RewindDemonstration removes it.
    if (!above.empty() && LaddersHasOutline(above.back()))
      TweenUtil::PingAndGlowOutlineAndStay(above.back()->GameObject(), 0.1f, 2.0f, kLaddersOutline);
    Routine oneLess = PlayLocalizedSoundRoutine(Base::Format(_oneLessAudioNameTemplate, n));
    co_await std::move(oneLess);
    co_await Platform::WaitSeconds{0.2f};

    const Ref<Platform::Transform> crystals = LaddersCrystals(_dropPointsRight[a]);
    const std::vector<Ref<Platform::Transform>> own = LaddersChildren(crystals);
    for (std::size_t i = 0; i + 1 < own.size(); ++i) {
      if (own[i]) own[i]->GameObject()->SetActive(true);
      co_await Platform::WaitSeconds{0.1f};
    }

    // Finds the left box bearing the same number and highlights it as the example to match. The
    // material stays changed after this step; RewindDemonstration puts the default one back.
    const std::int32_t leftChoice = _choiceSetLeft.GetChoiceIndexForValue(n);
    const Ref<Draggable> leftBox = _choiceSetLeft.DraggableOf(leftChoice);
    if (const auto mesh = LaddersMesh(leftBox)) {
      if (_exampleTextHighlightedMaterial) mesh->SetSharedMaterial(_exampleTextHighlightedMaterial);
      TweenUtil::PingObject(mesh, 0.2f);
    }
    Routine say = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(say);
    co_await Platform::WaitSeconds{0.2f};

    PlayLocalizedSound(_letsFindStepWithSameNumberAudioName);
    previous = crystals;
    Routine answer = WaitingForPlayerActionRoutine(
        [self, index, n] { return self && self->_choiceSetRight.GetValueInDropPoint(index) != n; },
        0.0f);
    co_await std::move(answer);
    const std::int32_t placed = _choiceSetRight.PlacedDropPoints[a];
    if (const Ref<Draggable> box = _choiceSetRight.DraggableOf(placed)) box->SetEnabled(false);
    StopPlayingAllPhrases();
    co_await Platform::WaitSeconds{0.5f};
  }
  Routine rewind = TryWithoutMeAndRewind(RewindDemonstration());
  co_await std::move(rewind);
}

// Undoes what the demonstration changed before handing over to DuringRewindRoutine: left boxes
// locked, crystals shown, outlines lit and example texts highlighted.
Routine MathMoveNumbers5_1::RewindDemonstration() {
  co_await Platform::WaitSeconds{0.3f};
  // Only the left boxes are unlocked here; DealLadder enables the boxes it numbers on both
  // shelves.
  for (const Ref<Draggable>& box : _dragBoxesLeft)
    if (box) box->SetEnabled(true);
  Routine hideRight = HideCrystals(_dropPointsRight);
  co_await std::move(hideRight);
  co_await Platform::WaitSeconds{0.1f};
  if (const Ref<Platform::Transform> top = LaddersCrystals(_box6)) {
    top->GameObject()->SetActive(false);
    const std::vector<Ref<Platform::Transform>> crystals = LaddersChildren(top);
    // Hiding the parent would leave the outline of the last crystal switched on, and it would glow
    // again the next time these crystals are shown.
    if (!crystals.empty() && LaddersHasOutline(crystals.back()))
      TweenUtil::DeactivateOutline(crystals.back()->GameObject());
  }
  for (const Ref<Draggable>& box : _dragBoxesLeft) {
    const auto mesh = LaddersMesh(box);
    if (mesh && _exampleTextDefaultMaterial) mesh->SetSharedMaterial(_exampleTextDefaultMaterial);
    co_await Platform::WaitSeconds{0.1f};
  }
  Routine reset = DuringRewindRoutine();
  co_await std::move(reset);
}

// ---- the inactivity tutorial
// ----------------------------------------------------------------------

Routine MathMoveNumbers5_1::TutorialCoroutine() {
  co_await Platform::WaitSeconds{5.0f};
  // Without a start or target point the hand falls back to the activity's own position. Both are
  // read once, before the inactivity wait.
  const Vector3 start = _dragHandStart ? _dragHandStart->Position() : Transform()->Position();
  const Vector3 target = _dragHandTarget ? _dragHandTarget->Position() : Transform()->Position();
  const Ref<MathMoveNumbers5_1> self(this);
  Routine inactivity = WaitInactivity(
      5.0f,
      [self, start, target] {
        // One full ladder is enough to hold the hand back, even if the other is still empty. The
        // hand runs as a coroutine of its own, which is why StopTutorialCoroutine stops it
        // separately.
        if (self && !self->_choiceSetLeft.IsAllSlotsSet() && !self->_choiceSetRight.IsAllSlotsSet())
          self->StartCoroutine(self->WaitMovingHandRoutineOnce(start, target, 1.0f, 0.7f));
      },
      {});
  co_await std::move(inactivity);
}

bool MathMoveNumbers5_1::StopTutorialCoroutine() {
  StopMovingHand();
  return MathMoveNumbersBaseActivity::StopTutorialCoroutine();
}

}  // namespace Velmoor::App::Classroom
