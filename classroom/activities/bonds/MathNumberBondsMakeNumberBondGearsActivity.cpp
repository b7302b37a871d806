/*
 * Runs an exercise in which numbered gears are dragged into wall slots, right when slots 0 and 2
 * add up to slot 1. The drag callbacks keep the gear index in _selectedGears, the slot's active
 * flag and the gear's visibility in step; the check reads the flag and the slot's number. Once an
 * answer is judged, the gears mechanism plays first and the inherited gates sequence follows. The
 * second mistake finds a solvable triple, places it through the same drop method the child's drag
 * uses, explains it on ten frames and rewinds.
 */
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondGearsActivity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/bonds/Gear.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/TenFrame.h"
#include "classroom/numbers/TextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr float kGearsGlowDuration = 2.0f;
constexpr float kGearsHandDelay = 5.0f;
constexpr float kGearsHandMove = 3.0f;
constexpr float kGearsHandScale = 0.7f;

// An index outside the list gives an empty Ref, so callers test the result instead of the range.
// This lets the lists of lines, outlines and frames be shorter than the list of slots.
template <class T>
Ref<T> GearsAt(const std::vector<Ref<T>>& list, std::int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size()
             ? list[static_cast<std::size_t>(index)]
             : Ref<T>{};
}

// Gives an empty Ref for a missing frame or for a cell past its end, so loops that run up to a
// number need not know how many cells the frame has.
Ref<Platform::SpriteRenderer> GearsCell(const Ref<TenFrame>& frame, std::int32_t cell) {
  if (!frame || cell < 0 || static_cast<std::size_t>(cell) >= frame->Items().size()) return {};
  return frame->Items()[static_cast<std::size_t>(cell)].As<Platform::SpriteRenderer>();
}

void GearsHide(const Ref<Platform::SpriteRenderer>& renderer) {
  if (renderer) renderer->GameObject()->SetActive(false);
}

}  // namespace

// ---- creation and parameters -------------------------------------------------------------------

void MathNumberBondsMakeNumberBondGearsActivity::Awake() {
  MathNumberGatesActivity::Awake();
  _moveTweens.assign(_inventoryNumbers.size(), nullptr);
  // -1 marks an empty slot; other values are indexes into _inventoryNumbers, not the numbers
  // written on the gears.
  _selectedGears.assign(_wallNumbers.size(), -1);
  // Gear i starts with the number i + 1, so a reset has usable numbers even before the parameters
  // are read.
  _gearNumbers.resize(_inventoryNumbers.size());
  for (std::size_t i = 0; i < _gearNumbers.size(); ++i) {
    _gearNumbers[i] = static_cast<std::int32_t>(i) + 1;
  }

  DragAndDropLogic::Draggables draggables;
  for (std::size_t i = 0; i < _inventoryNumbers.size(); ++i) {
    const Ref<Gear>& gear = _inventoryNumbers[i];
    Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable;
    if (gear)
      draggable = gear->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
    if (!draggable) Quarn::LogUtil::LogError(*this, Base::Format("Gear {0} cannot be dragged.", i));
    // A missing draggable still takes its place in the list, because the index handed to the
    // callbacks is used directly as the gear index.
    draggables.push_back(draggable);
  }
  std::vector<Vector2> points;
  for (const Ref<TextNumber>& slot : _wallNumbers) {
    // A missing slot gets the origin as its point to keep the later indexes aligned;
    // DropPointFound ignores a drop on it. The points are copies taken here, so they don't follow
    // a slot that is moved afterwards.
    const Vector3 at = slot ? slot->Transform()->Position() : Vector3{};
    points.push_back({at.x, at.y});
  }
  const Ref<MathNumberBondsMakeNumberBondGearsActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _dragAndDropLogic->Initialization(
      std::move(draggables), std::move(points),
      [self](int index) {
        if (self) self->BeginDrag(index);
      },
      nullptr,
      [self](int index, int slot) {
        if (self) self->DropPointFound(index, slot);
      },
      [self](int index) {
        if (self) self->EndDrag(index);
      },
      true);
}

void MathNumberBondsMakeNumberBondGearsActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  // ResetStateInternal indexes this list by gear without a range check, so its size must equal
  // that of the inventory.
  _gearNumbers.resize(_inventoryNumbers.size());
  for (std::size_t i = 0; i < _gearNumbers.size(); ++i) {
    const auto fallback = static_cast<std::int32_t>(i) + 1;
    // Parameter names count from 1 while gears count from 0: gear 0 reads "number1" and falls back
    // to 1, gear 2 reads "number3" and falls back to 3.
    _gearNumbers[i] = GetPropertyInt(Base::Format("number{0}", fallback), fallback);
  }
}

// ---- reset -------------------------------------------------------------------------------------

void MathNumberBondsMakeNumberBondGearsActivity::ResetStateInternal() {
  // Slots are emptied before the gears are shown again, since ClearSlot doesn't bring back the
  // gear that was lying in the slot. The numbers are written last, from _gearNumbers, so changed
  // parameters take effect at a reset.
  MathNumberGatesActivity::ResetStateInternal();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(_wallNumbers.size()); ++slot) {
    ClearSlot(slot);
  }
  SetMechanismTrigger("Idle");
  for (std::int32_t i = 0; i < static_cast<std::int32_t>(_inventoryNumbers.size()); ++i) {
    const Ref<Gear> gear = GearAt(i);
    if (!gear) continue;
    gear->SetVisible(true);
    // Ends a flight still in progress, so that it can't go on moving the gear after the reset.
    StopMove(i);
    const std::int32_t number = _gearNumbers[static_cast<std::size_t>(i)];
    if (gear->CurrentNumber() != number) gear->SetCurrentNumber(number);
  }
  _isBeginDrag = false;
}

// Undoes what DropPointFound does to an empty slot: forgets the gear, hides the number, turns the
// slot's animator flag off and shows its line again. The gear itself stays hidden, so the caller
// has to make it visible. The number also stays in the hidden slot.
void MathNumberBondsMakeNumberBondGearsActivity::ClearSlot(std::int32_t slot) {
  const auto s = static_cast<std::size_t>(slot);
  if (s < _selectedGears.size()) _selectedGears[s] = -1;
  if (const Ref<TextNumber> number = Slot(slot)) number->GameObject()->SetActive(false);
  if (s < _gearsStrings.size()) SetMechanismBool(_gearsStrings[s], false);
  if (const auto line = GearsAt(_gearsLines, slot)) line->SetEnabled(true);
}

// ---- helpers -----------------------------------------------------------------------------------

Ref<Gear> MathNumberBondsMakeNumberBondGearsActivity::GearAt(std::int32_t index) const {
  return GearsAt(_inventoryNumbers, index);
}

Ref<TextNumber> MathNumberBondsMakeNumberBondGearsActivity::Slot(std::int32_t index) const {
  return GearsAt(_wallNumbers, index);
}

// The active flag of the slot's own object is the record of whether it is filled. Hiding a parent
// object therefore doesn't make a filled slot count as empty.
bool MathNumberBondsMakeNumberBondGearsActivity::SlotShown(std::int32_t index) const {
  const Ref<TextNumber> slot = Slot(index);
  return slot && slot->GameObject()->ActiveSelf();
}

// Gives -1 for a missing slot. An emptied slot still returns its last number, so ask SlotShown
// first when it matters whether a gear is there.
std::int32_t MathNumberBondsMakeNumberBondGearsActivity::SlotNumber(std::int32_t index) const {
  const Ref<TextNumber> slot = Slot(index);
  return slot ? slot->CurrentNumber() : -1;
}

void MathNumberBondsMakeNumberBondGearsActivity::SetMechanismBool(const std::string& name,
                                                                  bool value) {
  if (_gearsAnimator) _gearsAnimator->SetBool(name, value);
}

// Unlike SetMechanismBool, which silently skips a missing animator, this logs an error: without
// the trigger the mechanism doesn't play at all.
void MathNumberBondsMakeNumberBondGearsActivity::SetMechanismTrigger(const char* trigger) {
  if (!_gearsAnimator) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The gears mechanism is missing for its \"{0}\".", trigger));
    return;
  }
  _gearsAnimator->SetTrigger(trigger);
}

void MathNumberBondsMakeNumberBondGearsActivity::PlaySound(
    const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// ---- dragging ----------------------------------------------------------------------------------

void MathNumberBondsMakeNumberBondGearsActivity::BeginDrag(std::int32_t gearIndex) {
  const Ref<Gear> gear = GearAt(gearIndex);
  if (!gear) return;
  // A gear picked up during its flight home would otherwise be pulled by both the finger and the
  // tween.
  StopMove(gearIndex);
  // A hidden gear is one lying in a slot, because DropPointFound hides the gear it places. Taking
  // it out must empty the slot, or IsCompleted would go on counting it.
  if (!gear->Visible()) {
    gear->SetVisible(true);
    for (std::int32_t slot = 0; slot < static_cast<std::int32_t>(_wallNumbers.size()); ++slot) {
      if (SlotShown(slot) && SlotNumber(slot) == gear->CurrentNumber()) {
        ClearSlot(slot);
        break;
      }
    }
  }
  PlaySound(_gearTakeSound);
  _isBeginDrag = true;
}

// Places a gear and hides it, leaving the slot's own number to stand for it. Both the child's drop
// and the demonstration come through here, so the slot records are kept the same way for both.
void MathNumberBondsMakeNumberBondGearsActivity::DropPointFound(std::int32_t gearIndex,
                                                                std::int32_t slotIndex) {
  const Ref<Gear> gear = GearAt(gearIndex);
  const Ref<TextNumber> slot = Slot(slotIndex);
  if (!gear || !slot) return;
  const auto s = static_cast<std::size_t>(slotIndex);
  // Must be read before the new index is stored. With gear 3 in slot 1 and gear 0 dropped there,
  // previous is 3: gear 3 is sent home and the entry becomes 0. The line, number and animator flag
  // are already set for a filled slot, so they are switched only when previous is -1.
  const std::int32_t previous = s < _selectedGears.size() ? _selectedGears[s] : -1;
  if (previous < 0) {
    if (const auto line = GearsAt(_gearsLines, slotIndex)) line->SetEnabled(false);
    slot->GameObject()->SetActive(true);
    if (s < _gearsStrings.size()) SetMechanismBool(_gearsStrings[s], true);
  } else if (previous != gearIndex) {
    ReturnNumber(previous);
  }
  if (s < _selectedGears.size()) _selectedGears[s] = gearIndex;
  slot->SetCurrentNumber(gear->CurrentNumber());
  gear->SetVisible(false);
  PlaySound(_gearPutSound);
}

void MathNumberBondsMakeNumberBondGearsActivity::EndDrag(std::int32_t) { PlaySound(_gearPutSound); }

// Shows a displaced gear and flies it home. It doesn't touch the slot, which the caller is about
// to give to another gear.
void MathNumberBondsMakeNumberBondGearsActivity::ReturnNumber(std::int32_t gearIndex) {
  const Ref<Gear> gear = GearAt(gearIndex);
  if (!gear) return;
  StopMove(gearIndex);
  gear->SetVisible(true);
  const auto draggable =
      gear->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  // Home is the local zero of whatever is moved: the draggable child if there is one, otherwise
  // the gear itself. Changing the parent or its position therefore changes where the gear returns
  // to.
  const Ref<Platform::Transform> moving = draggable ? draggable->Transform() : gear->Transform();
  const Ref<MathNumberBondsMakeNumberBondGearsActivity> self(this);
  _moveTweens[static_cast<std::size_t>(gearIndex)] =
      Platform::Tweens::LocalMove(moving, Vector3::Zero(), ReturnDuration).OnComplete([self] {
        if (self) self->PlaySound(self->_gearPutSound);
      });
}

// Each gear has one tween entry, shared by the flight home and the demonstration move. Stopping it
// before a new move starts keeps two tweens off the same gear.
void MathNumberBondsMakeNumberBondGearsActivity::StopMove(std::int32_t gearIndex) {
  if (gearIndex < 0 || static_cast<std::size_t>(gearIndex) >= _moveTweens.size()) return;
  TweenUtil::KillAndClear(_moveTweens[static_cast<std::size_t>(gearIndex)]);
}

// ---- the answer and the mechanism --------------------------------------------------------------

bool MathNumberBondsMakeNumberBondGearsActivity::IsCompleted() {
  if (_wallNumbers.size() < SlotsCount) return false;
  for (std::int32_t slot = 0; slot < SlotsCount; ++slot) {
    if (!SlotShown(slot)) return false;
  }
  return SlotNumber(0) + SlotNumber(2) == SlotNumber(1);
}

// Waits for the state to be entered and then for it to be left. The first wait is needed because
// the animator has not yet reached the state right after the trigger, and waiting for the exit
// alone could end at once. Each wait has its own limit, so the two together can take up to twice
// MechanismWaitLimit.
Routine MathNumberBondsMakeNumberBondGearsActivity::WaitMechanism(const char* state) {
  Routine reach = WaitUntilAnimatorState(_gearsAnimator, state, MechanismWaitLimit, "mechanism");
  co_await std::move(reach);
  Routine end =
      WaitWhileAnimatorState(_gearsAnimator, state, true, MechanismWaitLimit, "mechanism");
  co_await std::move(end);
}

Routine MathNumberBondsMakeNumberBondGearsActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  // The flag is set before the trigger so that the mechanism already knows the outcome when it
  // starts. onComplete is handed on only after the mechanism has been waited for.
  SetMechanismBool("Right", true);
  SetMechanismTrigger("Action");
  PlaySound(_gearsRightSound);
  Routine turning = WaitMechanism("RightAnswer");
  co_await std::move(turning);
  Routine gates =
      MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(gates);
}

Routine MathNumberBondsMakeNumberBondGearsActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  // Set explicitly, because an animator bool keeps its value from an earlier answer.
  SetMechanismBool("Right", false);
  SetMechanismTrigger("Action");
  PlaySound(_gearsWrongSound);
  Routine jamming = WaitMechanism("WrongAnswer");
  co_await std::move(jamming);
  Routine gates = MathNumberGatesActivity::AfterFailedCoroutineWithReset(std::move(animator),
                                                                         std::move(onComplete));
  co_await std::move(gates);
}

// ---- mistakes ----------------------------------------------------------------------------------

std::optional<MathNumberBondsMakeNumberBondGearsActivity::Bond>
MathNumberBondsMakeNumberBondGearsActivity::FindBond() const {
  const auto count = static_cast<std::int32_t>(_inventoryNumbers.size());
  const auto number = [this](std::int32_t i) {
    const Ref<Gear> gear = GearAt(i);
    return gear ? gear->CurrentNumber() : -1;
  };
  for (std::int32_t a = 0; a < count; ++a) {
    for (std::int32_t w = 0; w < count; ++w) {
      if (w == a) continue;
      for (std::int32_t b = 0; b < count; ++b) {
        if (b == a || b == w) continue;
        if (number(a) + number(b) == number(w)) return Bond{a, w, b};
      }
    }
  }
  return std::nullopt;
}

Routine MathNumberBondsMakeNumberBondGearsActivity::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase1);
  co_await std::move(phrase);
}

// Flies the gear to the slot's position and then registers it as a drop. A missing gear or slot
// ends the routine with nothing moved.
Routine MathNumberBondsMakeNumberBondGearsActivity::MoveGearToSlot(std::int32_t gearIndex,
                                                                   std::int32_t slot) {
  const Ref<Gear> gear = GearAt(gearIndex);
  const Ref<TextNumber> target = Slot(slot);
  if (!gear || !target) co_return;
  StopMove(gearIndex);
  const auto draggable =
      gear->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
  const Ref<Platform::Transform> moving = draggable ? draggable->Transform() : gear->Transform();
  const Ref<MathNumberBondsMakeNumberBondGearsActivity> self(this);
  _moveTweens[static_cast<std::size_t>(gearIndex)] =
      Platform::Tweens::Move(moving, target->Transform()->Position(), DemoMoveDuration)
          .OnComplete([self] {
            if (self) self->PlaySound(self->_gearPutSound);
          });
  co_await Platform::WaitSeconds{DemoMoveDuration};
  // One frame more than the tween's length gives it time to finish before the drop hides the gear.
  co_await Platform::NextFrame{};
  DropPointFound(gearIndex, slot);
}

Routine MathNumberBondsMakeNumberBondGearsActivity::OnSecondFail() {
  Routine intro =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2);
  co_await std::move(intro);
  Routine rods =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_Cuisenaire_Rods_MakeTrain_Mis2_15);
  co_await std::move(rods);

  const std::optional<Bond> bond = FindBond();
  // Without a solvable triple or enough slots there is nothing to show. The gear numbers are
  // logged, -1 standing for a missing gear, and the routine ends before the demonstration.
  if (!bond || _wallNumbers.size() < SlotsCount) {
    std::string line = WrongParametersMessage;
    for (const Ref<Gear>& gear : _inventoryNumbers) {
      line += Base::Format(" {0}", gear ? gear->CurrentNumber() : -1);
    }
    Quarn::LogUtil::LogError(line);
    co_return;
  }

  // The moves run one after another, the two parts first and the whole last, so the child sees the
  // sum being built.
  Routine moveA = MoveGearToSlot(bond->a, 0);
  co_await std::move(moveA);
  Routine moveB = MoveGearToSlot(bond->b, 2);
  co_await std::move(moveB);
  Routine moveW = MoveGearToSlot(bond->w, 1);
  co_await std::move(moveW);

  for (const Ref<Platform::SpriteRenderer>& background : _tenFrameSprites) {
    if (!background) continue;
    background->GameObject()->SetActive(true);
    const float from = background->Color().a;
    // Kept in _demoTweens with the glows, so that one pass over the list can finish them all
    // before the colours change or the rewind clears up.
    _demoTweens.push_back(Platform::Tweens::To(
        [background](float a) {
          if (!background) return;
          Platform::Color color = background->Color();
          color.a = a;
          background->SetColor(color);
        },
        from, 1.0f, FrameFadeDuration));
  }
  co_await Platform::WaitSeconds{FrameFadeDuration};

  Routine parts =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_1);
  co_await std::move(parts);

  const auto glow = [this](const Ref<Platform::SpriteRenderer>& renderer) {
    if (renderer)
      _demoTweens.push_back(TweenUtil::GlowOutlineAndStay(renderer, kGearsGlowDuration));
  };
  // Only the two parts are named here; the whole in slot 1 is built from them afterwards.
  for (const std::int32_t slot : {0, 2}) {
    Routine part =
        PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_2);
    co_await std::move(part);
    glow(GearsAt(_gearsOutlines, slot));
    const Ref<TenFrame> frame = GearsAt(_tenFrames, slot);
    const std::int32_t n = SlotNumber(slot);
    if (frame) {
      frame->SetCurrentNumber(n);
      for (std::int32_t c = 0; c < n; ++c) glow(GearsCell(frame, c));
    }
    Routine say = PlayNumberSoundRoutine(n, 0.0f);
    co_await std::move(say);
  }

  Routine join =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Make_NumberBond_Gears_Mis2_3);
  co_await std::move(join);

  const Ref<TenFrame> first = GearsAt(_tenFrames, 0);
  const Ref<TenFrame> middle = GearsAt(_tenFrames, 1);
  const Ref<TenFrame> last = GearsAt(_tenFrames, 2);
  const std::int32_t whole = SlotNumber(1);
  const std::int32_t q = SlotNumber(0);
  if (middle) {
    // p is the count on the first frame and q the number in slot 0; without a first frame, q
    // serves for both.
    const std::int32_t p = first ? std::max(first->CurrentNumber(), 0) : q;
    const auto firstCell = GearsCell(first, 0);
    const auto lastCell = GearsCell(last, 0);
    middle->SetCurrentNumber(p);
    for (std::int32_t c = 0; c < p; ++c) {
      const auto cell = GearsCell(middle, c);
      if (!cell) continue;
      if (firstCell) cell->SetColor(firstCell->Color());
      glow(cell);
    }
    // The middle frame is filled in two steps to show where its cells come from. For 2 + 3 = 5,
    // cells 0 and 1 take the colour of the first frame, then cells 2 to 4 take that of the last.
    middle->SetCurrentNumber(whole);
    for (std::int32_t c = p; c < whole; ++c) {
      const auto cell = GearsCell(middle, c);
      if (!cell) continue;
      if (lastCell) cell->SetColor(lastCell->Color());
      glow(cell);
    }
  }
  co_await Platform::WaitSeconds{2.0f};
  co_await Platform::NextFrame{};

  for (std::int32_t c = 0; c < q; ++c) glow(GearsCell(middle, c));
  Routine sayPart = PlayNumberSoundRoutine(q, 0.0f);
  co_await std::move(sayPart);
  // Counts on from the first part instead of starting again at one: for 2 + 3 the voice says 2,
  // then 3, 4 and 5, with one more cell glowing at each number.
  for (std::int32_t c = q; c < whole; ++c) {
    glow(GearsCell(middle, c));
    Routine count = PlayNumberSoundRoutine(c + 1, 0.0f);
    co_await std::move(count);
  }

  co_await Platform::WaitSeconds{1.5f};
  // Glows end at the colour they began with: finish them before the cells turn red.
  for (Tween& tween : _demoTweens) TweenUtil::KillAndClear(tween, true);
  _demoTweens.clear();
  glow(GearsAt(_gearsOutlines, 1));
  // A local copy lets the tween callback hold the colour itself rather than reach back into the
  // activity.
  const Platform::Color red = _red;
  for (std::int32_t c = 0; c < whole; ++c) {
    const auto cell = GearsCell(middle, c);
    if (cell) {
      const Platform::Color from = cell->Color();
      _demoTweens.push_back(Platform::Tweens::To(
          [cell, from, red](float t) {
            if (cell) cell->SetColor(Platform::Color::Lerp(from, red, t));
          },
          0.0f, 1.0f, RedStep));
    }
    // As long as one cell's tween, so the cells turn red in turn; five cells take five times
    // RedStep. The wait also runs for a missing cell, which keeps the pace even.
    co_await Platform::WaitSeconds{RedStep};
  }
  Routine sayWhole = PlayNumberSoundRoutine(whole, 0.0f);
  co_await std::move(sayWhole);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// Clears away the demonstration before the inherited rewind runs. The opening wait leaves the
// finished sum in view for two seconds.
Routine MathNumberBondsMakeNumberBondGearsActivity::DuringRewindRoutine() {
  co_await Platform::WaitSeconds{2.0f};
  // The tweens are finished before the objects are hidden, so none goes on changing a colour in
  // the next attempt.
  for (Tween& tween : _demoTweens) TweenUtil::KillAndClear(tween, true);
  _demoTweens.clear();
  for (const auto& outline : _gearsOutlines) GearsHide(outline);
  for (const Ref<TenFrame>& frame : _tenFrames) {
    if (frame && frame->CurrentNumber() != 0) frame->SetCurrentNumber(0);
  }
  for (const auto& background : _tenFrameSprites) GearsHide(background);
  Routine rewind = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(rewind);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsMakeNumberBondGearsActivity::TutorialCoroutine() {
  const Ref<Gear> third = GearAt(2);
  // Read once, so the hand sets out from the same point for each slot, even if that gear has been
  // moved meanwhile. Without a third gear it starts at the origin.
  const Vector3 start = third ? third->Transform()->Position() : Vector3{};
  const Ref<MathNumberBondsMakeNumberBondGearsActivity> self(this);
  // Points at the parts first and the whole last, skipping slots already filled or missing.
  // Filling the slot makes the hand's condition true, and the loop goes on to the next one.
  for (const std::int32_t slot : {0, 2, 1}) {
    const Ref<TextNumber> target = Slot(slot);
    if (!target || SlotShown(slot)) continue;
    Routine hand =
        TutorialMovingHandCoroutine([self, slot] { return !self || self->SlotShown(slot); }, start,
                                    target->Transform()->Position(), kGearsHandDelay,
                                    kGearsHandDelay, kGearsHandMove, kGearsHandScale);
    co_await std::move(hand);
  }
  Routine next =
      TutorialNextHandCoroutine([self] { return self && Quarn::Util::Check(self->_isBeginDrag); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
