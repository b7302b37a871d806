// The rod train's second-mistake scripts and its inactivity tutorial.

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Util;
using Quarn::Engine::TweenUtil;

namespace {

// Plays the spoken help for building a rod train: one script for each number from 2 to 5 after a
// second mistake, and a moving-hand tutorial when nothing happens. Each script alternates awaited
// phrases, glowing wagons and waits on the drag flags, and OnSecondFail chains the chosen one to a
// common rewind. The scripts share _activeTrainWagonsCount and _activeTrainWagonsSum:
// PutTrainWagon adds to them, FadeTrainWagons clears them, and the loops that offer wagons run
// until the count reaches their target. Glow handles sit in optional vectors parallel to the
// outlines, so a glow must be stopped through the same index that started it.
constexpr float kRodHintTakeWait = 0.4f;
constexpr float kRodTutorialRailWait = 5.0f;
constexpr float kRodTutorialHandStartDelay = 5.0f;
constexpr float kRodTutorialHandDelay = 5.0f;
constexpr float kRodTutorialHandDuration = 3.0f;
constexpr float kRodTutorialHandScale = 0.7f;

// Reads the whole colour and writes it back with a new alpha, so the tint is kept.
void RodSetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

// Fades the renderer out; targeted, so stopping its blink stops the fade too.
Tween RodFade(const Ref<Platform::SpriteRenderer>& renderer, float duration) {
  // The fade leaves alpha at 0, so a wagon that is to be shown again needs it put back, as
  // FadeTrainWagons does.
  return Platform::Tweens::ToTarget(
             renderer, [renderer] { return renderer->Color().a; },
             [renderer](float a) { RodSetAlpha(renderer, a); }, 0.0f, duration)
      .SetEase(Platform::Ease::InOutCubic);
}

// A glow that fades the outline out when it ends.
Tween RodGlowAndFade(const Ref<Platform::SpriteRenderer>& outline, float duration, float minAlpha,
                     float fade) {
  return TweenUtil::GlowOutlineAndStay(
      outline, duration,
      [outline, fade] {
        // The callback runs only when the glow ends, and the renderer may be gone by then.
        if (outline) RodFade(outline, fade);
      },
      minAlpha);
}

}  // namespace

// ---- building blocks ---------------------------------------------------------------------------

void MathCuisenaireRodsMakeTrainActivity::PutTrainWagon(std::int32_t length) {
  // The current wagon count doubles as the index of the next free slot. For the lengths 1 and 4 on
  // an empty train, slot 0 is placed from sum 0 and slot 1 from sum 1, which leaves a count of 2
  // and a sum of 5. A missing slot is logged and leaves both numbers as they were.
  const std::int32_t index = _activeTrainWagonsCount;
  const Ref<Wagon> slot = TrainWagon(index);
  if (!slot) {
    LogUtil::LogError(
        *this, Base::Format("No train wagon slot {0} for the example wagon {1}.", index, length));
    return;
  }
  // Ends a move still running on this slot before it is placed, as the move would otherwise
  // compete with the new position.
  StopMoveTrainWagon(index);
  slot->SetIsActive(true);
  slot->SetCurrentNumber(length);
  const Vector3 place = TrainPosition(_activeTrainWagonsSum, length);
  slot->Transform()->SetPosition(place);
  // The drag logic is told the same place as the transform, so that the two agree on where the
  // wagon stands.
  if (_trainDragAndDropLogic) _trainDragAndDropLogic->SetDraggableObjectPosition(index, place);
  // These change only after the place is worked out, because TrainPosition needs the sum of the
  // wagons before this one.
  _activeTrainWagonsCount += 1;
  _activeTrainWagonsSum += length;
  for (const auto& renderer : {slot->SpriteRenderer(), slot->BackSprite()}) {
    if (renderer) TweenUtil::GlowOutlineAndStay(renderer, GlowDuration, {}, GlowMinAlpha);
  }
  PlaySound(_backlight);
}

// Empties the train in three steps: fade both sprites of each wagon, wait for the fades, then
// switch the slots off and clear the totals. The slots are kept for reuse, not destroyed.
Routine MathCuisenaireRodsMakeTrainActivity::FadeTrainWagons() {
  // Taken once, so both loops cover the same slots even if the total changes during the wait.
  const std::int32_t count = _activeTrainWagonsCount;
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Wagon> wagon = TrainWagon(i);
    if (!wagon) continue;
    for (const auto& renderer : {wagon->SpriteRenderer(), wagon->BackSprite()}) {
      if (renderer) RodFade(renderer, TrainFadeDuration);
    }
  }
  co_await Platform::WaitSeconds{TrainFadeDuration};
  // The extra frame lets the last fade update run first; otherwise it could overwrite the alpha
  // restored below.
  co_await Platform::EndOfFrame{};
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<Wagon> wagon = TrainWagon(i);
    if (!wagon) continue;
    // Switched off before alpha returns to 1, so the faded wagon does not flash back into view.
    wagon->SetIsActive(false);
    for (const auto& renderer : {wagon->SpriteRenderer(), wagon->BackSprite()}) {
      if (renderer) RodSetAlpha(renderer, 1.0f);
    }
  }
  _activeTrainWagonsCount = 0;
  _activeTrainWagonsSum = 0;
}

// Starts the glow of one outline and keeps its handle at the same index, where StopWagonBlinks
// looks for it. An index out of range or an empty outline is ignored.
void MathCuisenaireRodsMakeTrainActivity::GlowWagonOutline(
    std::optional<std::vector<Tween>>& tweens,
    const std::vector<Ref<Platform::SpriteRenderer>>& outlines, std::int32_t index) {
  // StopWagonBlinks resets the vector, so a loop that glows again after a stop relies on its being
  // created anew here.
  if (!tweens) tweens.emplace(outlines.size(), nullptr);
  if (index < 0 || static_cast<std::size_t>(index) >= outlines.size()) return;
  const Ref<Platform::SpriteRenderer>& outline = outlines[static_cast<std::size_t>(index)];
  if (!outline) return;
  if (static_cast<std::size_t>(index) >= tweens->size()) tweens->resize(outlines.size(), nullptr);
  (*tweens)[static_cast<std::size_t>(index)] =
      TweenUtil::GlowOutlineAndStay(outline, GlowDuration, {}, GlowMinAlpha);
}

// Stops the held glows and then drops the vector. A second call finds no vector and returns at
// once, so callers need not know whether a glow is running.
void MathCuisenaireRodsMakeTrainActivity::StopWagonBlinks(
    std::optional<std::vector<Tween>>& tweens,
    const std::vector<Ref<Platform::SpriteRenderer>>& outlines) {
  if (!tweens) return;
  const std::size_t count = std::min(tweens->size(), outlines.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Only a slot that holds a glow changes its outline.
    if (outlines[i] && (*tweens)[i] != nullptr) {
      TweenUtil::StopOutlineBlink(outlines[i], static_cast<int>(i), &*tweens);
    }
  }
  tweens.reset();
}

void MathCuisenaireRodsMakeTrainActivity::StopInventoryWagonBlinks() {
  StopWagonBlinks(_inventoryWagonTweens, _inventoryWagonOutlines);
}

void MathCuisenaireRodsMakeTrainActivity::StopTrainWagonBlinks() {
  StopWagonBlinks(_trainWagonTweens, _trainWagonOutlines);
}

// Waits in two stages: first for the drag to begin, then for the drop to find its point. Between
// them it keeps the glow for the given pause and runs afterFirst, which the callers use to stop
// the blinking.
Routine MathCuisenaireRodsMakeTrainActivity::WaitPut(bool* beginFlag, bool* foundFlag, float pause,
                                                     Base::Action<> afterFirst) {
  // A drop also ends this stage, so a drag start that was missed cannot hold the script. Here
  // foundFlag is read directly, and its Util::Check is left to the second stage.
  Platform::WaitUntil begun{
      [beginFlag, foundFlag] { return Util::Check(*beginFlag) || *foundFlag; }};
  co_await std::move(begun);
  if (pause > 0.0f) co_await Platform::WaitSeconds{pause};
  if (afterFirst) afterFirst();
  Platform::WaitUntil found{[foundFlag] { return Util::Check(*foundFlag); }};
  co_await std::move(found);
}

// Offers the inventory wagons from firstIndex up to but not including endIndex until the train
// holds targetCount wagons. The range is cut to the existing wagons: 0 to 4 with three wagons
// offers indices 0, 1 and 2. The screen is unlocked only for the offer and locked again at the
// end.
Routine MathCuisenaireRodsMakeTrainActivity::BlinkInventoryWagons(std::int32_t targetCount,
                                                                  std::int32_t firstIndex,
                                                                  std::int32_t endIndex) {
  const std::int32_t first = std::max(firstIndex, 0);
  const std::int32_t end = std::min(endIndex, _inventoryWagonsCount);
  if (end <= first) {
    // Nothing could be offered: waiting for a wagon would hold the hint for ever.
    LogUtil::LogError(*this, Base::Format("No inventory wagon between {0} and {1} to offer.",
                                          firstIndex, endIndex));
    co_return;
  }
  SetScreenLocked(false);
  // The count decides, not the drop: if it is still too low after a drop, the same wagons glow and
  // can be taken again.
  while (_activeTrainWagonsCount < targetCount) {
    _inventoryWagonTweens.emplace(_inventoryWagonOutlines.size(), nullptr);
    for (std::int32_t i = first; i < end; ++i) {
      GlowWagonOutline(_inventoryWagonTweens, _inventoryWagonOutlines, i);
      if (const Ref<Wagon> wagon = InventoryWagon(i)) wagon->SetIsColliderActive(true);
    }
    PlaySound(_backlight);
    Routine put =
        WaitPut(&_isBeginDrag, &_isPointFound, 0.0f, [this] { StopInventoryWagonBlinks(); });
    co_await std::move(put);
    // Closes the offer before the count is tested again, so no further wagon can be taken once the
    // target is reached.
    for (std::int32_t i = first; i < end; ++i) {
      if (const Ref<Wagon> wagon = InventoryWagon(i)) wagon->SetIsColliderActive(false);
    }
  }
  SetScreenLocked(true);
}

// Counts aloud the units still missing, lighting the two outlines that bound each one. With six
// outlines and a sum of 2, it says 1 for outlines 2 and 3, 2 for 3 and 4, and 3 for 4 and 5, then
// stops because p is 6. A full train gives no step at all.
Routine MathCuisenaireRodsMakeTrainActivity::EmptyRailsCounting() {
  const auto rails = static_cast<std::int32_t>(_railOutlines.size());
  for (std::int32_t k = 1;; ++k) {
    const std::int32_t p = _activeTrainWagonsSum + k;
    if (p >= rails) break;
    PlayNumberSound(k, false);
    const Ref<Platform::SpriteRenderer> left = _railOutlines[static_cast<std::size_t>(p - 1)];
    const Ref<Platform::SpriteRenderer> right = _railOutlines[static_cast<std::size_t>(p)];
    if (left) _railTween1 = RodGlowAndFade(left, GlowDuration, GlowMinAlpha, RailGlowFade);
    if (right) _railTween2 = RodGlowAndFade(right, GlowDuration, GlowMinAlpha, RailGlowFade);
    co_await Platform::WaitSeconds{RailCountingStep};
    co_await Platform::EndOfFrame{};
    // The right outline of this step is the left one of the next, so its glow has to end before
    // the next one starts on it.
    if (left) TweenUtil::StopSpriteBlink(left, _railTween1, false);
    if (right) TweenUtil::StopSpriteBlink(right, _railTween2, false);
  }
}

// Both the tutorial itself and StopTutorialCoroutine call this. The reset at the end makes the
// later call do nothing.
void MathCuisenaireRodsMakeTrainActivity::StopBlink() {
  if (!_tweens || _tweens->empty() || _tweens->front() == nullptr) return;
  const std::size_t count = std::min(_tweens->size(), _railOutlines.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (_railOutlines[i])
      TweenUtil::StopOutlineBlink(_railOutlines[i], static_cast<int>(i), &*_tweens);
  }
  _tweens.reset();
}

// ---- the scripts -------------------------------------------------------------------------------

Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail() {
  // A number without a script is logged and returns before the common part, so no rewind runs for
  // it.
  Routine script;
  switch (_currentNumber) {
    case 2:
      script = OnSecondFail2();
      break;
    case 3:
      script = OnSecondFail3();
      break;
    case 4:
      script = OnSecondFail4();
      break;
    case 5:
      script = OnSecondFail5();
      break;
    default:
      LogUtil::LogError(*this,
                        Base::Format("No second-mistake hint for the number {0}.", _currentNumber));
      co_return;
  }
  Routine common = CommonSecondFail(std::move(script));
  co_await std::move(common);
}

// Awaits the script to its end before the rewind starts, so the rewind cannot overlap the hint.
Routine MathCuisenaireRodsMakeTrainActivity::CommonSecondFail(Routine script) {
  co_await std::move(script);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// Returns only when the phrase's routine has ended. The scripts call PlayLocalizedSound instead
// where the next step should begin while the phrase is still heard.
Routine MathCuisenaireRodsMakeTrainActivity::Speak(const std::string& phrase) {
  Routine speech = PlayLocalizedSoundRoutine(phrase);
  co_await std::move(speech);
}

// Shows two finished trains one after the other. PutTrainWagon appends to whatever is there, so
// the train must be empty at the start; each fade empties it again, and the child's turn begins
// with a count and sum of 0.
Routine MathCuisenaireRodsMakeTrainActivity::ShowExampleTrains(std::vector<std::int32_t> first,
                                                                 std::vector<std::int32_t> second) {
  Routine s9 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_9);
  co_await std::move(s9);
  Routine s15 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15);
  co_await std::move(s15);
  for (const std::int32_t length : first) PutTrainWagon(length);
  co_await Platform::WaitSeconds{ExampleTrainWait};
  Routine fade1 = FadeTrainWagons();
  co_await std::move(fade1);
  Routine s16 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_16);
  co_await std::move(s16);
  for (const std::int32_t length : second) PutTrainWagon(length);
  co_await Platform::WaitSeconds{ExampleTrainWait};
  Routine fade2 = FadeTrainWagons();
  co_await std::move(fade2);
  // With all colliders off, only the wagons that BlinkInventoryWagons switches on can be taken in
  // the steps that follow.
  SetInventoryCollidersActive(false);
  SetTrainCollidersActive(false);
}

// The child picks the first wagon freely from lengths 1 to 4, and the script then asks for the one
// that completes the rod. With a rod length of 5 and a first wagon of 3, the rails count 1 and 2,
// m is 2 and only index 1 is offered.
Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail2() {
  Routine examples = ShowExampleTrains({1, 4}, {2, 3});
  co_await std::move(examples);
  Routine s14 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_14);
  co_await std::move(s14);
  Routine firstWagon = BlinkInventoryWagons(1, 0, 4);
  co_await std::move(firstWagon);
  Routine s11 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11);
  co_await std::move(s11);
  Routine counting = EmptyRailsCounting();
  co_await std::move(counting);
  Routine s12 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12);
  co_await std::move(s12);
  const std::int32_t m = _yellowRodLength - _activeTrainWagonsSum;
  Routine missing = PlayNumberSoundRoutine(m, 0.0f);
  co_await std::move(missing);
  PlayLocalizedSound(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13);
  // A wagon's length is its inventory index plus one, so the range from m - 1 to m holds just the
  // wagon of length m.
  Routine lastWagon = BlinkInventoryWagons(2, m - 1, m);
  co_await std::move(lastWagon);
}

// Two wagons are chosen within a limit and the third is dictated. With a rod length of 5, the
// first offer ends at 1 + 5 - 0 - 3 = 3, so lengths 1 to 3 glow. After a 3, the second ends at 2 +
// 5 - 3 - 3 = 1, which leaves only length 1 and then m = 1 for the last.
Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail3() {
  Routine examples = ShowExampleTrains({1, 1, 3}, {1, 2, 2});
  co_await std::move(examples);
  for (std::int32_t i = 1; i <= 2; ++i) {
    Routine s10 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_10);
    co_await std::move(s10);
    // Only the wagons that still leave a unit for each wagon to come.
    Routine offer =
        BlinkInventoryWagons(i, 0, i + _yellowRodLength - _activeTrainWagonsSum - _currentNumber);
    co_await std::move(offer);
    Routine s11 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_11);
    co_await std::move(s11);
    Routine counting = EmptyRailsCounting();
    co_await std::move(counting);
  }
  Routine s12 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_12);
  co_await std::move(s12);
  const std::int32_t m = _yellowRodLength - _activeTrainWagonsSum;
  Routine missing = PlayNumberSoundRoutine(m, 0.0f);
  co_await std::move(missing);
  PlayLocalizedSound(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_13);
  Routine lastWagon = BlinkInventoryWagons(3, m - 1, m);
  co_await std::move(lastWagon);
}

// The part shared by the scripts for 4 and 5: the child fills the rod with unit wagons, which are
// then counted aloud. The train is left glowing, and OnSecondFail4 stops that glow itself.
Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail5_4() {
  PlayLocalizedSound(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_1);
  // Starts at 1, so the unit wagon at index 0 is left alone and the longer ones cannot be taken.
  for (std::int32_t i = 1; i < _inventoryWagonsCount; ++i) {
    if (const Ref<Wagon> wagon = InventoryWagon(i)) wagon->SetIsColliderActive(false);
  }
  SetTrainCollidersActive(false);
  SetScreenLocked(false);
  _inventoryWagonTweens.emplace(_inventoryWagonOutlines.size(), nullptr);
  // Comparing a count with a length works because each wagon offered here is one unit long.
  while (_activeTrainWagonsCount < _yellowRodLength) {
    GlowWagonOutline(_inventoryWagonTweens, _inventoryWagonOutlines, 0);
    PlaySound(_backlight);
    // The prompt for another wagon makes sense only once the first one is in place.
    if (_activeTrainWagonsCount > 0) {
      PlayLocalizedSound(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_2, {}, false, true);
    }
    Routine put = WaitPut(&_isBeginDrag, &_isPointFound, kRodHintTakeWait,
                          [this] { StopInventoryWagonBlinks(); });
    co_await std::move(put);
  }
  SetScreenLocked(true);
  Routine s3 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_3);
  co_await std::move(s3);
  _trainWagonTweens.emplace(_trainWagonOutlines.size(), nullptr);
  for (std::int32_t i = 0; i < _trainWagonsCount; ++i) {
    GlowWagonOutline(_trainWagonTweens, _trainWagonOutlines, i);
    Routine number = PlayNumberSoundRoutine(i + 1, 0.0f);
    // Awaiting each number keeps the glow in step with the voice: wagon i lights up as i + 1 is
    // spoken.
    co_await std::move(number);
  }
}

// Turns five units into four wagons. The last wagons are taken off while the count is 4 or more,
// so 5 becomes 3, and a wagon of length 2 then brings the count to 4 and the sum to 3 + 2 = 5.
Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail4() {
  Routine s5 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_5);
  co_await std::move(s5);
  Routine shared = OnSecondFail5_4();
  co_await std::move(shared);
  Routine s6 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_6);
  co_await std::move(s6);
  StopTrainWagonBlinks();
  SetScreenLocked(false);
  // While wagons are being taken off, the unit wagon must not be available to refill the train.
  if (const Ref<Wagon> white = InventoryWagon(0)) white->SetIsColliderActive(false);
  _trainWagonTweens.emplace(_trainWagonOutlines.size(), nullptr);
  while (_activeTrainWagonsCount >= 4) {
    // Only the last wagon is opened, so the train shortens from its end and no gap appears. The
    // index is kept because the count has changed by the time this slot's collider is closed
    // again.
    const std::int32_t last = _activeTrainWagonsCount - 1;
    GlowWagonOutline(_trainWagonTweens, _trainWagonOutlines, last);
    if (const Ref<Wagon> wagon = TrainWagon(last)) wagon->SetIsColliderActive(true);
    Routine taken = WaitPut(&_isTrainWagonBeginDrag, &_isTrainWagonPointFound, kRodHintTakeWait,
                            [this] { StopTrainWagonBlinks(); });
    co_await std::move(taken);
    if (const Ref<Wagon> wagon = TrainWagon(last)) wagon->SetIsColliderActive(false);
  }
  Routine s7 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_7);
  co_await std::move(s7);
  if (const Ref<Wagon> red = InventoryWagon(1)) red->SetIsColliderActive(true);
  while (_activeTrainWagonsCount != _currentNumber) {
    _inventoryWagonTweens.emplace(_inventoryWagonOutlines.size(), nullptr);
    GlowWagonOutline(_inventoryWagonTweens, _inventoryWagonOutlines, 1);
    PlaySound(_backlight);
    Routine put = WaitPut(&_isBeginDrag, &_isPointFound, kRodHintTakeWait,
                          [this] { StopInventoryWagonBlinks(); });
    co_await std::move(put);
  }
  Routine s8 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_8);
  co_await std::move(s8);
}

// Five unit wagons are already the answer, so nothing has to be exchanged after the shared part.
Routine MathCuisenaireRodsMakeTrainActivity::OnSecondFail5() {
  Routine s = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2);
  co_await std::move(s);
  Routine shared = OnSecondFail5_4();
  co_await std::move(shared);
  Routine s4 = Speak(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_4);
  co_await std::move(s4);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathCuisenaireRodsMakeTrainActivity::TutorialCoroutine() {
  // Copied into the wait's condition. When there is no first-mistake phrase, only the task
  // explanation can start the tutorial.
  const std::optional<std::string> firstFail = FirstFailPhrase();
  Platform::WaitUntil explanationStarted{[this, firstFail] {
    return IsCurrentPhrase(TaskExplanationPhrase) || (firstFail && IsCurrentPhrase(*firstFail));
  }};
  co_await std::move(explanationStarted);

  _tweens.emplace(_railOutlines.size(), nullptr);
  for (std::size_t i = 0; i < _railOutlines.size(); ++i) {
    if (_railOutlines[i]) {
      (*_tweens)[i] = RodGlowAndFade(_railOutlines[i], GlowDuration, GlowMinAlpha, RailGlowFade);
    }
  }
  co_await Platform::WaitSeconds{kRodTutorialRailWait};
  StopBlink();

  const Vector3 start =
      (_inventory ? _inventory->Transform()->LocalPosition() : Transform()->Position()) +
      Vector3{0.0f, 1.0f, 0.0f};
  // Without rails the hand's path starts and ends at the same point.
  const Vector3 end = _rails ? _rails->Transform()->LocalPosition() : start;
  const auto acted = [this] { return Util::Check(_isPointFound) || Util::Check(_isBeginDrag); };
  // The hand is offered again after each action until the wagons fill the rod; only then does the
  // tutorial point to the next step.
  while (_activeTrainWagonsSum < _yellowRodLength) {
    Routine hand = TutorialMovingHandCoroutine(acted, start, end, kRodTutorialHandStartDelay,
                                               kRodTutorialHandDelay, kRodTutorialHandDuration,
                                               kRodTutorialHandScale);
    co_await std::move(hand);
  }
  Routine next = TutorialNextHandCoroutine(acted);
  co_await std::move(next);
}

// The tutorial may be stopped while the rails still glow, before it reaches its own StopBlink, so
// the glow is ended here. The base class's answer is passed on unchanged.
bool MathCuisenaireRodsMakeTrainActivity::StopTutorialCoroutine() {
  const bool stopped = MathNumberActivity::StopTutorialCoroutine();
  if (stopped) StopBlink();
  return stopped;
}

}  // namespace Velmoor::App::Classroom
