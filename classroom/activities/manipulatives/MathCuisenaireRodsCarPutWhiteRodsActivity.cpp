/*
 * Lets the child load a car with cubes from a bag by dragging or tapping, then judges the load by
 * its count alone. No cube really changes hands: every place has its own cube, which is shown or
 * hidden, and the bag's single cube goes home after each drop. Two drag logics, one for the bag
 * and one for the car, share one target list in which the places come first and the bag last. An
 * active cube means a taken place, while _activeWagonCubesCount is the load to be judged; the two
 * differ while a tapped cube flies back to the bag, and _returning marks that gap. A reset must
 * run before play, since it sets the usable places and hangs the cubes on them.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsCarPutWhiteRodsActivity.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Util;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

// Two full rows of five. TargetPlaces has no arrangement for a larger number.
constexpr std::int32_t kRodCarMaxNumber = 10;

// The places of `count` cubes in one row of five.
std::vector<std::int32_t> RodCarRowPattern(std::int32_t count) {
  // Places count from 0, and each pattern is symmetric about the middle place 2. A count outside 1
  // to 5 gives no places.
  switch (count) {
    case 1:
      return {2};
    case 2:
      return {0, 4};
    case 3:
      return {0, 2, 4};
    case 4:
      return {0, 1, 3, 4};
    case 5:
      return {0, 1, 2, 3, 4};
    default:
      return {};
  }
}

}  // namespace

// The arrangement the car is regrouped into after a right answer. A number above one row fills the
// first row and lays the rest out in the second: 7 gives 0 to 4, then the pattern of 2 (places 0
// and 4) shifted by five, so 5 and 9.
std::vector<std::int32_t> MathCuisenaireRodsCarPutWhiteRodsActivity::TargetPlaces(
    std::int32_t number) {
  if (number < 1 || number > kRodCarMaxNumber) return {};
  if (number <= RowPlaces) return RodCarRowPattern(number);
  std::vector<std::int32_t> places = RodCarRowPattern(RowPlaces);
  for (const std::int32_t place : RodCarRowPattern(number - RowPlaces)) {
    places.push_back(RowPlaces + place);
  }
  return places;
}

// ---- creation ----------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::Awake() {
  MathNumberActivity::Awake();
  // The count and the three per-place lists are sized here once and indexed by place from then on,
  // so the set of cubes must not change afterwards.
  _wagonCubesCount = static_cast<std::int32_t>(_wagonCubes.size());
  _wagonMoveTweens.assign(_wagonCubes.size(), nullptr);
  _wagonMoveCoroutines.assign(_wagonCubes.size(), {});
  _returning.assign(_wagonCubes.size(), false);

  std::vector<Ref<Platform::Collider2D>> targets;
  for (std::int32_t i = 0; i < _wagonCubesCount; ++i) {
    const Ref<BaseDraggableObject> cube = WagonCube(i);
    if (!cube) LogUtil::LogError(*this, Base::Format("Car cube {0} is missing.", i));
    // A missing cube still adds an empty target. Otherwise the later places would shift, and the
    // bag would no longer sit at index _wagonCubesCount, which the car's handlers test for.
    targets.push_back(cube ? cube->GetComponent<Platform::Collider2D>()
                           : Ref<Platform::Collider2D>{});
  }
  if (!_inventoryCube) {
    LogUtil::LogError(*this, "The bag's cube is missing: no cube can be taken from the bag.");
  }
  targets.push_back(_inventoryCube ? _inventoryCube->GetComponent<Platform::Collider2D>()
                                   : Ref<Platform::Collider2D>{});

  // The handlers check this reference before using the activity. When it is gone, the skip
  // handlers answer true, so no drop point is accepted.
  const Ref<MathCuisenaireRodsCarPutWhiteRodsActivity> self(this);
  _inventoryDraggableObjects.clear();
  if (_inventoryCube) _inventoryDraggableObjects.push_back(_inventoryCube);
  _inventoryDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _inventoryDragAndDropLogic->Initialization(
      _inventoryDraggableObjects, targets, true,
      [self](int i) {
        if (self) self->InventoryBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->InventorySkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->InventoryDropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->InventoryEndDrag(i);
      },
      true);
  _wagonDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  // The target list is moved away here, so the bag's logic has to be given it first.
  _wagonDragAndDropLogic->Initialization(
      _wagonCubes, std::move(targets), true,
      [self](int i) {
        if (self) self->WagonCubeBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->WagonCubeSkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->WagonCubeDropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->WagonCubeEndDrag(i);
      },
      true);
}

// ---- reset -------------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::ResetState(ResultType result) {
  MathNumberActivity::ResetState(result);
  if (_currentNumberText) _currentNumberText->SetText(std::to_string(_currentNumber));
  if (_battery) _battery->SetFloat("Battery_type", static_cast<float>(_currentNumber));
}

// Empties the car and brings it back to its start. The usable places are worked out before the
// cubes are hung on them, and each cube is hidden, reparented and then stopped on its place.
void MathCuisenaireRodsCarPutWhiteRodsActivity::ResetStateInternal() {
  _isPointFound = false;
  _isBeginDrag = false;
  _isWagonCubePointFound = false;
  _isWagonCubeBeginDrag = false;
  MathNumberActivity::ResetStateInternal();
  if (_inventoryDragAndDropLogic) _inventoryDragAndDropLogic->ResetState();
  if (_wagonDragAndDropLogic) _wagonDragAndDropLogic->ResetState();

  // One row is enough up to RowPlaces, otherwise both are used: with rows of five, 5 opens 5
  // places and 6 opens 10.
  _maxActiveWagonCubesCount = _currentNumber < RowPlaces + 1 ? RowPlaces : 2 * RowPlaces;
  if (_maxActiveWagonCubesCount > _wagonCubesCount) {
    LogUtil::LogError(*this,
                      Base::Format("The car has {0} cube places; {1} are needed for {2}.",
                                   _wagonCubesCount, _maxActiveWagonCubesCount, _currentNumber));
    // Later loops and skip checks take this as the limit of valid places, so it must not exceed
    // the cubes that exist.
    _maxActiveWagonCubesCount = _wagonCubesCount;
  }
  if (_wagonCubeShadows) {
    _wagonCubeShadows->SetCurrentNumber(_maxActiveWagonCubesCount);
  } else {
    LogUtil::LogError(*this, "The car's places (the shadow dice) are missing.");
  }
  for (std::int32_t i = 0; i < _wagonCubesCount; ++i) {
    const Ref<BaseDraggableObject> cube = WagonCube(i);
    if (!cube) continue;
    cube->GameObject()->SetActive(false);
    _returning[static_cast<std::size_t>(i)] = false;
    if (i < _maxActiveWagonCubesCount && _wagonCubeShadows) {
      const auto& dots = _wagonCubeShadows->Items();
      if (static_cast<std::size_t>(i) < dots.size() && dots[static_cast<std::size_t>(i)]) {
        // Under its dot, a cube's local zero means "on its place". The flights, StopMoveCube and
        // the distance check on a tap all rely on this.
        cube->Transform()->SetParent(dots[static_cast<std::size_t>(i)], false);
      } else {
        LogUtil::LogError(*this, Base::Format("The shadow dice has no dot for place {0}.", i));
      }
    }
    StopMoveCube(i);
  }
  if (_wagonCubeOutlines) _wagonCubeOutlines->SetCurrentNumber(0);
  _activeWagonCubesCount = 0;

  if (_wagon) {
    // A drive still running would carry the car off again after the position is restored. Killing
    // by target also ends the jump of a failed answer, whose tween is not kept in _wagonTween.
    Platform::Tweens::Kill(_wagon);
    _wagonTween = nullptr;
    _wagon->SetLocalPosition(Vector3::Zero());
  }
  SetBatteryTrigger("Idle");
  if (_bagOutline) {
    TweenUtil::StopSpriteBlink(_bagOutline, _tween, false);
  } else {
    TweenUtil::KillAndClear(_tween);
  }
}

// ---- flights -----------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::StopMoveCube(std::int32_t index) {
  // Ends the flight and snaps the cube to its place. It changes neither the cube's visibility, nor
  // the count, nor _returning: the callers settle those.
  StopMove(index, _wagonMoveCoroutines, _wagonMoveTweens, false);
  if (const Ref<BaseDraggableObject> cube = WagonCube(index)) {
    cube->Transform()->SetLocalPosition(Vector3::Zero());
  }
}

// "end" is a local position when localMove is set and a world position otherwise; "start" is a
// world position. For a place without a cube nothing starts, and onComplete is not called.
void MathCuisenaireRodsCarPutWhiteRodsActivity::StartMoveCube(std::int32_t index, Vector3 start,
                                                              Vector3 end, bool localMove,
                                                              float duration,
                                                              Base::Action<> onComplete) {
  if (!WagonCube(index)) return;
  // One flight per place: the one before ends with the cube on its place.
  StopMoveCube(index);
  _wagonMoveCoroutines[static_cast<std::size_t>(index)] =
      StartCoroutine(MoveCube(index, start, end, localMove, duration, std::move(onComplete)));
}

Routine MathCuisenaireRodsCarPutWhiteRodsActivity::MoveCube(std::int32_t index, Vector3 start,
                                                            Vector3 end, bool localMove,
                                                            float duration,
                                                            Base::Action<> onComplete) {
  const Ref<BaseDraggableObject> cube = WagonCube(index);
  if (!cube) co_return;
  // Only a local move is first set at "start", so that a cube can appear to come from the bag or
  // from another place. Otherwise the cube sets out from its own place, where StopMoveCube has
  // just put it.
  if (localMove) cube->Transform()->SetPosition(start);
  Routine move = Move(cube->Transform(), index, std::span<Platform::Tween>(_wagonMoveTweens), end,
                      localMove, _cubePutSound, duration, std::move(onComplete));
  co_await std::move(move);
}

// A cube may be moved by this activity (taps, regrouping) or by the drag logic after a release, so
// both are asked.
bool MathCuisenaireRodsCarPutWhiteRodsActivity::IsFlying(std::int32_t index) const {
  if (index < 0 || index >= _wagonCubesCount) return false;
  const Platform::Coroutine& flight = _wagonMoveCoroutines[static_cast<std::size_t>(index)];
  if (flight && flight.IsRunning()) return true;
  return _wagonDragAndDropLogic && _wagonDragAndDropLogic->IsFlying(index);
}

// ---- bag handlers ------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::InventoryBeginDrag(std::int32_t /*index*/) {
  _isBeginDrag = true;
  PlaySound(_cubeTakeSound);
}

bool MathCuisenaireRodsCarPutWhiteRodsActivity::InventorySkipDropPoint(std::int32_t /*index*/,
                                                                       std::int32_t target) {
  // The bag's own target has index _wagonCubesCount, which is never below the usable count, so the
  // bag's cube cannot be dropped on the bag.
  return target >= _maxActiveWagonCubesCount || IsPlaceTaken(target);
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::InventoryDropPointFound(std::int32_t /*index*/,
                                                                        std::int32_t target) {
  // The bag's cube goes straight home, and the place's own cube is shown in its stead.
  if (_inventoryCube) _inventoryCube->Transform()->SetLocalPosition(Vector3::Zero());
  // A tap may have filled the place while the cube flew there: the cube goes home uncounted.
  if (!IsPlaceTaken(target)) {
    StopMoveCube(target);
    SetPlaceShown(target, true);
    _activeWagonCubesCount += 1;
    _isPointFound = true;
  }
  PlaySound(_cubePutSound);
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::InventoryEndDrag(std::int32_t /*index*/) {
  PlaySound(_cubePutSound);
}

// ---- car handlers ------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::WagonCubeBeginDrag(std::int32_t index) {
  StopMoveCube(index);
  // A returning cube is still shown but already uncounted, so the mark and the count must change
  // together. With 4 cubes, a tap makes the count 3 and catching the cube makes it 4 again.
  if (index >= 0 && index < _wagonCubesCount && _returning[static_cast<std::size_t>(index)]) {
    // Caught on its way back to the bag: it is in the car's hand again, so it counts again.
    _returning[static_cast<std::size_t>(index)] = false;
    _activeWagonCubesCount += 1;
  }
  _isWagonCubeBeginDrag = true;
  PlaySound(_cubeTakeSound);
}

bool MathCuisenaireRodsCarPutWhiteRodsActivity::WagonCubeSkipDropPoint(std::int32_t /*index*/,
                                                                       std::int32_t target) {
  // The bag's target is the collider of its cube, which is away from home while that cube is being
  // dragged, so nothing can be returned then.
  if (target == _wagonCubesCount) return _inventoryCube && _inventoryCube->Dragging();
  // The dragged cube stays active, so its own place counts as taken and is skipped too.
  return target >= _maxActiveWagonCubesCount || IsPlaceTaken(target);
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::WagonCubeDropPointFound(std::int32_t index,
                                                                        std::int32_t target) {
  // Dropping on the bag takes one off the load. Moving to another place shows that place's cube
  // and hides this one, leaving the count as it was. In each case the dragged cube is put back on
  // its place, ready to be shown there again.
  if (target == _wagonCubesCount) {
    StopMoveCube(index);
    SetPlaceShown(index, false);
    _activeWagonCubesCount -= 1;
    _isWagonCubePointFound = true;
  } else if (!IsPlaceTaken(target)) {
    StopMoveCube(target);
    SetPlaceShown(target, true);
    StopMoveCube(index);
    SetPlaceShown(index, false);
  } else {
    // The place was filled while the cube flew there: it stays on its own place.
    StopMoveCube(index);
  }
  PlaySound(_cubePutSound);
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::WagonCubeEndDrag(std::int32_t /*index*/) {
  PlaySound(_cubePutSound);
}

// ---- taps --------------------------------------------------------------------------------------

void MathCuisenaireRodsCarPutWhiteRodsActivity::PutInventoryCube() {
  // Puts a cube on the first free place by a tap. It is refused while the bag's cube is away from
  // home, that is, dragged or still flying.
  if (_activeWagonCubesCount >= _maxActiveWagonCubesCount || !IsInventoryCubeHome()) return;
  std::int32_t place = -1;
  for (std::int32_t i = 0; i < _maxActiveWagonCubesCount; ++i) {
    if (WagonCube(i) && !IsPlaceTaken(i)) {
      place = i;
      break;
    }
  }
  // The count can leave room while no place is free: a cube flying back to the bag is uncounted
  // but still shown.
  if (place < 0) return;
  // Shown and counted at take-off, not on landing. A second quick tap therefore finds this place
  // taken and uses the next one, and an accept during the flight counts the cube.
  SetPlaceShown(place, true);
  StartMoveCube(place, InventoryCubePosition(), Vector3::Zero(), true, TapFlightDuration, {});
  _isPointFound = true;
  _activeWagonCubesCount += 1;
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::ReturnWagonCube(std::int32_t index) {
  const Ref<BaseDraggableObject> cube = WagonCube(index);
  if (!cube || !IsPlaceTaken(index)) return;
  // A cube away from its place is in the child's hand or in flight, so the tap is ignored.
  if (cube->Transform()->LocalPosition().SqrMagnitude() > AwayDistanceSquared) return;
  // A flight's first frames stay near the place: a second quick tap must not count twice.
  if (IsFlying(index) || cube->Dragging()) return;
  const Ref<MathCuisenaireRodsCarPutWhiteRodsActivity> self(this);
  // The cube stays shown until it lands, so the mark is what tells it apart from a cube that still
  // counts.
  _returning[static_cast<std::size_t>(index)] = true;
  StartMoveCube(index, cube->Transform()->Position(), InventoryCubePosition(), false,
                TapFlightDuration, [self, index] {
                  if (!self) return;
                  self->_returning[static_cast<std::size_t>(index)] = false;
                  // Hidden first and moved afterwards, so the cube is not seen jumping back onto
                  // the car.
                  self->SetPlaceShown(index, false);
                  if (const auto landed = self->WagonCube(index)) {
                    landed->Transform()->SetLocalPosition(Vector3::Zero());
                  }
                });
  _isWagonCubeBeginDrag = true;
  // Uncounted at the tap, not on landing. With 5 cubes for the number 4, a tap followed at once by
  // an accept is judged as 4.
  _activeWagonCubesCount -= 1;
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::PlayMonkeyInteraction() {
  // A tap is answered only from the idle state, so it does not cut into the happy or sad reaction.
  if (!_monkey || !_monkey->GetCurrentAnimatorStateInfo(0).IsName("Idle_1")) return;
  _monkey->SetTrigger("Tap");
  if (_monkeySounds) PlaySound(_monkeySounds->InteractionSound());
}

// ---- the answer --------------------------------------------------------------------------------

bool MathCuisenaireRodsCarPutWhiteRodsActivity::IsCompleted() {
  // Where the cubes lie plays no part in the answer; AfterCompletedCoroutine tidies the
  // arrangement later.
  return _activeWagonCubesCount == _currentNumber;
}

// Plays the success scene in sequence: regroup the cubes, show the outlines, switch the battery
// on, drive off, and then hand onComplete to the base routine.
Routine MathCuisenaireRodsCarPutWhiteRodsActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_monkey) _monkey->SetTrigger("Fun");
  // The accept stopped every flight: a cube tapped back (already uncounted) leaves the car now,
  // so the regrouping sees the load that was judged.
  for (std::int32_t i = 0; i < _wagonCubesCount; ++i) {
    if (!_returning[static_cast<std::size_t>(i)]) continue;
    _returning[static_cast<std::size_t>(i)] = false;
    StopMoveCube(i);
    SetPlaceShown(i, false);
  }
  // A full row or two full rows fill every usable place, so there is nothing to regroup.
  if (_currentNumber != RowPlaces && _currentNumber != 2 * RowPlaces) {
    const std::vector<std::int32_t> target = TargetPlaces(_currentNumber);
    std::vector<std::int32_t> toEmpty;
    std::vector<std::int32_t> toFill;
    // Sorts out the places that differ from the target. For 2 cubes on places 1 and 3 the target
    // is 0 and 4, so toEmpty is 1, 3 and toFill is 0, 4; the cubes then go from 1 to 0 and from 3
    // to 4.
    for (std::int32_t i = 0; i < _maxActiveWagonCubesCount; ++i) {
      const bool wanted = std::find(target.begin(), target.end(), i) != target.end();
      const bool taken = IsPlaceTaken(i);
      if (taken && !wanted) toEmpty.push_back(i);
      if (!taken && wanted) toFill.push_back(i);
    }
    // A right answer has as many cubes as target places, so the lists normally match in length.
    // The minimum keeps the indexing in range when they do not.
    const std::size_t pairs = std::min(toEmpty.size(), toFill.size());
    for (std::size_t k = 0; k < pairs; ++k) {
      const Ref<BaseDraggableObject> from = WagonCube(toEmpty[k]);
      if (!from || !WagonCube(toFill[k])) continue;
      const Vector3 start = from->Transform()->Position();
      // The target place's cube is shown at the old place and flies from there while the old one
      // is hidden, which looks like one cube moving. The start position is read beforehand.
      SetPlaceShown(toFill[k], true);
      StartMoveCube(toFill[k], start, Vector3::Zero(), true, RegroupFlightDuration, {});
      SetPlaceShown(toEmpty[k], false);
      // Waiting inside the loop makes the cubes move one after another.
      co_await Platform::WaitSeconds{RegroupFlightDuration};
    }
  }
  if (_wagonCubeOutlines) _wagonCubeOutlines->SetCurrentNumber(_currentNumber);
  SetBatteryTrigger("Switcher");
  co_await Platform::WaitSeconds{SwitchWait};
  if (_wagon) {
    _wagonTween = Platform::Tweens::LocalMove(_wagon, {-DriveDistance, 0.0f, 0.0f}, DriveDuration)
                      .SetEase(Platform::Ease::InOutCubic);
  }
  // The drive is not awaited, so this wait runs from its start, not from its end.
  co_await Platform::WaitSeconds{AfterDriveWait};
  Routine mascot =
      MathNumberActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

// The jump and FailureWait run side by side, and onComplete is passed on to the base routine after
// the wait.
Routine MathCuisenaireRodsCarPutWhiteRodsActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_monkey) _monkey->SetTrigger("Sad");
  SetBatteryTrigger("Switcher");
  if (_wagon) {
    Platform::Tweens::PunchPosition(_wagon, {-0.1f, 0.05f, 0.0f}, 1.0f, 10, 1.0f)
        .SetEase(Platform::Ease::InOutCubic);
  }
  co_await Platform::WaitSeconds{FailureWait};
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathCuisenaireRodsCarPutWhiteRodsActivity::OnFirstFail() {
  Routine speech = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase);
  co_await std::move(speech);
}

// Names the number twice, then makes the bag glow until the child has acted correctly, and only
// then rewinds. The glow is kept in _tween so that a reset in the middle can stop it as well.
Routine MathCuisenaireRodsCarPutWhiteRodsActivity::OnSecondFail() {
  Routine mis2 =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2);
  co_await std::move(mis2);
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);
  Routine mis21 =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_Cuisenaire_Rods_Car_PutWhiteRods_Mis2_1);
  co_await std::move(mis21);
  Routine numberAgain = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(numberAgain);
  PlaySound(_backlight);
  if (_bagOutline) _tween = TweenUtil::GlowSpriteAndStay(_bagOutline, 2.0f, 0.0f, 0.4f);
  Routine wait = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(wait);
  if (_bagOutline) TweenUtil::StopSpriteBlink(_bagOutline, _tween, false);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathCuisenaireRodsCarPutWhiteRodsActivity::TutorialCoroutine() {
  // The hand starts from the bag cube's parent, because the cube itself may be away from home
  // during a drag.
  const Ref<Platform::Transform> bag =
      _inventoryCube ? _inventoryCube->Transform()->Parent() : Ref<Platform::Transform>{};
  const Vector3 start = bag ? bag->Position() : Transform()->Position();
  const Vector3 end =
      _wagonCubeShadows ? _wagonCubeShadows->Transform()->Position() : Transform()->Position();
  const Ref<MathCuisenaireRodsCarPutWhiteRodsActivity> self(this);
  // True once the child has touched a cube in the bag or on the car, and also when the activity is
  // gone.
  const auto acted = [self] {
    return !self || Util::Check(self->_isPointFound) || Util::Check(self->_isBeginDrag) ||
           Util::Check(self->_isWagonCubeBeginDrag) || Util::Check(self->_isWagonCubePointFound);
  };
  // The hand comes back as long as the car is empty, for example when a cube was picked up but
  // dropped beside the car. Once a cube is counted, the hand moves on to the next step.
  while (_activeWagonCubesCount == 0) {
    Routine hand = TutorialMovingHandCoroutine(acted, start, end, 5.0f, 5.0f, 3.0f, 0.7f);
    co_await std::move(hand);
  }
  Routine next = TutorialNextHandCoroutine(acted);
  co_await std::move(next);
}

// ---- helpers -----------------------------------------------------------------------------------

Ref<BaseDraggableObject> MathCuisenaireRodsCarPutWhiteRodsActivity::WagonCube(
    std::int32_t index) const {
  // The bag's target index, _wagonCubesCount, is out of range here and gives no cube, so the
  // helpers built on this treat it as an untaken place and change nothing.
  if (index < 0 || index >= _wagonCubesCount) return {};
  return _wagonCubes[static_cast<std::size_t>(index)];
}

// The cube's own active flag is the sole record of a taken place, so showing or hiding a cube also
// takes or frees its place.
bool MathCuisenaireRodsCarPutWhiteRodsActivity::IsPlaceTaken(std::int32_t index) const {
  const Ref<BaseDraggableObject> cube = WagonCube(index);
  return cube && cube->GameObject()->ActiveSelf();
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::SetPlaceShown(std::int32_t index, bool shown) {
  if (const Ref<BaseDraggableObject> cube = WagonCube(index)) cube->GameObject()->SetActive(shown);
}

// Compares squared distances, so AwayDistanceSquared must be a square too. Without a bag cube the
// answer is false, which also turns off tapping from the bag.
bool MathCuisenaireRodsCarPutWhiteRodsActivity::IsInventoryCubeHome() const {
  return _inventoryCube &&
         _inventoryCube->Transform()->LocalPosition().SqrMagnitude() <= AwayDistanceSquared;
}

Vector3 MathCuisenaireRodsCarPutWhiteRodsActivity::InventoryCubePosition() const {
  return _inventoryCube ? _inventoryCube->Transform()->Position() : Transform()->Position();
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::PlaySound(
    const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathCuisenaireRodsCarPutWhiteRodsActivity::SetBatteryTrigger(const char* trigger) const {
  if (_battery) _battery->SetTrigger(trigger);
}

}  // namespace Velmoor::App::Classroom
