/*
 * Answers the gates lesson from a number drum. Activation subscribes to the drum's events and each
 * reset rebuilds its tiles through NumberDrum. Scrolling raises a flag that the tutorial reads,
 * while coming to rest or tapping a tile sets the pick that IsCompleted compares with RightNumber.
 */
#include "classroom/activities/numbers/MathNumberGatesWithCounterActivity.h"

#include <utility>

#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;

namespace {

// Reach to either side of the drum's position, so the hand sweeps twice this distance.
constexpr float kCounterHandReach = 2.0f;
constexpr float kCounterHandStartDelay = 5.0f;
constexpr float kCounterHandDelay = 5.0f;
constexpr float kCounterHandDuration = 3.0f;
constexpr float kCounterHandScale = 0.7f;
constexpr float kCounterRewindTurnWait = 2.0f;

}  // namespace

// Sizes the list from the default count; BuildTiles resizes it if _numbersCount has another value
// by the next reset.
MathNumberGatesWithCounterActivity::MathNumberGatesWithCounterActivity() {
  _numbers.assign(static_cast<std::size_t>(_numbersCount), {});
}

void MathNumberGatesWithCounterActivity::Activate() {
  MathNumberGatesActivity::Activate();
  const Ref<MathNumberGatesWithCounterActivity> self(this);
  // Bound through the virtual slots, so a lesson's overrides receive the drum's events.
  _drum.Connect(
      _numbersScroll, _numbersLayout,
      [self] {
        if (self) self->OnScroll();
      },
      [self](std::int32_t child) {
        if (self) self->EndScroll(child);
      },
      [self](std::int32_t child, bool left) {
        if (self) self->NumberPositionChanged(child, left);
      });
}

void MathNumberGatesWithCounterActivity::Deactivate() {
  // Disconnected before the base deactivates, so no scroll or wrap event reaches the lesson during
  // that step.
  _drum.Disconnect();
  MathNumberGatesActivity::Deactivate();
}

void MathNumberGatesWithCounterActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  const Ref<MathNumberGatesWithCounterActivity> self(this);
  // RightNumber() is virtual, so a computed answer also decides how the tiles are numbered. With 3
  // tiles, a maximum of 10 and a right number of 4 they read 10, 1, 2.
  _drum.BuildTiles(*this, _numbersLayout, _numberTemplate, _numbersCount, RightNumber(), _maxNumber,
                   _numbers, [self](LightableTextNumber& tile) {
                     if (self) self->NumberClickHandler(tile);
                   });
  if (_gatesHighlight) _gatesHighlight->SetActive(false);
  _isDrumMoving = false;
}

bool MathNumberGatesWithCounterActivity::IsCompleted() { return _selectedNumber == RightNumber(); }

std::int32_t MathNumberGatesWithCounterActivity::RightNumber() { return _currentNumber; }

void MathNumberGatesWithCounterActivity::OnScroll() { _isDrumMoving = true; }

void MathNumberGatesWithCounterActivity::EndScroll(std::int32_t child) {
  // An index that matches no tile leaves the earlier pick standing.
  if (const auto number = NumberDrum::NumberAt(_numbers, child)) _selectedNumber = *number;
}

void MathNumberGatesWithCounterActivity::NumberClickHandler(LightableTextNumber& tile) {
  const std::int32_t number = tile.CurrentNumber();
  if (number == _selectedNumber) {
    // The chosen number tapped again: one step on, and the pick follows when the drum stops.
    MoveToNumber(number == _maxNumber ? 1 : number + 1);
    return;
  }
  NumberDrum::MoveToTile(*this, _numbersScroll, tile);
  // Picked without waiting for the glide, so IsCompleted already sees this number while the drum
  // turns; EndScroll later sets the pick from the tile at rest.
  _selectedNumber = number;
}

void MathNumberGatesWithCounterActivity::SelectNumber(LightableTextNumber& tile) {
  _selectedNumber = tile.CurrentNumber();
}

void MathNumberGatesWithCounterActivity::NumberPositionChanged(std::int32_t child, bool left) {
  NumberDrum::NumberPositionChanged(_numbers, child, left, _numbersCount, _maxNumber);
}

void MathNumberGatesWithCounterActivity::MoveToNumber(std::int32_t number) {
  NumberDrum::MoveToNumber(*this, _numbersScroll, _numbers, _numbersLayout, _maxNumber, number);
}

bool MathNumberGatesWithCounterActivity::CheckDrumMoved() {
  // Both tutorial hands test through here. Because the flag is cleared as it is read, the movement
  // that ended the first hand is not counted again for the second.
  return Quarn::Util::Check(_isDrumMoving);
}

Routine MathNumberGatesWithCounterActivity::OnFirstFail() {
  if (_firstFailExplanationPhrase1.empty()) co_return;
  Routine phrase = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase1);
  co_await std::move(phrase);
}

Routine MathNumberGatesWithCounterActivity::DuringRewindRoutine() {
  MoveToNumber(1);
  // A fixed time, not tied to the drum's stop: a scroller that takes longer to turn would still be
  // moving when the base rewind starts.
  co_await Platform::WaitSeconds{kCounterRewindTurnWait};
  Routine rewind = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(rewind);
}

Routine MathNumberGatesWithCounterActivity::TutorialCoroutine() {
  if (_numbersScroll) {
    // The position is read once, when the tutorial starts. A drum at x = 1 gives a sweep from -1
    // to 3.
    const Vector3 drum = _numbersScroll->Transform()->Position();
    Routine moving = TutorialMovingHandCoroutine(
        [this] { return CheckDrumMoved(); }, drum - Vector3{kCounterHandReach, 0.0f, 0.0f},
        drum + Vector3{kCounterHandReach, 0.0f, 0.0f}, kCounterHandStartDelay, kCounterHandDelay,
        kCounterHandDuration, kCounterHandScale);
    co_await std::move(moving);
  } else {
    // Without a scroller only the sweep is dropped; the tutorial still goes on to the next hand.
    Quarn::LogUtil::LogError(*this, "The number drum has no scroller to point at.");
  }
  Routine next = TutorialNextHandCoroutine([this] { return CheckDrumMoved(); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
