/*
 * Lets the child build a train of wagons as long as the yellow rod, then plays the departure that
 * fits the result. A wagon comes in by tap or by drag, both ending in PutInventoryWagon, and
 * leaves through ReturnTrainWagon. The train is a row of reusable slots in which the first
 * _activeTrainWagonsCount are shown, and _activeTrainWagonsSum is their total length; both methods
 * must keep these two in step with the slots. Awake sizes the tween and coroutine lists that the
 * moves index, so it has to run before any move or reset.
 */
#include "classroom/activities/manipulatives/MathCuisenaireRodsMakeTrainActivity.h"

#include <optional>
#include <span>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/activities/manipulatives/Wagon.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

// Gives an empty reference for an index outside the list, so callers can look up a slot or a
// length first and test the result once.
template <class T>
Ref<T> RodTrainAt(const std::vector<Ref<T>>& items, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

void MathCuisenaireRodsMakeTrainActivity::Awake() {
  MathNumberActivity::Awake();
  if (_yellowRodStart) {
    // Read as a world position: the train's places are world positions, whatever the marker's
    // parent.
    _yellowRodStartPosition = _yellowRodStart->Position();
  } else {
    LogUtil::LogError(*this,
                      "The yellow rod's start marker is missing; the train starts at the "
                      "activity's place.");
    _yellowRodStartPosition = Transform()->Position();
  }
  // The drive hangs the monkey under the front wagon, so its first parent and local position are
  // kept here for the reset to restore.
  if (_monkey) {
    _monkeyPosition = _monkey->Transform()->LocalPosition();
    _monkeyParent = _monkey->Transform()->Parent();
  }

  _inventoryWagonsCount = static_cast<std::int32_t>(_inventoryWagons.size());
  _trainWagonsCount = static_cast<std::int32_t>(_trainWagons.size());
  // A wagon as long as the whole rod is not needed, so for a rod of 5 the inventory has to offer 1
  // to 4. The train needs one slot per unit, since the longest row is made of wagons of length 1.
  // A shortage is logged and the activity goes on.
  if (_inventoryWagonsCount < _yellowRodLength - 1) {
    LogUtil::LogError(*this, Base::Format("The inventory has {0} wagons; lengths 1 to {1} are "
                                          "needed.",
                                          _inventoryWagonsCount, _yellowRodLength - 1));
  }
  if (_trainWagonsCount < _yellowRodLength) {
    LogUtil::LogError(*this, Base::Format("The train has {0} wagon slots; {1} are needed.",
                                          _trainWagonsCount, _yellowRodLength));
  }

  const Ref<MathCuisenaireRodsMakeTrainActivity> self(this);
  // One entry per wagon, sized once. Running moves hold a pointer to the tween list, so it must
  // not be replaced or moved while they run.
  _inventoryMoveTweens.assign(static_cast<std::size_t>(_inventoryWagonsCount), nullptr);
  _inventoryMoveCoroutines.assign(static_cast<std::size_t>(_inventoryWagonsCount), {});
  _inventoryWagonOutlines.clear();
  DragAndDropLogic::Draggables inventoryDraggables;
  for (std::int32_t i = 0; i < _inventoryWagonsCount; ++i) {
    const Ref<Wagon> wagon = InventoryWagon(i);
    if (!wagon) {
      LogUtil::LogError(*this, Base::Format("Inventory wagon {0} is missing.", i));
      // A missing wagon still takes up an empty entry in both lists. Without it all later wagons
      // would shift by one, and a drag would report the wrong index.
      inventoryDraggables.emplace_back();
      _inventoryWagonOutlines.emplace_back();
      continue;
    }
    inventoryDraggables.push_back(wagon->DraggableObject());
    _inventoryWagonOutlines.push_back(wagon->OutlineRenderer());
    // A tap skips the drag logic and its drop test, which is why PutInventoryWagon checks the
    // length itself.
    wagon->OnNumberClick = [self](Wagon& tapped) {
      if (self) self->PutInventoryWagon(tapped);
    };
  }
  std::vector<Ref<Platform::Collider2D>> rails;
  if (_rails) {
    rails.push_back(_rails);
  } else {
    LogUtil::LogError(*this, "The rails are missing: no wagon can be dropped on the train.");
  }
  _inventoryDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  // The rails are the only drop target for inventory wagons, and the inventory area is the only
  // one for train wagons. If this activity is gone, the skip test answers true and the drop is
  // refused.
  _inventoryDragAndDropLogic->Initialization(
      std::move(inventoryDraggables), std::move(rails), false,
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

  _trainMoveTweens.assign(static_cast<std::size_t>(_trainWagonsCount), nullptr);
  _trainMoveCoroutines.assign(static_cast<std::size_t>(_trainWagonsCount), {});
  _trainWagonOutlines.clear();
  DragAndDropLogic::Draggables trainDraggables;
  for (std::int32_t i = 0; i < _trainWagonsCount; ++i) {
    const Ref<Wagon> wagon = TrainWagon(i);
    // Unlike the inventory loop, this one only logs a missing slot and carries on, filling both
    // lists with empty entries so that the indices still match.
    if (!wagon) LogUtil::LogError(*this, Base::Format("Train wagon slot {0} is missing.", i));
    trainDraggables.push_back(wagon ? wagon->DraggableObject() : Ref<BaseDraggableObject>{});
    _trainWagonOutlines.push_back(wagon ? wagon->OutlineRenderer()
                                        : Ref<Platform::SpriteRenderer>{});
  }
  std::vector<Ref<Platform::Collider2D>> inventory;
  if (_inventory) {
    inventory.push_back(_inventory);
  } else {
    LogUtil::LogError(*this, "The inventory area is missing: no wagon can be taken off.");
  }
  _trainDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _trainDragAndDropLogic->Initialization(
      std::move(trainDraggables), std::move(inventory), false,
      [self](int i) {
        if (self) self->TrainBeginDrag(i);
      },
      {},
      [self](int i, int j) {
        if (self) self->TrainDropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->TrainEndDrag(i);
      },
      false);
}

// ---- reset -------------------------------------------------------------------------------------

void MathCuisenaireRodsMakeTrainActivity::ResetState(ResultType result) {
  MathNumberActivity::ResetState(result);
  if (_currentWagonNumberText) _currentWagonNumberText->SetText(std::to_string(_currentNumber));
}

// Brings the scene back to an empty train from any point, even in the middle of a move, a fade, a
// hint or the departure.
void MathCuisenaireRodsMakeTrainActivity::ResetStateInternal() {
  _isPointFound = false;
  _isBeginDrag = false;
  _isTrainWagonPointFound = false;
  _isTrainWagonBeginDrag = false;
  MathNumberActivity::ResetStateInternal();
  if (_inventoryDragAndDropLogic) _inventoryDragAndDropLogic->ResetState();
  if (_trainDragAndDropLogic) _trainDragAndDropLogic->ResetState();

  for (std::int32_t i = 0; i < _inventoryWagonsCount; ++i) {
    const Ref<Wagon> wagon = InventoryWagon(i);
    if (!wagon) continue;
    if (const auto outline = wagon->OutlineRenderer()) outline->GameObject()->SetActive(false);
    wagon->SetIsColliderActive(true);
    StopMoveInventoryWagon(i);
  }
  for (std::int32_t i = 0; i < _trainWagonsCount; ++i) {
    const Ref<Wagon> wagon = TrainWagon(i);
    if (!wagon) continue;
    if (const auto outline = wagon->OutlineRenderer()) outline->GameObject()->SetActive(false);
    // A fade cut short by the accept would leave the slot see-through.
    for (const auto& renderer : {wagon->SpriteRenderer(), wagon->BackSprite()}) {
      if (!renderer) continue;
      // The tweens on the renderer are killed before the alpha is set, or a fade still running
      // would write over it on its next update.
      Platform::Tweens::Kill(renderer);
      Platform::Color color = renderer->Color();
      color.a = 1.0f;
      renderer->SetColor(color);
    }
    // All slots are hidden, not just those in use, which agrees with the count and the sum being
    // set to zero below.
    wagon->SetIsActive(false);
    wagon->SetIsColliderActive(true);
    StopMoveTrainWagon(i);
  }
  _activeTrainWagonsCount = 0;
  _activeTrainWagonsSum = 0;

  if (_monkey) {
    _monkey->SetTrigger("Idle");
    // The saved position is local, so it is only right under the saved parent; the monkey may
    // still hang under the front wagon from the last drive.
    _monkey->Transform()->SetParent(_monkeyParent, false);
    _monkey->Transform()->SetLocalPosition(_monkeyPosition);
  }
  // CompletCoroutine turns the arm, and this sets it back at once without a tween.
  if (_arm) _arm->SetLocalRotation(Platform::Quaternion::Identity());
  StopInventoryWagonBlinks();
  StopTrainWagonBlinks();
  // The counting of a hint cut short by the accept leaves no lit rail behind.
  if (_railTween1 != nullptr || _railTween2 != nullptr) {
    TweenUtil::KillAndClear(_railTween1);
    TweenUtil::KillAndClear(_railTween2);
    for (const Ref<Platform::SpriteRenderer>& rail : _railOutlines) {
      if (rail) TweenUtil::StopSpriteBlink(rail, false);
    }
  }
}

// ---- the train ---------------------------------------------------------------------------------

Vector3 MathCuisenaireRodsMakeTrainActivity::TrainPosition(std::int32_t sum,
                                                           std::int32_t length) const {
  const Vector3& s = _yellowRodStartPosition;
  return {s.x + _trainWagonsStep * (static_cast<float>(sum) + static_cast<float>(length) / 2.0f),
          s.y, s.z};
}

// The inventory wagon itself never joins the train. The next free slot takes over its number and
// position while the wagon goes straight back home, so the same length can be used again and
// again.
void MathCuisenaireRodsMakeTrainActivity::PutInventoryWagon(Wagon& wagon) {
  const std::int32_t n = wagon.CurrentNumber();
  // A wagon that fits exactly is accepted: with a rod of 5 and a sum of 3, a 2 goes in, while a 3
  // would make 6 and only brings the error sound. Numbers below 1 are refused too.
  if (n < 1 || _activeTrainWagonsSum + n > _yellowRodLength) {
    PlaySound(_errorSound);
    return;
  }
  const std::int32_t slotIndex = _activeTrainWagonsCount;
  const Ref<Wagon> slot = TrainWagon(slotIndex);
  if (!slot) {
    LogUtil::LogError(*this,
                      Base::Format("No train wagon slot {0} for a wagon of {1}.", slotIndex, n));
    PlaySound(_errorSound);
    return;
  }
  slot->SetIsActive(true);
  slot->SetCurrentNumber(n);
  // An earlier move of this slot must end before the position is set, or it would keep pulling the
  // slot to its old target.
  StopMoveTrainWagon(slotIndex);
  slot->Transform()->SetPosition(wagon.Transform()->Position());
  wagon.Transform()->SetLocalPosition(Vector3::Zero());

  // The target is worked out from the sum before this wagon is added, since that sum is the point
  // where its left edge belongs. The sum is raised only at the end.
  const Vector3 target = TrainPosition(_activeTrainWagonsSum, n);
  if (_trainDragAndDropLogic) _trainDragAndDropLogic->SetDraggableObjectPosition(slotIndex, target);
  StartTrainMove(slotIndex, target, false);
  _activeTrainWagonsCount += 1;
  _isPointFound = true;
  _activeTrainWagonsSum += n;
}

// Takes one wagon off and closes the gap. Only slots below the active count are accepted; anything
// else is logged and changes nothing.
void MathCuisenaireRodsMakeTrainActivity::ReturnTrainWagon(std::int32_t index) {
  const Ref<Wagon> taken = TrainWagon(index);
  if (!taken || index >= _activeTrainWagonsCount) {
    LogUtil::LogError(*this, Base::Format("Train wagon {0} is not on the train ({1} wagons).",
                                          index, _activeTrainWagonsCount));
    return;
  }
  const std::int32_t n = taken->CurrentNumber();
  // An inventory wagon of length n is expected at index n − 1. It is put where the taken wagon is
  // now and glides home, so it seems to be the same wagon. This must happen before the loop below
  // overwrites the taken slot's position and number.
  if (const Ref<Wagon> home = InventoryWagon(n - 1)) {
    home->Transform()->SetPosition(taken->Transform()->Position());
    StopMoveInventoryWagon(n - 1);
    StartInventoryMove(n - 1, Vector3::Zero(), true);
  } else {
    LogUtil::LogError(*this, Base::Format("No inventory wagon of length {0}.", n));
  }

  // The sum is rebuilt from the wagons in front of the gap, which stay where they are, and then
  // grows again as each later wagon is placed.
  std::int32_t sum = 0;
  for (std::int32_t j = 0; j < index; ++j) {
    if (const Ref<Wagon> wagon = TrainWagon(j)) sum += wagon->CurrentNumber();
  }
  _activeTrainWagonsSum = sum;
  // Each slot copies the number and position of the one behind it and then glides to its new
  // place, so the slots stay packed from index 0. Taking slot 0 from the row 2, 1, 2 leaves 1, 2
  // with centres at 0.5 and 2 steps and a sum of 3. Going upwards matters: each slot is read
  // before it is overwritten itself.
  for (std::int32_t j = index; j <= _activeTrainWagonsCount - 2; ++j) {
    const Ref<Wagon> wagon = TrainWagon(j);
    const Ref<Wagon> next = TrainWagon(j + 1);
    if (!wagon || !next) continue;
    wagon->SetCurrentNumber(next->CurrentNumber());
    wagon->Transform()->SetLocalPosition(next->Transform()->LocalPosition());
    StopMoveTrainWagon(j);
    const Vector3 target = TrainPosition(_activeTrainWagonsSum, wagon->CurrentNumber());
    if (_trainDragAndDropLogic) _trainDragAndDropLogic->SetDraggableObjectPosition(j, target);
    StartTrainMove(j, target, false);
    _activeTrainWagonsSum += wagon->CurrentNumber();
  }
  _activeTrainWagonsCount -= 1;
  // After the shift the last slot only repeats the wagon before it, so it is stopped and hidden.
  // If the last wagon was the one taken, the loop did not run and this alone removes it.
  if (const Ref<Wagon> last = TrainWagon(_activeTrainWagonsCount)) {
    StopMoveTrainWagon(_activeTrainWagonsCount);
    last->SetIsActive(false);
  }
  _isTrainWagonPointFound = true;
}

// The reference and the position are taken by value because the coroutine outlives the call that
// started it. The wagon is lifted to the drag layer for the trip, and the callback given to Move
// restores its layers.
Routine MathCuisenaireRodsMakeTrainActivity::MoveWagon(Ref<Wagon> wagon, Vector3 position,
                                                       bool localMove, std::int32_t index,
                                                       std::vector<Tween>* tweens, float duration) {
  if (!wagon) co_return;
  const Ref<BaseDraggableObject> draggable = wagon->DraggableObject();
  if (draggable) draggable->BringToDragLayer();
  // Without a tween list an empty span is passed on in its place.
  std::span<Tween> slots = tweens != nullptr ? std::span<Tween>(*tweens) : std::span<Tween>();
  Routine move = Move(wagon->Transform(), index, slots, position, localMove, _wagonPutSound,
                      duration, [draggable] {
                        if (draggable) RestoreLayers(*draggable);
                      });
  co_await std::move(move);
}

// The started coroutine is stored under the wagon's index, where StopMoveInventoryWagon finds it.
// A second move without a stop in between would overwrite that handle and leave the first one out
// of reach.
void MathCuisenaireRodsMakeTrainActivity::StartInventoryMove(std::int32_t index,
                                                             const Vector3& position,
                                                             bool localMove) {
  if (index < 0 || index >= _inventoryWagonsCount) return;
  _inventoryMoveCoroutines[static_cast<std::size_t>(index)] = StartCoroutine(MoveWagon(
      InventoryWagon(index), position, localMove, index, &_inventoryMoveTweens, WagonMoveDuration));
}

void MathCuisenaireRodsMakeTrainActivity::StartTrainMove(std::int32_t index,
                                                         const Vector3& position, bool localMove,
                                                         float duration) {
  if (index < 0 || index >= _trainWagonsCount) return;
  _trainMoveCoroutines[static_cast<std::size_t>(index)] = StartCoroutine(
      MoveWagon(TrainWagon(index), position, localMove, index, &_trainMoveTweens, duration));
}

void MathCuisenaireRodsMakeTrainActivity::StopMoveInventoryWagon(std::int32_t index) {
  StopMove(index, _inventoryMoveCoroutines, _inventoryMoveTweens, false);
}

void MathCuisenaireRodsMakeTrainActivity::StopMoveTrainWagon(std::int32_t index) {
  StopMove(index, _trainMoveCoroutines, _trainMoveTweens, false);
}

// ---- drag handlers -----------------------------------------------------------------------------

void MathCuisenaireRodsMakeTrainActivity::InventoryBeginDrag(std::int32_t index) {
  StopMoveInventoryWagon(index);
  _isBeginDrag = true;
  PlaySound(_wagonTakeSound);
}

// Returning true refuses the drop. It is the same length test as in PutInventoryWagon, made
// earlier so that a wagon that is too long is turned away with the error sound before it counts as
// dropped.
bool MathCuisenaireRodsMakeTrainActivity::InventorySkipDropPoint(std::int32_t index,
                                                                 std::int32_t /*target*/) {
  const Ref<Wagon> wagon = InventoryWagon(index);
  if (!wagon || _activeTrainWagonsSum + wagon->CurrentNumber() > _yellowRodLength) {
    PlaySound(_errorSound);
    return true;
  }
  return false;
}

void MathCuisenaireRodsMakeTrainActivity::InventoryDropPointFound(std::int32_t index,
                                                                  std::int32_t /*target*/) {
  if (const Ref<Wagon> wagon = InventoryWagon(index)) PutInventoryWagon(*wagon);
}

void MathCuisenaireRodsMakeTrainActivity::InventoryEndDrag(std::int32_t /*index*/) {
  PlaySound(_wagonPutSound);
}

// The sum and the count do not change when a train wagon is lifted. They change only when it is
// dropped on the inventory area and ReturnTrainWagon runs.
void MathCuisenaireRodsMakeTrainActivity::TrainBeginDrag(std::int32_t index) {
  StopMoveTrainWagon(index);
  _isTrainWagonBeginDrag = true;
  PlaySound(_wagonTakeSound);
}

void MathCuisenaireRodsMakeTrainActivity::TrainDropPointFound(std::int32_t index,
                                                              std::int32_t /*target*/) {
  ReturnTrainWagon(index);
}

void MathCuisenaireRodsMakeTrainActivity::TrainEndDrag(std::int32_t /*index*/) {
  PlaySound(_wagonPutSound);
}

void MathCuisenaireRodsMakeTrainActivity::PlayMonkeyInteraction() {
  // A tap counts only in the "Idle" state, so repeated taps do not queue up triggers behind
  // another animation.
  if (!_monkey || !_monkey->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
  _monkey->SetTrigger("Tap");
  if (_monkeySounds) PlaySound(_monkeySounds->InteractionSound());
}

// ---- the answer --------------------------------------------------------------------------------

bool MathCuisenaireRodsMakeTrainActivity::IsCompleted() {
  return _activeTrainWagonsSum == _yellowRodLength && _activeTrainWagonsCount == _currentNumber;
}

// The departure shared by both outcomes. It looks at the length alone, so a full train with the
// wrong number of wagons still gets the jump, although the answer counts as failed.
Routine MathCuisenaireRodsMakeTrainActivity::CompletCoroutine() {
  if (_monkey) {
    if (_activeTrainWagonsSum == _yellowRodLength) {
      _monkey->SetTrigger("Jump");
    } else {
      _monkey->SetTrigger("SadInStartPos");
    }
  } else {
    LogUtil::LogError(*this, "The monkey is missing for the train's departure.");
  }
  if (_activeTrainWagonsSum == _yellowRodLength) co_await Platform::WaitSeconds{JumpWait};
  if (_arm) {
    Platform::Tweens::LocalRotate(_arm, {0.0f, 0.0f, ArmTurnAngle}, ArmTurnDuration)
        .SetEase(Platform::Ease::InOutCubic);
  }
  // The wait has a fixed length and does not depend on the arm's tween, so the timing is the same
  // when there is no arm.
  co_await Platform::WaitSeconds{ArmTurnDuration};
}

// The "Right" flag is set before the departure so that the controller already has it when the jump
// trigger arrives.
Routine MathCuisenaireRodsMakeTrainActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_monkey) _monkey->SetBool("Right", true);
  Routine departure = CompletCoroutine();
  co_await std::move(departure);
  const Ref<Wagon> front = TrainWagon(0);
  // The monkey keeps its world position while changing parent, so it does not jump on the screen,
  // and from then on the front wagon carries it along.
  if (_monkey && front) _monkey->Transform()->SetParent(front->Transform(), true);
  for (std::int32_t i = 0; i < _activeTrainWagonsCount; ++i) {
    const Ref<Wagon> wagon = TrainWagon(i);
    if (!wagon) continue;
    // Any move still running is stopped before the local position is read as the starting point.
    // All wagons get the same offset and the same duration, which keeps their spacing during the
    // drive.
    StopMoveTrainWagon(i);
    StartTrainMove(i, wagon->Transform()->LocalPosition() - Vector3{DriveDistance, 0.0f, 0.0f},
                   true, DriveDuration);
  }
  // Waits only for this set time, not for the drive to end. The base class's part comes next and
  // receives the completion callback.
  co_await Platform::WaitSeconds{AfterDriveStartWait};
  Routine mascot =
      MathNumberActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

Routine MathCuisenaireRodsMakeTrainActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_monkey) _monkey->SetBool("Right", false);
  Routine departure = CompletCoroutine();
  co_await std::move(departure);
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

// The phrases are stored from the largest number down, so with a MaxTrainNumber of 5 the number 5
// reads index 0 and 3 reads index 2. A number out of range or a list that is too short gives no
// phrase instead of a bad read.
std::optional<std::string> MathCuisenaireRodsMakeTrainActivity::FirstFailPhrase() const {
  if (_currentNumber < MinTrainNumber || _currentNumber > MaxTrainNumber) return std::nullopt;
  const auto index = static_cast<std::size_t>(MaxTrainNumber - _currentNumber);
  if (index >= _firstFailExplanationPhrases.size()) return std::nullopt;
  return _firstFailExplanationPhrases[index];
}

Routine MathCuisenaireRodsMakeTrainActivity::OnFirstFail() {
  const std::optional<std::string> phrase = FirstFailPhrase();
  // Without a phrase the hint ends after the log entry and nothing is spoken.
  if (!phrase) {
    LogUtil::LogError(*this, Base::Format("No first-mistake phrase for the number {0} ({1} "
                                          "phrases for 5 down to 2).",
                                          _currentNumber, _firstFailExplanationPhrases.size()));
    co_return;
  }
  Routine speech = PlayLocalizedSoundRoutine(*phrase);
  co_await std::move(speech);
}

// ---- helpers -----------------------------------------------------------------------------------

Ref<Wagon> MathCuisenaireRodsMakeTrainActivity::InventoryWagon(std::int32_t index) const {
  return RodTrainAt(_inventoryWagons, index);
}

Ref<Wagon> MathCuisenaireRodsMakeTrainActivity::TrainWagon(std::int32_t index) const {
  return RodTrainAt(_trainWagons, index);
}

void MathCuisenaireRodsMakeTrainActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// Does nothing while there is no view controller, so it can be called before the activity is
// shown.
void MathCuisenaireRodsMakeTrainActivity::SetScreenLocked(bool locked) const {
  if (ViewController()) ViewController()->SetScreenLocked(locked);
}

// Runs over the list itself and not the count cached in Awake, skipping empty entries. The reset
// switches the colliders of inventory and train wagons on again.
void MathCuisenaireRodsMakeTrainActivity::SetInventoryCollidersActive(bool active) {
  for (const Ref<Wagon>& wagon : _inventoryWagons) {
    if (wagon) wagon->SetIsColliderActive(active);
  }
}

void MathCuisenaireRodsMakeTrainActivity::SetTrainCollidersActive(bool active) {
  for (const Ref<Wagon>& wagon : _trainWagons) {
    if (wagon) wagon->SetIsColliderActive(active);
  }
}

}  // namespace Velmoor::App::Classroom
