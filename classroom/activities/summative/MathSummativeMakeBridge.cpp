/*
 * Lets the child build a bridge from numbered halves lying in two trays and judges it by how many
 * plates add up to _sum. Pieces share one index across both trays, left ones first, and it also
 * addresses the draggables, move coroutines and move tweens. A placed piece is hidden while a
 * plate half shows its number, so taking it back means finding that half by side and number. The
 * first reset builds the index tables, and every reset then deals new numbers and clears the
 * plates.
 */
#include "classroom/activities/summative/MathSummativeMakeBridge.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/Plate.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;
using Side = PlatePart::Side;

namespace {

constexpr float kBridgeHandStartDelay = 5.0f;
constexpr float kBridgeHandDelay = 5.0f;
constexpr float kBridgeHandDuration = 3.0f;
constexpr float kBridgeHandScale = 0.7f;
constexpr float kBridgeFlashStep = 0.1f;
constexpr float kBridgeFlashSeconds = 0.2f;
constexpr float kBridgeFlashAlpha = 0.4f;
constexpr float kBridgePunchSeconds = 0.4f;
constexpr float kBridgeDropDelayMax = 0.4f;

Ref<Platform::Animator> BridgeHalfAnimator(const Ref<PlatePart>& half) {
  return half ? half->GetComponentInChildren<Platform::Animator>(true) : Ref<Platform::Animator>{};
}

// Delays one half's fall. The animator is tested after the wait, not before, because it may have
// gone in the meantime.
Routine BridgeHalfDrop(Ref<Platform::Animator> animator, float delay, int dropIndex) {
  co_await Platform::WaitRealSeconds{delay};
  if (animator) animator->SetInteger("DropIndex", dropIndex);
}

}  // namespace

// ---- set-up and resets -------------------------------------------------------------------------

std::int32_t MathSummativeMakeBridge::PieceCount() const { return 2 * _sum + 2; }

// With _sum = 5, indices 0..5 are left and 6..11 right. The range is not checked here, so an index
// outside it still gets a side.
Side MathSummativeMakeBridge::SideOf(std::int32_t index) const {
  return index <= _sum ? Side::Left : Side::Right;
}

// Turns the shared index into a tray slot: with _sum = 5, index 8 is right slot 8 - 5 - 1 = 2. The
// result is empty for an index out of range or a tray shorter than expected, so callers test it.
Ref<PlatePart> MathSummativeMakeBridge::PieceAt(std::int32_t index) const {
  if (index < 0 || index >= PieceCount()) return {};
  const auto& tray = SideOf(index) == Side::Left ? _leftPlateParts : _rightPlateParts;
  const auto slot = static_cast<std::size_t>(SideOf(index) == Side::Left ? index : index - _sum - 1);
  return slot < tray.size() ? tray[slot] : Ref<PlatePart>{};
}

// The body runs once. The tables are sized from _sum, so _sum must not change after the first
// reset.
void MathSummativeMakeBridge::InitIfNeeded() {
  if (_initialized) return;
  _initialized = true;
  if (_sum < 0) {
    Quarn::LogUtil::LogError(*this, Base::Format("The bridge sum {0} is negative; 0 is used.", _sum));
    // Clamped before any size is computed: a sum of -3 would give a piece count of -4, which wraps
    // to a huge size when cast.
    _sum = 0;
  }
  const auto needed = static_cast<std::size_t>(_sum) + 1;
  // A mismatch is logged and the lesson goes on: PieceAt gives an empty reference for a missing
  // piece, and surplus tray entries get no index.
  if (_bridgePlates.size() != needed || _leftPlateParts.size() != needed ||
      _rightPlateParts.size() != needed) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The bridge for the sum {0} needs {1} plates and {1} pieces per tray; "
                            "the scene has {2} plates, {3} left and {4} right pieces.",
                            _sum, needed, _bridgePlates.size(), _leftPlateParts.size(),
                            _rightPlateParts.size()));
  }
  const auto count = static_cast<std::size_t>(PieceCount());
  // Every index gets a slot, even where the piece is absent, so the shared index can address these
  // vectors directly.
  _moveTweens.assign(count, nullptr);
  _moveCoroutines.assign(count, {});
  _draggableObjects.assign(count, {});
  for (std::int32_t i = 0; i < PieceCount(); ++i) {
    if (const Ref<PlatePart> piece = PieceAt(i)) {
      _draggableObjects[static_cast<std::size_t>(i)] =
          piece->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
    }
    if (!_draggableObjects[static_cast<std::size_t>(i)]) {
      Quarn::LogUtil::LogError(*this, Base::Format("The bridge piece {0} cannot be dragged.", i));
    }
  }
  const std::size_t plates = _bridgePlates.size();
  // Left halves take points 0..plates-1 and right halves the rest: with 6 plates, the right half
  // of plate 2 is point 8. A missing plate or half keeps its slot so that later points do not
  // shift; SkipDropPoint refuses it.
  std::vector<Vector2> points(2 * plates);
  for (std::size_t j = 0; j < plates; ++j) {
    const Ref<Plate>& plate = _bridgePlates[j];
    if (!plate) continue;
    if (const Ref<PlatePart>& left = plate->Left()) {
      points[j] = {left->DefaultPosition().x, left->DefaultPosition().y};
    }
    if (const Ref<PlatePart>& right = plate->Right()) {
      points[plates + j] = {right->DefaultPosition().x, right->DefaultPosition().y};
    }
  }
  _dragAndDropLogic = GetComponent<DragAndDropLogic>();
  if (!_dragAndDropLogic) {
    Quarn::LogUtil::LogWarning(*this, "The bridge has no drag component of its own; one is added.");
    _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  }
  // The callbacks test this reference before use. Without a lesson the skip callback answers true,
  // which refuses the point.
  const Ref<MathSummativeMakeBridge> self(this);
  _dragAndDropLogic->Initialization(
      _draggableObjects, std::move(points),
      [self](int index) {
        if (self) self->BeginDrag(index);
      },
      [self](int index, int point) { return !self || self->SkipDropPoint(index, point); },
      [self](int index, int point) {
        if (self) self->DropPointFound(index, point);
      },
      [self](int index) {
        if (self) self->EndDrag(index);
      },
      true);
}

void MathSummativeMakeBridge::ResetState(ResultType result) {
  MathNumberActivity::ResetState(result);
  if (_sumText) _sumText->SetText(std::to_string(_sum));
}

void MathSummativeMakeBridge::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  if (_completeFx) _completeFx->SetActive(false);
  // Has to precede the drag logic's reset and Deal, which use what it sets up on the first reset.
  InitIfNeeded();
  // A delayed punch left from an earlier bridge would otherwise still finish and call
  // SetPlus(true) on a plate that has just been reset.
  for (Tween& flash : _flashTweens) {
    if (flash) flash.Kill();
  }
  _flashTweens.clear();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  Deal();
  for (const Ref<Plate>& plate : _bridgePlates) {
    if (!plate) continue;
    plate->Reset();
    // A broken bridge's halves keep their fall: the next bridge must not drop them again as
    // soon as a piece shows them.
    for (const Ref<PlatePart>& half : {plate->Left(), plate->Right()})
      if (const Ref<Platform::Animator> fall = BridgeHalfAnimator(half))
        fall->SetInteger("DropIndex", 0);
  }
  // Both flags feed CheckTouched; left set, a touch from before the reset would count in the next
  // attempt.
  _isPointFound = false;
  _isBeginDrag = false;
}

// Deals each tray its own random order of 0.._sum, drawing from a separate pool per side so that a
// number occurs once on each. PlateShowing depends on that uniqueness. With all pieces present a
// perfect bridge always exists: for _sum = 5 the pairs are 0+5, 1+4, 2+3, 3+2, 4+1 and 5+0.
void MathSummativeMakeBridge::Deal() {
  std::vector<std::int32_t> left;
  std::vector<std::int32_t> right;
  for (std::int32_t v = 0; v <= _sum; ++v) {
    left.push_back(v);
    right.push_back(v);
  }
  for (std::int32_t i = 0; i <= _sum; ++i) {
    // The pieces in the same slot of both trays: for _sum = 5 and i = 2 these are indices 2 and 8.
    const std::int32_t pieces[2] = {i, _sum + 1 + i};
    for (const std::int32_t index : pieces) {
      auto& values = SideOf(index) == Side::Left ? left : right;
      const Ref<PlatePart> piece = PieceAt(index);
      if (!piece || values.empty()) continue;
      const std::int32_t value = Quarn::Collections::ArrayExt::RemoveRandom(values);
      piece->SetInfo(std::make_shared<PlatePart::Info>(SideOf(index), value));
      piece->SetVisible(true);
      // A piece may still be flying home from a tap when the reset comes; stopping the flight also
      // restores its layers.
      StopMove(index, _moveCoroutines, _moveTweens, false);
    }
  }
}

// ---- dragging and tapping ----------------------------------------------------------------------

void MathSummativeMakeBridge::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, {}, 0.0f, std::nullopt, 1.0f);
}

// No link from a piece to its plate is stored, so the plate is found by matching the number on the
// visible halves of one side. This is unambiguous only while a number occurs once per side.
// Returns -1 when nothing matches, as for the -1 that BeginDrag passes when a piece has no info.
std::int32_t MathSummativeMakeBridge::PlateShowing(Side side, std::int32_t number) const {
  for (std::size_t j = 0; j < _bridgePlates.size(); ++j) {
    const Ref<Plate>& plate = _bridgePlates[j];
    if (!plate) continue;
    const Ref<PlatePart>& half = side == Side::Left ? plate->Left() : plate->Right();
    if (half && half->Visible() && half->CurrentInfo() && half->CurrentInfo()->Number == number) {
      return static_cast<std::int32_t>(j);
    }
  }
  return -1;
}

// Serves both a piece taken from its tray and one lifted off the bridge. A hidden piece is one
// that was placed, so it is shown again and the matching half is hidden; otherwise the number
// would be visible twice.
void MathSummativeMakeBridge::BeginDrag(std::int32_t index) {
  const Ref<PlatePart> piece = PieceAt(index);
  if (!piece) return;
  // Ends a flight home first, so that the tween and the drag do not both move the piece.
  StopMove(index, _moveCoroutines, _moveTweens, true);
  if (!piece->Visible()) {
    piece->SetVisible(true);
    const Side side = SideOf(index);
    const std::int32_t number = piece->CurrentInfo() ? piece->CurrentInfo()->Number : -1;
    if (const std::int32_t plate = PlateShowing(side, number); plate >= 0) {
      _bridgePlates[static_cast<std::size_t>(plate)]->SetPartUnvisible(side);
    }
  }
  // Comes after StopMove, which may restore the layers and would undo this raise.
  if (const auto& draggable = _draggableObjects[static_cast<std::size_t>(index)]) {
    draggable->BringToDragLayer();
  }
  _isBeginDrag = true;
  PlaySound(_plateTakeSound);
}

// True means the point is refused. Pieces fit only halves of their own side, and a half already
// showing a number is refused, which keeps a drop from overwriting a placed piece.
bool MathSummativeMakeBridge::SkipDropPoint(std::int32_t index, std::int32_t pointIndex) const {
  const auto plates = static_cast<std::int32_t>(_bridgePlates.size());
  if (pointIndex < 0 || pointIndex >= 2 * plates) return true;
  const Side side = pointIndex < plates ? Side::Left : Side::Right;
  if (side != SideOf(index)) return true;
  // Works for both sides: with 6 plates, points 2 and 8 both mean plate 2. With no plates the
  // range check above has already returned, so there is no division by zero.
  const Ref<Plate>& plate = _bridgePlates[static_cast<std::size_t>(pointIndex % plates)];
  if (!plate) return true;
  const Ref<PlatePart>& half = side == Side::Left ? plate->Left() : plate->Right();
  return !half || half->Visible();
}

// Hands the number over to the plate half and hides the piece. The piece keeps its own info, by
// which BeginDrag and PlateTapHandler later find the half again.
void MathSummativeMakeBridge::DropPointFound(std::int32_t index, std::int32_t pointIndex) {
  const Ref<PlatePart> piece = PieceAt(index);
  const auto plates = static_cast<std::int32_t>(_bridgePlates.size());
  if (!piece || plates == 0 || pointIndex < 0 || pointIndex >= 2 * plates) return;
  const Side side = SideOf(index);
  // The side comes from the piece, not the point, so this relies on SkipDropPoint having refused
  // points of the other side. With 6 plates, a right piece at point 8 goes to plate 2.
  const Ref<Plate>& plate = _bridgePlates[static_cast<std::size_t>(
      side == Side::Right ? pointIndex - plates : pointIndex)];
  if (plate && piece->CurrentInfo()) {
    plate->SetInfo(std::make_shared<PlatePart::Info>(side, piece->CurrentInfo()->Number));
  }
  piece->SetVisible(false);
  _isPointFound = true;
  PlaySound(_platePutSound);
}

void MathSummativeMakeBridge::EndDrag(std::int32_t) { PlaySound(_platePutSound); }

// Takes a placed piece back without a drag. A visible piece is not on the bridge and is ignored,
// as is one whose number no plate shows. Otherwise the piece reappears, its half is hidden, and
// the piece flies home.
void MathSummativeMakeBridge::PlateTapHandler(std::int32_t index) {
  const Ref<PlatePart> piece = PieceAt(index);
  if (!piece || piece->Visible() || !piece->CurrentInfo()) return;
  const Side side = SideOf(index);
  const std::int32_t plate = PlateShowing(side, piece->CurrentInfo()->Number);
  if (plate < 0) return;
  piece->SetVisible(true);
  _bridgePlates[static_cast<std::size_t>(plate)]->SetPartUnvisible(side);
  StopMove(index, _moveCoroutines, _moveTweens, false);
  const auto& draggable = _draggableObjects[static_cast<std::size_t>(index)];
  // The drag logic sends a piece home to its local zero; the tap does the same.
  const Ref<Platform::Transform> home = draggable ? draggable->Transform() : piece->Transform();
  // Kept under the piece's index so that BeginDrag and Deal can stop the flight.
  _moveCoroutines[static_cast<std::size_t>(index)] = StartCoroutine(
      Move(home, index, _moveTweens, Vector3{}, true, _platePutSound, TapMoveDuration, {}));
  // A tap that takes a piece back counts as a touch for the tutorial, just as a drag does.
  _isBeginDrag = true;
}

// Adds layer handling around the inherited move: the piece is raised for the flight and its layers
// are restored after the inner routine ends. A flight stopped midway does not reach that last
// step, so StopMove restores the layers as well. An index without a draggable moves with its
// layers unchanged.
Routine MathSummativeMakeBridge::Move(Ref<Platform::Transform> objectTransform, std::int32_t index,
                                      std::span<Tween> moveTweens, Vector3 endPosition,
                                      bool localMove, Ref<Quarn::Sound::Sound> putSound,
                                      float duration, Base::Action<> onComplete) {
  Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable;
  if (index >= 0 && static_cast<std::size_t>(index) < _draggableObjects.size()) {
    draggable = _draggableObjects[static_cast<std::size_t>(index)];
  }
  if (draggable) draggable->BringToDragLayer();
  Routine move = MathNumberActivity::Move(std::move(objectTransform), index, moveTweens,
                                          endPosition, localMove, std::move(putSound), duration,
                                          std::move(onComplete));
  co_await std::move(move);
  if (draggable) RestoreLayers(*draggable);
}

bool MathSummativeMakeBridge::StopMove(std::int32_t index,
                                       std::span<Platform::Coroutine> moveCoroutines,
                                       std::span<Tween> moveTweens, bool checkCoroutine) {
  const bool stopped = MathNumberActivity::StopMove(index, moveCoroutines, moveTweens,
                                                    checkCoroutine);
  // Only a move that was really stopped needs its layers put back; a piece at rest is left alone.
  if (stopped && index >= 0 && static_cast<std::size_t>(index) < _draggableObjects.size()) {
    if (const auto& draggable = _draggableObjects[static_cast<std::size_t>(index)]) {
      RestoreLayers(*draggable);
    }
  }
  return stopped;
}

// ---- the answer --------------------------------------------------------------------------------

std::int32_t MathSummativeMakeBridge::WrongPlates() const {
  std::int32_t wrong = 0;
  for (const Ref<Plate>& plate : _bridgePlates) {
    // Both halves must be shown and add up to _sum, so an empty or half-filled plate counts as
    // wrong. For _sum = 5, 2+3 is right and 2+4 is wrong. The presence tests come first because
    // the sum dereferences both infos.
    const bool right = plate && plate->Left() && plate->Right() && plate->Left()->Visible() &&
                       plate->Right()->Visible() && plate->Left()->CurrentInfo() &&
                       plate->Right()->CurrentInfo() &&
                       plate->Left()->CurrentInfo()->Number +
                               plate->Right()->CurrentInfo()->Number ==
                           _sum;
    if (!right) ++wrong;
  }
  return wrong;
}

bool MathSummativeMakeBridge::IsCompleted() {
  // A scene without a bridge has nothing to build: never a pass.
  return !_bridgePlates.empty() && WrongPlates() < WrongPlatesLimit;
}

// Sends a wave of flashes and punches from the last plate in the list to the first, then passes
// onComplete to the inherited routine. The tweens are not awaited; they are kept in _flashTweens
// so that a reset can kill them.
Routine MathSummativeMakeBridge::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                         Base::Action<> onComplete) {
  float a = 0.0f;
  // The step also advances past a missing plate, so the delay follows the position in the list:
  // the fourth plate from the end starts after 3 * 0.1 = 0.3 s.
  for (auto it = _bridgePlates.rbegin(); it != _bridgePlates.rend(); ++it, a += 1.0f) {
    const Ref<Plate> plate = *it;
    if (!plate) continue;
    const float delay = a * kBridgeFlashStep;
    if (const Ref<Platform::SpriteRenderer> sprite = plate->PlateSprite()) {
      const Ref<Platform::Material> material = sprite->Material();
      if (material) {
        Platform::Color clear = material->Color();
        Platform::Color lit = clear;
        clear.a = 0.0f;
        lit.a = kBridgeFlashAlpha;
        // Made transparent at once, so that the sprite does not appear at its old alpha when
        // OnStart switches it on.
        material->SetColor(clear);
        // Two yoyo loops take the alpha from 0 to 0.4 and back in 0.2 s each, so the sprite is
        // transparent again when OnComplete hides its object.
        _flashTweens.push_back(
            Platform::Tweens::To(
                [material, clear, lit](float t) {
                  if (material) material->SetColor(Platform::Color::LerpUnclamped(clear, lit, t));
                },
                0.0f, 1.0f, kBridgeFlashSeconds)
                .SetLoops(2, Platform::LoopType::Yoyo)
                .SetDelay(delay)
                .SetTarget(sprite)
                .OnStart([sprite] {
                  if (!sprite) return;
                  sprite->SetEnabled(true);
                  sprite->GameObject()->SetActive(true);
                })
                .OnComplete([sprite] {
                  if (sprite) sprite->GameObject()->SetActive(false);
                }));
      }
    }
    // Stands outside the sprite check because the plus sign is turned on when the punch completes,
    // and a plate without a sprite needs it too.
    _flashTweens.push_back(Platform::Tweens::PunchScale(plate->Transform(), {0.1f, 0.1f, 0.1f},
                                                        kBridgePunchSeconds, 2, 1.0f)
                               .SetDelay(delay)
                               .OnComplete([plate] {
                                 if (plate) plate->SetPlus(true);
                               }));
  }
  PlaySound(_bridgeDoneSound);
  if (_completeFx) _completeFx->SetActive(true);
  // Leaves time for the wave: with 6 plates the last one starts after 0.5 s and needs 0.4 s, so it
  // ends at about 0.9 s.
  co_await Platform::WaitSeconds{2.0f};
  Routine base = MathNumberActivity::AfterCompletedCoroutine(std::move(animator),
                                                             std::move(onComplete));
  co_await std::move(base);
}

// Makes the halves shown on the bridge fall, each at its own random moment, before the inherited
// routine goes on. Halves that are not visible have nothing to drop and are skipped.
Routine MathSummativeMakeBridge::AfterFailedCoroutineWithReset(Ref<Platform::Animator> animator,
                                                               Base::Action<> onComplete) {
  for (const Ref<Plate>& plate : _bridgePlates) {
    if (!plate) continue;
    for (const Ref<PlatePart>& half : {plate->Left(), plate->Right()}) {
      if (!half || !half->Visible()) continue;
      const Ref<Platform::Animator> drop = BridgeHalfAnimator(half);
      if (!drop) continue;
      // Started without awaiting, so the falls overlap; all begin within 0.4 s, inside the
      // one-second wait below. The index starts at 1 because 0 is the value ResetStateInternal
      // writes to clear a fall.
      StartCoroutine(BridgeHalfDrop(drop, Platform::Random::Range(0.0f, kBridgeDropDelayMax),
                                    Platform::Random::Range(1, 4)));
    }
  }
  PlaySound(_bridgeDestroySound);
  co_await Platform::WaitSeconds{1.0f};
  Routine base = MathNumberActivity::AfterFailedCoroutineWithReset(std::move(animator),
                                                                   std::move(onComplete));
  co_await std::move(base);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

bool MathSummativeMakeBridge::CheckTouched() {
  return Quarn::Util::Check(_isBeginDrag) || Quarn::Util::Check(_isPointFound);
}

// Moves the hand from a piece still in a tray towards the bridge until no tray piece is visible,
// then hints at the next step. The piece is looked up again in each round because the child may
// have placed the previous one.
Routine MathSummativeMakeBridge::TutorialCoroutine() {
  // The lesson's own position serves when the first or last plate is missing; otherwise the target
  // is the midpoint, so plates at x = -3 and x = 5 give x = 1.
  Vector3 target = Transform()->Position();
  if (!_bridgePlates.empty() && _bridgePlates.front() && _bridgePlates.back()) {
    target = (_bridgePlates.front()->Transform()->Position() +
              _bridgePlates.back()->Transform()->Position()) *
             0.5f;
  }
  while (true) {
    Ref<PlatePart> next;
    for (const auto* tray : {&_leftPlateParts, &_rightPlateParts}) {
      for (const Ref<PlatePart>& piece : *tray) {
        if (piece && piece->Visible()) {
          next = piece;
          break;
        }
      }
      // The break above leaves only the inner loop; without this one a right piece would replace
      // the left piece already found.
      if (next) break;
    }
    if (!next) break;
    Routine hand = TutorialMovingHandCoroutine([this] { return CheckTouched(); },
                                               next->DefaultPosition(), target,
                                               kBridgeHandStartDelay, kBridgeHandDelay,
                                               kBridgeHandDuration, kBridgeHandScale);
    co_await std::move(hand);
  }
  Routine accept = TutorialNextHandCoroutine([this] { return CheckTouched(); });
  co_await std::move(accept);
}

}  // namespace Velmoor::App::Classroom
