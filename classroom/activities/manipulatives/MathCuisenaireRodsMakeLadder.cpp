/*
 * Keeps a shuffled order of five columns in the choice set, judges it, and plays the scenes that
 * follow the answer. PlacedDropPoints, indexed by place and holding a column number, is the shared
 * record of that order: the reset fills it, and the fail test, the locks and the second hint read
 * it. OnShow has to hand over the places and wire up the columns before a reset can shuffle them.
 * UpdateResult then starts a success or a fail coroutine, and each of them passes on the
 * completion callback at its end.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeLadder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Column = Velmoor::Lib::Util::DraggableObject;

namespace {

constexpr const char* kLadderBlockPrefix = "block";
// These names must match the monkey's controller letter for letter, since they are plain strings
// that the compiler cannot check.
constexpr const char* kLadderWrongRodIndex = "WrongRodIndex";
constexpr const char* kLadderJumpWait = "JumpWait";
constexpr const char* kLadderHappyLoop = "Happy_loop";
constexpr const char* kLadderSadLoopPrefix = "Sad_loop_pos_";

// The cast does not check its input: -1 turns into a huge index. ColumnOnPlace and SetBlocksColor
// therefore rule out negative numbers before they call it.
std::size_t LadderIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// rfind with start position 0 can only match at the beginning, which makes this a starts-with test
// that respects case: "block3" passes, "Block3" and "myblock" do not. A null child is not a block.
bool LadderIsBlock(const Ref<Platform::Transform>& child) {
  return child && child->Name().rfind(kLadderBlockPrefix, 0) == 0;
}

}  // namespace

// SpeakStep fills the {0} of the template, so step 4 asks for the phrase id ending in "Mis2_4".
MathCuisenaireRodsMakeLadder::MathCuisenaireRodsMakeLadder()
    : _weNeedToSwapColumnsAudioName("Classroom_Math_Block2_Cuisenaire_Rods_Make_Ladder_Mis1"),
      _letsHelpMonkeyAudioName("Classroom_Math_Block2_Cuisenaire_Rods_Make_Ladder_Mis2"),
      _columnsOneAudioNameTemplate("Classroom_Math_Block2_Cuisenaire_Rods_Make_Ladder_Mis2_{0}") {}

// ---- small helpers
// -------------------------------------------------------------------------------

bool MathCuisenaireRodsMakeLadder::Valid() const {
  // The number of columns must match exactly, while extra places are accepted as long as none of
  // them is null. Code that indexes both lists with 0 to 4 relies on this test having passed.
  return _columns.size() == LadderIndex(ColumnCount) &&
         _dropPoints.size() >= LadderIndex(ColumnCount) &&
         std::all_of(_columns.begin(), _columns.end(), [](const auto& c) { return bool(c); }) &&
         std::all_of(_dropPoints.begin(), _dropPoints.end(), [](const auto& p) { return bool(p); });
}

void MathCuisenaireRodsMakeLadder::PlayClip(const Ref<Quarn::Sound::Sound>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathCuisenaireRodsMakeLadder::OnMonkeyFun() { PlayClip(_monkeyFunClip); }
void MathCuisenaireRodsMakeLadder::OnMonkeySad() { PlayClip(_monkeySadClip); }
void MathCuisenaireRodsMakeLadder::OnMonkeyJump() { PlayClip(_monkeyJumpClip); }

// Goes from a place to its column; GetDropPointIndexFromChoiceIndex goes the other way. With the
// order {2, 0, 1, 3, 4}, place 0 gives column 2. Both the place and the stored column number are
// range-checked, so a stored -1 gives null instead of a bad read.
Ref<Column> MathCuisenaireRodsMakeLadder::ColumnOnPlace(std::int32_t place) const {
  if (place < 0 || LadderIndex(place) >= _choiceSet.PlacedDropPoints.size()) return nullptr;
  const std::int32_t column = _choiceSet.PlacedDropPoints[LadderIndex(place)];
  if (column < 0 || LadderIndex(column) >= _columns.size()) return nullptr;
  return _columns[LadderIndex(column)];
}

// Paints all blocks of a column at once, as the reset needs; ColoriseColumn paints the same
// children one after another. Children without the block prefix or without a sprite renderer keep
// their look.
void MathCuisenaireRodsMakeLadder::SetBlocksColor(std::int32_t column,
                                                  const Platform::Color& color) {
  if (column < 0 || LadderIndex(column) >= _columns.size() || !_columns[LadderIndex(column)])
    return;
  const Ref<Platform::Transform> transform = _columns[LadderIndex(column)]->Transform();
  for (int c = 0; c < transform->ChildCount(); ++c) {
    const Ref<Platform::Transform> child = transform->GetChild(c);
    if (!LadderIsBlock(child)) continue;
    if (const auto sprite = child->GetComponent<Platform::SpriteRenderer>())
      sprite->SetColor(color);
  }
}

void MathCuisenaireRodsMakeLadder::PingTile(std::int32_t tile) {
  if (!_mathpath) return;
  _mathpath->Highlight(tile, false);
  _mathpath->Ping(tile);
}

// The phrase is taken by value so that it lives in the coroutine's own frame. SpeakStep passes a
// freshly formatted temporary, which a reference parameter could outlive.
Routine MathCuisenaireRodsMakeLadder::Speak(std::string phrase, float pause) {
  Routine say = PlayLocalizedSoundRoutine(std::move(phrase), {}, false, false, pause);
  co_await std::move(say);
}

Routine MathCuisenaireRodsMakeLadder::SpeakStep(std::int32_t n, float pause) {
  Routine say = Speak(Base::Format(_columnsOneAudioNameTemplate, n), pause);
  co_await std::move(say);
}

// Neither a missing monkey, a missing state nor a timeout is fatal: each is logged and the routine
// simply ends, so the caller's next steps run in every case.
Routine MathCuisenaireRodsMakeLadder::WaitForMonkeyState(std::string state) {
  const Ref<Platform::Animator> monkey = _monkey1;
  if (!monkey) {
    Quarn::LogUtil::LogError(*this, Base::Format("No monkey to reach its state {0}.", state));
    co_return;
  }
  if (!monkey->HasState(0, Platform::Animator::StringToHash(state))) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The monkey has no state {0}; the lesson goes on.", state));
    co_return;
  }
  const float deadline = Platform::Time::Time() + MonkeyStateWaitLimit;
  // The predicate holds its own copies of the monkey, the name and the deadline. It also ends the
  // wait when the monkey is destroyed meanwhile, since no state could be reached after that.
  Platform::WaitUntil reached{[monkey, state, deadline] {
    return !monkey || monkey->GetCurrentAnimatorStateInfo(0).IsName(state) ||
           Platform::Time::Time() >= deadline;
  }};
  co_await std::move(reached);
  // The wait ends in the same way for arrival and for timeout, so the state is read once more to
  // tell them apart.
  if (monkey && !monkey->GetCurrentAnimatorStateInfo(0).IsName(state)) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The monkey did not reach its state {0}; the lesson goes on.", state));
  }
}

// ---- the ladder
// ----------------------------------------------------------------------------------

void MathCuisenaireRodsMakeLadder::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  // The places go into the choice set before the base class's OnShow runs, so whatever that call
  // does with the set already finds them.
  _choiceSet.SetDropPoints(_dropPoints);
  MathChooseVariantActivity::OnShow(viewController, config, data);
  // With a bad setup the columns are never wired for swapping. ResetStateInternal makes the same
  // test and then leaves the order alone.
  if (!Valid()) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The ladder needs {0} columns and places, it has {1} and {2}.",
                            ColumnCount, _columns.size(), _dropPoints.size()));
    return;
  }
  const Ref<MathCuisenaireRodsMakeLadder> self(this);
  InitializeSwappableChoices(
      _choiceSet, AsChoiceObjects(_columns),
      [self](std::int32_t i, Ref<Draggable> column) {
        if (self) self->OnColumnLift(i, column);
      },
      [self](std::int32_t i, Ref<Draggable> column) {
        if (self) self->OnColumnSwapped(i, column);
      },
      [self](std::int32_t i, Ref<Draggable> column) {
        if (self) self->OnColumnHome(i, column);
      },
      [self](std::int32_t place, Ref<Draggable> column) {
        return self && self->NearAnotherColumn(place, column);
      },
      true);
}

bool MathCuisenaireRodsMakeLadder::NearAnotherColumn(std::int32_t place,
                                                     const Ref<Draggable>& column) const {
  const Ref<Column> standing = ColumnOnPlace(place);
  if (!standing || !column || Ref<Draggable>(standing) == column) return false;
  return std::fabs(column->Transform()->Position().x - standing->Transform()->Position().x) <
         SwapDistance;
}

void MathCuisenaireRodsMakeLadder::ResetStateInternal() {
  MathChooseVariantActivity::ResetStateInternal();
  if (_mathpath) _mathpath->HideAll();
  if (_monkey1) {
    _monkey1->SetTrigger("Reset");
    // Zero stands for no wrong rod, which is why FailRoutine writes the failing place plus one.
    _monkey1->SetInteger(kLadderWrongRodIndex, 0);
  } else {
    Quarn::LogUtil::LogError(*this, "The ladder has no monkey; it does not climb.");
  }
  // Undoes the place locks of LockAllColumnsExcluding; the SetEnabled calls further down undo its
  // column locks.
  std::fill(_choiceSet.DisabledDropPoints.begin(), _choiceSet.DisabledDropPoints.end(), false);
  if (!Valid() || _choiceSet.InitialPositions.size() < LadderIndex(ColumnCount)) return;

  for (std::int32_t c = 0; c < ColumnCount; ++c) {
    _columns[LadderIndex(c)]->SetEnabled(true);
    SetBlocksColor(c, Platform::Color::White());
  }

  // Each pass draws one column from those left and gives it the next place, so each column is used
  // exactly once. Draws of 2, 0, 4, 1, 3 give PlacedDropPoints {2, 0, 4, 1, 3}. Note the two index
  // orders: PlacedDropPoints is indexed by place, InitialPositions by column.
  std::vector<std::int32_t> left;
  for (std::int32_t c = 0; c < ColumnCount; ++c) left.push_back(c);
  for (std::int32_t place = 0; !left.empty(); ++place) {
    const std::int32_t c = Quarn::Collections::ArrayExt::RemoveRandom(left);
    _choiceSet.PlacedDropPoints[LadderIndex(place)] = c;
    // Homes are local positions: the place's world position in the column's parent.
    const Ref<Platform::Transform> parent = _columns[LadderIndex(c)]->Transform()->Parent();
    const Vector3 world = _dropPoints[LadderIndex(place)]->Position();
    _choiceSet.InitialPositions[LadderIndex(c)] =
        parent ? parent->InverseTransformPoint(world) : world;
  }
  for (std::int32_t c = 0; c < ColumnCount; ++c) {
    const std::size_t i = LadderIndex(c);
    const Ref<Platform::Transform> transform = _columns[i]->Transform();
    // A column already within 0.00001 units of its new home (the limit is squared) gets no tween.
    // For the others the old tween is killed first, or two tweens would pull the same transform to
    // different homes.
    if ((transform->LocalPosition() - _choiceSet.InitialPositions[i]).SqrMagnitude() < 1e-10f)
      continue;
    TweenUtil::KillAndClear(_choiceSet.Choicetweens[i]);
    _choiceSet.Choicetweens[i] =
        Platform::Tweens::LocalMove(transform, _choiceSet.InitialPositions[i], ShuffleMoveDuration);
  }
}

// Once the child takes hold of a column, both kinds of help are stopped so that no hand moves over
// the drag.
void MathCuisenaireRodsMakeLadder::OnColumnLift(std::int32_t index, const Ref<Draggable>& column) {
  (void)index;
  (void)column;
  StopTutorialCoroutine();
  StopNextHelpHand();
}

void MathCuisenaireRodsMakeLadder::OnColumnSwapped(std::int32_t index,
                                                   const Ref<Draggable>& column) {
  (void)index;
  (void)column;
  // During the guided correction the hint itself leads the child, so no further help hand is
  // scheduled.
  if (!IsWorkingOnMistakes) StartWaitingNextHelpHand(10.0f, 1.5f);
}

void MathCuisenaireRodsMakeLadder::OnColumnHome(std::int32_t index, const Ref<Draggable>& column) {
  StopNextHelpHand();
  const std::size_t i = LadderIndex(index);
  if (!column || i >= _choiceSet.Choicetweens.size()) return;
  // The home may have changed during the flight (a swap by another column): settle there.
  const Ref<MathCuisenaireRodsMakeLadder> self(this);
  // The running flight is wrapped in a sequence stored in the same slot, so killing the slot's
  // tween also stops the follow-up. The callback reads InitialPositions only when the flight is
  // over, and so finds the home as it is then.
  Tween& flight = _choiceSet.Choicetweens[i];
  flight = Platform::Tweens::Sequence().Append(flight).AppendCallback([self, i, column] {
    if (!self || !column || i >= self->_choiceSet.InitialPositions.size()) return;
    self->_choiceSet.Choicetweens[i] =
        Platform::Tweens::LocalMove(column->Transform(), self->_choiceSet.InitialPositions[i],
                                    FlightDuration)
            .SetEase(Platform::Ease::InOutCubic);
  });
}

// Scans from the bottom step, so with {0, 2, 1, 3, 4} the answer is 1, although place 2 is wrong
// too. A placement list that is too short counts as wrong at its first absent place.
std::int32_t MathCuisenaireRodsMakeLadder::GetFailIndex() const {
  for (std::int32_t place = 0; place < ColumnCount; ++place) {
    if (LadderIndex(place) >= _choiceSet.PlacedDropPoints.size() ||
        _choiceSet.PlacedDropPoints[LadderIndex(place)] != place)
      return place;
  }
  return -1;
}

MathCuisenaireRodsMakeLadder::ResultType MathCuisenaireRodsMakeLadder::CheckResult() {
  return GetFailIndex() == -1 ? ResultType::Completed : ResultType::Failed;
}

Routine MathCuisenaireRodsMakeLadder::ColoriseColumn(std::int32_t i) {
  if (i < 0 || LadderIndex(i) >= _columns.size() || !_columns[LadderIndex(i)]) co_return;
  // Column 0 is silent and column i uses clip i − 1: column 3 needs at least three clips and plays
  // the one at index 2.
  if (i > 0 && _levelClips.size() >= LadderIndex(i)) PlayClip(_levelClips[LadderIndex(i - 1)]);
  const Platform::Color color = LadderIndex(i) < _columnColors.size()
                                    ? _columnColors[LadderIndex(i)]
                                    : Platform::Color::White();
  const Ref<Platform::Transform> transform = _columns[LadderIndex(i)]->Transform();
  bool first = true;
  for (int c = 0; c < transform->ChildCount(); ++c) {
    const Ref<Platform::Transform> child = transform->GetChild(c);
    if (!LadderIsBlock(child)) continue;
    // The pause comes before every block but the first, so a column of n blocks takes n − 1
    // pauses: four blocks take 0.6 s, and one block takes no time.
    if (!first) co_await Platform::WaitSeconds{ColourStep};
    first = false;
    if (const auto sprite = child->GetComponent<Platform::SpriteRenderer>())
      sprite->SetColor(color);
  }
}

void MathCuisenaireRodsMakeLadder::GlowColumn(const Ref<Column>& column) {
  if (!column) return;
  TweenUtil::GlowOutlineAndStay(column->GetComponentsInChildren<Platform::SpriteRenderer>(), 2.0f,
                                0.4f);
}

void MathCuisenaireRodsMakeLadder::LockAllColumnsExcluding(std::int32_t i, const Ref<Column>& a,
                                                           const Ref<Column>& b) {
  for (const Ref<Column>& column : _columns)
    if (column) column->SetEnabled(column == a || column == b);
  // The place where column i stands now is looked up before the loop, because it must stay open
  // together with place i for the swap to work. With the order {2, 0, 1, 3, 4} and i = 0, column 0
  // stands on place 1, so places 0 and 1 stay open and 2 to 4 are closed.
  const std::int32_t standing = _choiceSet.GetDropPointIndexFromChoiceIndex(i);
  for (std::size_t p = 0; p < _choiceSet.DisabledDropPoints.size(); ++p) {
    const auto place = static_cast<std::int32_t>(p);
    _choiceSet.DisabledDropPoints[p] = place != i && place != standing;
  }
}

// ---- the answer
// ----------------------------------------------------------------------------------

void MathCuisenaireRodsMakeLadder::UpdateResult(Base::Action<> onComplete) {
  // The base step runs first with an empty callback; the real onComplete is kept for the coroutine
  // started below. The result is set before that coroutine starts, so it can be read while the
  // animation still plays.
  ClassroomActivityBase::UpdateResult({});
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    StartCoroutine(FailRoutine(std::move(onComplete)));
  }
}

Routine MathCuisenaireRodsMakeLadder::SuccessRoutine(Base::Action<> onComplete) {
  co_await Platform::WaitSeconds{1.0f};
  // Columns light up strictly one after another. With heights 1 to 5 there are 0 + 1 + 2 + 3 + 4 =
  // 10 pauses of 0.2 s, about 2 seconds before the monkey jumps.
  for (std::int32_t i = 0; i < ColumnCount; ++i) {
    Routine colour = ColoriseColumn(i);
    co_await std::move(colour);
  }
  if (_monkey1) _monkey1->SetTrigger("Jump");
  Routine happy = WaitForMonkeyState(kLadderHappyLoop);
  co_await std::move(happy);
  co_await Platform::WaitSeconds{1.0f};
  if (onComplete) onComplete();
}

Routine MathCuisenaireRodsMakeLadder::FailRoutine(Base::Action<> onComplete) {
  const std::int32_t fail = GetFailIndex();
  co_await Platform::WaitSeconds{1.0f};
  if (_monkey1) {
    // The parameter counts from 1 and the state name from 0: a fault on place 2 sets the integer
    // to 3 and waits for "Sad_loop_pos_2". The integer is set before the trigger so that it is in
    // place when the jump begins.
    _monkey1->SetInteger(kLadderWrongRodIndex, fail + 1);
    _monkey1->SetTrigger("Jump");
  }
  Routine sad = WaitForMonkeyState(kLadderSadLoopPrefix + std::to_string(fail));
  co_await std::move(sad);
  GlowColumn(ColumnOnPlace(fail));
  co_await Platform::WaitSeconds{1.4f};
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathCuisenaireRodsMakeLadder::OnFirstFail() {
  Routine swap = Speak(_weNeedToSwapColumnsAudioName, 0.0f);
  co_await std::move(swap);
}

// Repairs the ladder from the bottom up. When step i begins, places 0 to i − 1 are already right,
// so the wanted column stands on place i or higher and a swap never disturbs finished steps. From
// {2, 0, 1, 3, 4}, step 0 gives {0, 2, 1, 3, 4} and step 1 gives the solved order.
Routine MathCuisenaireRodsMakeLadder::OnSecondFail() {
  Routine help = Speak(_letsHelpMonkeyAudioName, 0.3f);
  co_await std::move(help);
  if (!Valid()) co_return;
  if (_mathpath) _mathpath->Show();
  PingTile(0);
  if (_monkey1) {
    _monkey1->SetBool(kLadderJumpWait, true);
    _monkey1->SetTrigger("Jump");
  }

  const Ref<MathCuisenaireRodsMakeLadder> self(this);
  // Four rounds are enough: with columns 0 to 3 in place, the fifth can only be on its own.
  for (std::int32_t i = 0; i < ColumnCount - 1; ++i) {
    Routine colour = ColoriseColumn(i);
    co_await std::move(colour);
    const Ref<Column> wanted = _columns[LadderIndex(i)];
    const Ref<Column> current = ColumnOnPlace(i);
    if (current != wanted) {
      // Each round owns three phrase numbers: round 0 has 1 to 3, round 1 has 4 to 6, round 2 has
      // 7 to 9. Round 3 speaks only 10, because 11 is the closing phrase after the loop; hence the
      // i <= 2 tests.
      Routine first = SpeakStep(3 * i + 1, 2.0f);
      co_await std::move(first);
      if (i <= 2) {
        Routine second = SpeakStep(3 * i + 2, 2.0f);
        co_await std::move(second);
      }
      GlowColumn(current);
      GlowColumn(wanted);
      LockAllColumnsExcluding(i, current, wanted);
      // Waits while column i is not on place i.
      Routine swapped = WaitingForPlayerActionRoutine(
          [self, i] { return self && self->_choiceSet.GetDropPointIndexFromChoiceIndex(i) != i; },
          0.0f);
      co_await std::move(swapped);
      co_await Platform::WaitSeconds{0.3f};
    }
    if (i <= 2) {
      Routine third = SpeakStep(3 * i + 3, 2.0f);
      co_await std::move(third);
      if (_monkey1) _monkey1->SetBool(kLadderJumpWait, false);
    }
    PingTile(i + 1);
    if (i <= 2) {
      // Lets the frame end with JumpWait still false; otherwise false and true would be written
      // back to back within one frame.
      co_await Platform::EndOfFrame{};
      if (_monkey1) _monkey1->SetBool(kLadderJumpWait, true);
      Routine number = PlayNumberSoundRoutine(i + 1, 0.0f);
      co_await std::move(number);
      co_await Platform::WaitSeconds{1.0f};
    }
  }
  PingTile(ColumnCount);
  Routine colour = ColoriseColumn(ColumnCount - 1);
  co_await std::move(colour);
  Routine last = SpeakStep(11, 0.3f);
  co_await std::move(last);

  // Counts the strip from 0 to 4 aloud. Tile 5 comes after the loop because JumpWait has to be
  // cleared just before it.
  for (std::int32_t n = 0; n < ColumnCount; ++n) {
    PingTile(n);
    Routine number = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(number);
  }
  if (_monkey1) _monkey1->SetBool(kLadderJumpWait, false);
  PingTile(ColumnCount);
  Routine five = PlayNumberSoundRoutine(ColumnCount, 0.0f);
  co_await std::move(five);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// The strip is hidden completely before the base class's rewind begins, so the two do not run side
// by side.
Routine MathCuisenaireRodsMakeLadder::DuringRewindRoutine() {
  if (_mathpath) {
    Routine hide = _mathpath->HideRoutine();
    co_await std::move(hide);
  }
  Routine rewind = MathChooseVariantActivity::DuringRewindRoutine();
  co_await std::move(rewind);
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathCuisenaireRodsMakeLadder::TutorialCoroutine() {
  const Ref<MathCuisenaireRodsMakeLadder> self(this);
  Routine inactivity = StandardInactivityTutorialCoroutine(
      [self]() -> Routine {
        // The markers are read anew whenever the hand is asked for, so it follows them if they
        // have moved. Without both markers an empty routine is returned and no hand appears.
        if (!self || !self->_handStart || !self->_handTarget) return {};
        return self->WaitMovingHandRoutineOnce(self->_handStart->Position(),
                                               self->_handTarget->Position(), 1.0f, 0.7f);
      },
      5.0f);
  co_await std::move(inactivity);
}

bool MathCuisenaireRodsMakeLadder::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseVariantActivity::StopTutorialCoroutine();
  // The hand is stopped only when a tutorial was really running, so a hand started for another
  // reason is left alone by this call.
  if (wasRunning) StopMovingHand();
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
