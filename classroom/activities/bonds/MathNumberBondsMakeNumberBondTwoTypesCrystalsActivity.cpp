/*
 * Runs a two-part sum in which dropped plates copy their numbers onto two part plates, and the
 * answer is right when both copies match the lesson's counts. GetProperties supplies the second
 * count, and ResetStateInternal derives the total, the crystal layout and the lists of outlines
 * from the counts. Those outline lists run parallel to lists of tweens: the hint coroutines start
 * glows into them by index, and StopHighlight ends the glows by the same index. A reset therefore
 * has to come before any hint. Drag callbacks change the part plates while a hint is suspended,
 * and this is what lets its wait finish.
 */
#include "classroom/activities/bonds/MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/bonds/PlateNumber.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr std::string_view kCrystalsNumber2Parameter = "number2";
constexpr float kCrystalsGlowDuration = 2.0f;
constexpr float kCrystalsMinAlpha = 0.4f;
constexpr float kCrystalsStepWait = 0.5f;
constexpr float kCrystalsHandDelay = 5.0f;
constexpr float kCrystalsHandMove = 3.0f;
constexpr float kCrystalsHandScale = 0.7f;

// Changes only the alpha and keeps the renderer's red, green and blue; a null renderer is ignored.
void CrystalsSetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  if (!renderer) return;
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

}  // namespace

// ---- creation and parameters -------------------------------------------------------------------

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::Awake() {
  MathNumberGatesActivity::Awake();
  DragAndDropLogic::Draggables draggables;
  for (std::size_t i = 0; i < _inventoryPlates.size(); ++i) {
    const Ref<PlateNumber>& plate = _inventoryPlates[i];
    Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable;
    if (plate) draggable = plate->GetComponent<Velmoor::Lib::Util::BaseDraggableObject>();
    if (!draggable) {
      // A plate without a draggable is logged but still gets its null entry below, so a
      // draggable's index stays equal to its plate's index in _inventoryPlates, which
      // InventoryDropPointFound relies on.
      Quarn::LogUtil::LogError(*this, Base::Format("Inventory plate {0} cannot be dragged.", i));
    }
    draggables.push_back(draggable);
  }
  std::vector<Vector2> points;
  // The order fixes the drop indexes: point 0 is _number1 and point 1 is _number2. A missing part
  // still adds a point, at the origin, so the other keeps its index.
  for (const Ref<PlateNumber>& part : {_number1, _number2}) {
    if (!part) Quarn::LogUtil::LogError(*this, "A part plate of the bond is missing.");
    const Vector3 at = part ? part->Transform()->Position() : Vector3{};
    points.push_back({at.x, at.y});
  }
  // The callbacks hold this reference and test it before each use, so a call that arrives when it
  // no longer refers to an activity does nothing.
  const Ref<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity> self(this);
  _inventoryDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _inventoryDragAndDropLogic->Initialization(
      std::move(draggables), std::move(points),
      [self](int index) {
        if (self) self->InventoryBeginDrag(index);
      },
      nullptr,
      [self](int index, int part) {
        if (self) self->InventoryDropPointFound(index, part);
      },
      [self](int index) {
        if (self) self->InventoryEndDrag(index);
      },
      true);
}

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  _currentNumber2 = GetPropertyInt(std::string(kCrystalsNumber2Parameter), 0);
  if (_currentNumber2 < 0) {
    // Logged before the value is replaced, so the message carries the number that was actually
    // given.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The second count {0} is negative; 0 is used.", _currentNumber2));
    _currentNumber2 = 0;
  }
}

// ---- reset -------------------------------------------------------------------------------------

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  // Derived afresh on each reset, so it follows the current parameters: counts 3 and 4 give 7.
  // OnSecondFail speaks this same value at its end.
  _sum = _currentNumber + _currentNumber2;
  if (_sumText) _sumText->SetText(std::to_string(_sum));

  // Old glows first: the outline lists are about to be replaced.
  StopHighlight();
  if (_number1Dice && _number1Dice->CurrentNumber() != _currentNumber) {
    _number1Dice->SetCurrentNumber(_currentNumber);
  }
  if (_number2Dice && _number2Dice->CurrentNumber() != _currentNumber2) {
    _number2Dice->SetCurrentNumber(_currentNumber2);
  }
  // Must follow the two SetCurrentNumber steps, because the outlines are picked by the dice's
  // current number and by which of its items are active.
  CollectOutlines(_number1Dice, _number1DiceOutlines);
  CollectOutlines(_number2Dice, _number2DiceOutlines);
  // One empty tween per outline or plate. The plate list has exactly the size of _inventoryPlates,
  // which is why CountKind can index it without a further check once InventoryPlate has returned a
  // plate.
  _number1DiceOutlineTweens.assign(_number1DiceOutlines.size(), nullptr);
  _number2DiceOutlineTweens.assign(_number2DiceOutlines.size(), nullptr);
  _inventoryOutlineTweens.assign(_inventoryPlates.size(), nullptr);

  if (_inventoryDragAndDropLogic) _inventoryDragAndDropLogic->ResetState();
  // Hiding is enough to clear an answer: the plate may keep its old number, but PlateShows rejects
  // an inactive plate.
  if (_number1) _number1->SetIsActive(false);
  if (_number2) _number2->SetIsActive(false);
  // The second call works on the newly collected outlines: it hides them, and as their tweens are
  // still empty it leaves their alpha alone.
  StopHighlight();
}

// Gathers one entry per visible crystal, in item order, up to the dice's number. Inactive items
// are skipped, and a number of 0 or below gives an empty list.
void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::CollectOutlines(
    const Ref<Dice>& dice, std::vector<Ref<Platform::SpriteRenderer>>& outlines) const {
  outlines.clear();
  if (!dice) return;
  const std::int32_t count = std::max(dice->CurrentNumber(), 0);
  for (const Dice::DotRef& item : dice->Items()) {
    if (static_cast<std::int32_t>(outlines.size()) >= count) break;
    if (!item || !item->GameObject()->ActiveSelf()) continue;
    Ref<Platform::SpriteRenderer> outline;
    if (item->ChildCount() > 0)
      outline = item->GetChild(0)->GetComponent<Platform::SpriteRenderer>();
    // A crystal without an outline is kept as a null entry, because CountKind and OnSecondFail
    // count by list position. With three crystals and no outline on the second, the hint still
    // says 1, 2, 3 and only the second glow is left out.
    outlines.push_back(outline);
  }
}

// Can be called at any time and repeatedly, since finished or empty tweens are passed over.
// Crystal outlines are hidden in every case, whereas plate outlines and the total are touched only
// if their tween is set.
void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::StopHighlight() {
  const auto stopCrystals = [](const std::vector<Ref<Platform::SpriteRenderer>>& outlines,
                               std::vector<Tween>& tweens) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
      const Ref<Platform::SpriteRenderer>& outline = outlines[i];
      if (outline) outline->GameObject()->SetActive(false);
      if (i < tweens.size() && tweens[i]) {
        TweenUtil::KillAndClear(tweens[i]);
        // A killed glow can stop at a partial alpha, so full alpha is put back for the next time
        // the outline is shown.
        CrystalsSetAlpha(outline, 1.0f);
      }
    }
  };
  stopCrystals(_number1DiceOutlines, _number1DiceOutlineTweens);
  stopCrystals(_number2DiceOutlines, _number2DiceOutlineTweens);
  for (std::size_t i = 0; i < _inventoryOutlineTweens.size() && i < _inventoryPlates.size(); ++i) {
    if (!_inventoryOutlineTweens[i]) continue;
    TweenUtil::KillAndClear(_inventoryOutlineTweens[i]);
    const Ref<PlateNumber>& plate = _inventoryPlates[i];
    if (plate && plate->OutLine()) {
      plate->OutLine()->GameObject()->SetActive(false);
      CrystalsSetAlpha(plate->OutLine(), 1.0f);
    }
  }
  if (_sumTween) {
    TweenUtil::KillAndClear(_sumTween);
    if (_sumText) _sumText->SetAlpha(1.0f);
  }
}

// ---- helpers -----------------------------------------------------------------------------------

Ref<PlateNumber> MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::InventoryPlate(
    std::int32_t index) const {
  return index >= 0 && static_cast<std::size_t>(index) < _inventoryPlates.size()
             ? _inventoryPlates[static_cast<std::size_t>(index)]
             : Ref<PlateNumber>{};
}

bool MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::PlateShows(
    const Ref<PlateNumber>& plate, std::int32_t number) const {
  return plate && plate->IsActive() && plate->CurrentNumber() == number;
}

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::PlaySound(
    const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// ---- dragging and the answer -------------------------------------------------------------------

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::InventoryBeginDrag(std::int32_t) {
  _isBeginDragTutorial = true;
  PlaySound(_plateTakeSound);
}

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::InventoryDropPointFound(
    std::int32_t plateIndex, std::int32_t partIndex) {
  const Ref<PlateNumber> plate = InventoryPlate(plateIndex);
  if (!plate) return;
  // The inventory never runs out: the plate jumps home at once and its number is copied.
  plate->Transform()->SetLocalPosition(Vector3::Zero());
  // Part 0 is the first plate; any other index means the second.
  const Ref<PlateNumber> target = partIndex == 0 ? _number1 : _number2;
  if (target) {
    // Visibility and number are updated separately because either may already be right: after a
    // reset a hidden plate can still hold the dropped number and only needs showing, while a
    // visible 2 hit by a 5 only needs the new number.
    if (!target->IsActive()) target->SetIsActive(true);
    if (target->CurrentNumber() != plate->CurrentNumber()) {
      target->SetCurrentNumber(plate->CurrentNumber());
    }
  }
  _isPointFoundTutorial = true;
  PlaySound(_platePutSound);
}

void MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::InventoryEndDrag(std::int32_t) {
  PlaySound(_platePutSound);
}

// Order matters: with counts 3 and 4, plates showing 4 and 3 are not accepted even though the
// total is the same.
bool MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::IsCompleted() {
  return PlateShows(_number1, _currentNumber) && PlateShows(_number2, _currentNumber2);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase);
  co_await std::move(phrase);
}

// Takes one kind through the hint. For a count of 3 it glows crystals 0 to 2 while saying 1, 2, 3,
// repeats the 3, glows inventory plate index 2, and then waits for the child. The loop runs over
// the collected outlines, the spoken total uses the parameter.
Routine MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::CountKind(bool first) {
  const std::int32_t number = first ? _currentNumber : _currentNumber2;
  const auto& outlines = first ? _number1DiceOutlines : _number2DiceOutlines;
  auto& tweens = first ? _number1DiceOutlineTweens : _number2DiceOutlineTweens;
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    if (outlines[i] && i < tweens.size()) {
      tweens[i] =
          TweenUtil::GlowOutlineAndStay(outlines[i], kCrystalsGlowDuration, {}, kCrystalsMinAlpha);
    }
    Routine say = PlayNumberSoundRoutine(static_cast<std::int32_t>(i) + 1, 0.0f);
    co_await std::move(say);
  }
  co_await Platform::WaitSeconds{kCrystalsStepWait};

  Routine howMany = PlayLocalizedSoundRoutine(
      _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_1);
  co_await std::move(howMany);
  Routine sayNumber = PlayNumberSoundRoutine(number, 0.0f);
  co_await std::move(sayNumber);

  // Plate k shows k + 1, so the plate for a count sits one index lower; a count of 0 asks for
  // index -1 and gets null.
  const Ref<PlateNumber> plate = InventoryPlate(number - 1);
  if (!plate) {
    // A count the inventory has no plate for cannot be placed: the hint counts on without it.
    Quarn::LogUtil::LogError(
        *this, Base::Format("No inventory plate shows {0}; the hint goes on without it.", number));
  } else {
    if (plate->OutLine()) {
      _inventoryOutlineTweens[static_cast<std::size_t>(number - 1)] = TweenUtil::GlowOutlineAndStay(
          plate->OutLine(), kCrystalsGlowDuration, {}, kCrystalsMinAlpha);
    }
    co_await Platform::WaitSeconds{1.0f};
  }

  Routine place = PlayLocalizedSoundRoutine(
      _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_2);
  co_await std::move(place);

  // Without a plate to drag the condition below could keep the hint waiting, so the wait is
  // skipped.
  if (plate) {
    const Ref<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity> self(this);
    Routine wait = WaitingForPlayerActionRoutine(
        [self, first] {
          // True means keep waiting. The first kind looks only at its own part plate; the second
          // asks for the whole answer, so overwriting the first plate meanwhile also keeps the
          // hint waiting. A vanished activity ends the wait.
          if (!self) return false;
          return first ? !self->PlateShows(self->_number1, self->_currentNumber)
                       : !self->IsCompleted();
        },
        0.0f);
    co_await std::move(wait);
  }
  // Ends this kind's crystal and plate glows, so the next kind, or the joint count, starts with
  // nothing lit.
  StopHighlight();
  co_await Platform::WaitSeconds{kCrystalsStepWait};
}

Routine MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::OnSecondFail() {
  Routine intro = PlayLocalizedSoundRoutine(
      _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2);
  co_await std::move(intro);
  Routine firstKind = CountKind(true);
  co_await std::move(firstKind);
  Routine secondKind = CountKind(false);
  co_await std::move(secondKind);

  Routine together = PlayLocalizedSoundRoutine(
      _classroom_Math_Block2_NumberBonds_Make_NumberBond_TwoTypesCrystals_Mis2_3);
  co_await std::move(together);
  // The first group lights up all at once because it is named as a single number; only the second
  // group is counted crystal by crystal.
  for (std::size_t i = 0; i < _number1DiceOutlines.size(); ++i) {
    if (_number1DiceOutlines[i] && i < _number1DiceOutlineTweens.size()) {
      _number1DiceOutlineTweens[i] = TweenUtil::GlowOutlineAndStay(
          _number1DiceOutlines[i], kCrystalsGlowDuration, {}, kCrystalsMinAlpha);
    }
  }
  Routine sayFirst = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(sayFirst);
  co_await Platform::WaitSeconds{kCrystalsStepWait};

  for (std::size_t i = 0; i < _number2DiceOutlines.size(); ++i) {
    if (_number2DiceOutlines[i] && i < _number2DiceOutlineTweens.size()) {
      _number2DiceOutlineTweens[i] = TweenUtil::GlowOutlineAndStay(
          _number2DiceOutlines[i], kCrystalsGlowDuration, {}, kCrystalsMinAlpha);
    }
    // Counting on starts after the first count: with 3 and 4 the loop says 4, 5, 6, 7, and the
    // last number equals _sum.
    Routine countOn =
        PlayNumberSoundRoutine(_currentNumber + static_cast<std::int32_t>(i) + 1, 0.0f);
    co_await std::move(countOn);
  }
  co_await Platform::WaitSeconds{kCrystalsStepWait};

  if (_sumText) {
    // Kept in a member so that StopHighlight can end the blink and restore the text's alpha. The
    // glows above are also still running at this point; the StopHighlight in ResetStateInternal
    // clears them all.
    _sumTween = TweenUtil::BlinkText(_sumText, kCrystalsGlowDuration, {}, kCrystalsMinAlpha);
  }
  Routine saySum = PlayNumberSoundRoutine(_sum, 0.0f);
  co_await std::move(saySum);
  co_await Platform::WaitSeconds{1.0f};

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity::TutorialCoroutine() {
  const Ref<PlateNumber> firstPlate = InventoryPlate(0);
  const Vector3 plateAt = firstPlate ? firstPlate->Transform()->Position() : Vector3{};
  // The hand starts at the height and depth of the first inventory plate but at x = 0, whichever
  // number is needed, so it shows the gesture without giving away the answer.
  const Vector3 start{0.0f, plateAt.y, plateAt.z};
  const Ref<MathNumberBondsMakeNumberBondTwoTypesCrystalsActivity> self(this);
  for (const bool first : {true, false}) {
    const Ref<PlateNumber> part = first ? _number1 : _number2;
    if (!part) continue;
    // Each hand's condition is met once its part plate is visible, whatever number it shows; a
    // missing part plate is skipped.
    Routine hand =
        TutorialMovingHandCoroutine([self, part] { return !self || !part || part->IsActive(); },
                                    start, part->Transform()->Position(), kCrystalsHandDelay,
                                    kCrystalsHandDelay, kCrystalsHandMove, kCrystalsHandScale);
    co_await std::move(hand);
  }
  // Either a drag that has begun or a drop that has landed satisfies this condition.
  Routine next = TutorialNextHandCoroutine([self] {
    return self && (Quarn::Util::Check(self->_isBeginDragTutorial) ||
                    Quarn::Util::Check(self->_isPointFoundTutorial));
  });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
