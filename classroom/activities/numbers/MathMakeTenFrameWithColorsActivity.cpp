/*
 * Runs a lesson in which apples from two or three coloured baskets are put on plates; once each
 * existing plate shows an apple the answer is complete, whatever the mix of colours. The apple
 * objects stay with their own basket or plate: placing, replacing and swapping change colour and
 * visibility, and a flight starts an apple at another place and glides it home. Two drag logics,
 * one for baskets and one for plates, share the plate colliders and report to the handlers here,
 * which taps reach by a separate path. A right answer shows an equation and sorts the plates by
 * colour, while the second mistake starts a guided help of two cycles. That help depends on
 * running counters, which the handlers change and its waits compare with the number of lit plates.
 * Awake must run first, because it caches the sizes and makes the move slots used everywhere else.
 */
#include "classroom/activities/numbers/MathMakeTenFrameWithColorsActivity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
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
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Velmoor::Lib::Util::BaseDraggableObject;

namespace {

constexpr float kHandStartDelay = 5.0f;
constexpr float kHandDelay = 5.0f;
constexpr float kHandDuration = 3.0f;
constexpr float kHandScale = 0.7f;
// After the monkeys' result trigger, 0.63 s pass before their sound; the mascot then waits a
// further 0.2 s after the happy sound or 2.1 s after the sad one.
constexpr float kMonkeyResultWait = 0.63f;
constexpr float kHappySoundWait = 0.2f;
constexpr float kSadSoundWait = 2.1f;
constexpr float kSecondCycleFirstPhraseWait = 5.0f;
constexpr float kAfterCycleWait = 2.0f;
constexpr float kTakeOffInterval = 0.2f;
// Alphas of the equation's total on the 0 to 255 scale. The fade down ends at 55 and the fade up
// starts at 50, so the value steps down by 5 between the two halves.
constexpr float kTotalBlinkLow = 55.0f;
constexpr float kTotalBlinkFrom = 50.0f;

// Gives the alpha as exactly two hex digits for the equation's markup. The clamp keeps both table
// lookups in range: 55 is 3 * 16 + 7 and gives "37", while 300 is cut to 255 and gives "FF".
std::string AlphaHex(std::int32_t alpha) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  const auto value = static_cast<unsigned>(std::clamp(alpha, 0, 255));
  return {kDigits[value >> 4], kDigits[value & 0xF]};
}

// Changes the alpha alone by writing the renderer's own colour back with it. The renderer must not
// be empty; callers test it first.
void SetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

}  // namespace

// ---- creation and reset -------------------------------------------------------------------------

void MathMakeTenFrameWithColorsActivity::Awake() {
  MathNumberActivity::Awake();
  // BasketApple and PlateApple check their index against these cached sizes and not against the
  // vectors, so the vectors must not shrink after Awake.
  _applesCount = static_cast<std::int32_t>(_draggableApples.size());
  _platesCount = static_cast<std::int32_t>(_dropPointApples.size());
  if (_applesCount < 2 || _applesCount > 3 || _platesCount < 1) {
    LogUtil::LogError(*this, Base::Format("The ten frame with colours needs two or three baskets "
                                          "and at least one plate, not {0} and {1}.",
                                          _applesCount, _platesCount));
  }
  for (std::int32_t i = 0; i < _applesCount; ++i) {
    if (!_draggableApples[static_cast<std::size_t>(i)])
      LogUtil::LogError(*this, Base::Format("Basket apple {0} is missing.", i));
  }
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    if (!_dropPointApples[static_cast<std::size_t>(i)])
      LogUtil::LogError(*this, Base::Format("Plate apple {0} is missing.", i));
  }
  // One slot per basket and per plate, so a new flight can replace the old one of the same apple
  // without touching the others. Three baskets and ten plates make 13 slots; a basket's slot is
  // its own index, a plate's comes from PlateSlot.
  const auto slots = static_cast<std::size_t>(_applesCount + _platesCount);
  _moveTweens.assign(slots, nullptr);
  _moveCoroutines.assign(slots, {});

  std::vector<Ref<Platform::Collider2D>> plateColliders;
  DragAndDropLogic::Draggables plateHandles;
  // A missing apple still adds an empty entry to both lists. Without it, later entries would move
  // up and the indices handed to the callbacks would no longer match the plates.
  for (const Ref<Apple>& apple : _dropPointApples) {
    plateColliders.push_back(apple ? apple->Collider() : Ref<Platform::Collider2D>{});
    plateHandles.push_back(apple ? apple->DraggableObject() : Ref<BaseDraggableObject>{});
  }
  DragAndDropLogic::Draggables basketHandles;
  for (const Ref<Apple>& apple : _draggableApples)
    basketHandles.push_back(apple ? apple->DraggableObject() : Ref<BaseDraggableObject>{});

  const Ref<MathMakeTenFrameWithColorsActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  // The colliders are passed without a move here because the plate logic below needs the same
  // list. In both logics the skip callback answers true when the activity is gone, which rules the
  // plate out.
  _dragAndDropLogic->Initialization(
      std::move(basketHandles), plateColliders, true,
      [self](int i) {
        if (self) self->BeginDrag(i);
      },
      [self](int i, int j) { return !self || self->SkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->DropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->EndDrag(i);
      },
      true);
  // Here both indices given to the callbacks are plate indices: first the plate the apple is
  // dragged from, then the plate it is over.
  _plateApplesDragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _plateApplesDragAndDropLogic->Initialization(
      std::move(plateHandles), std::move(plateColliders), true,
      [self](int i) {
        if (self) self->PlateAppleBeginDrag(i);
      },
      [self](int i, int j) { return !self || self->PlateAppleSkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->PlateAppleDropPointFound(i, j);
      },
      [self](int i) {
        // An empty plate's apple is no apple: its drag makes no sound.
        if (!self) return;
        const Ref<Apple> apple = self->PlateApple(i);
        if (apple && apple->Visible()) self->EndDrag(i);
      },
      false);
}

void MathMakeTenFrameWithColorsActivity::ResetState(ResultType result) {
  // A restart never inherits the guided help's mode: an accept in the middle of the help stops
  // its routine before the help could switch it off.
  _isInTutorialHelpMode = false;
  MathNumberActivity::ResetState(result);
}

void MathMakeTenFrameWithColorsActivity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  // A plate apple still in flight would otherwise land on the emptied plates.
  if (_plateApplesDragAndDropLogic) _plateApplesDragAndDropLogic->ResetState();
  // The fades must be dead before the alphas are set to 1 below, or a running one would write its
  // own value over them.
  KillFadeTweens();
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    const Ref<Apple> apple = PlateApple(i);
    if (!apple) continue;
    apple->SetVisible(false);
    apple->SetLight(false);
    apple->SetBlock(false);
    // Also puts the hidden apple back on its plate, where drags and later flights expect it to be.
    StopMove(PlateSlot(i), apple);
    // A help stopped in the middle of a blink leaves the apple partly transparent, so full alpha
    // is restored here.
    if (apple->SpriteRenderer()) SetAlpha(apple->SpriteRenderer(), 1.0f);
  }
  for (std::int32_t i = 0; i < _applesCount; ++i) {
    const Ref<Apple> apple = BasketApple(i);
    if (!apple) continue;
    apple->SetLight(false);
    apple->SetBlock(false);
    StopMove(i, apple);
  }
  // The dots belong to the guided help, wherever the view keeps them.
  for (const Ref<Platform::SpriteRenderer>& point : _tutorialPoints) {
    if (!point) continue;
    SetAlpha(point, 1.0f);
    point->GameObject()->SetActive(false);
  }
  if (_text) _text->SetText("");
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (monkey) monkey->SetTrigger("Idle");
  }
  if (_tutorial) _tutorial->SetActive(false);
  _appleCounter = 0;
  _redApplesCount = 0;
  _greenApplesCount = 0;
  _yellowApplesCount = 0;
  _isBeginDrag = false;
}

// ---- the answer
// -----------------------------------------------------------------------------------

bool MathMakeTenFrameWithColorsActivity::IsCompleted() {
  // During the guided help a full row is a step of the exercise and not an answer. Leaving here
  // also keeps the running colour counts, which the help's equation shows, from being recounted.
  if (_isInTutorialHelpMode) return false;
  // Nothing to fill is a broken view, not a right answer.
  if (PlatesToFill() < 1) return false;
  // The colours are counted afresh from the plates, since AfterCompletedCoroutine prints these
  // numbers. They describe the whole row only when the method returns true, because the first
  // empty plate ends the count.
  _redApplesCount = 0;
  _greenApplesCount = 0;
  _yellowApplesCount = 0;
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    const Ref<Apple> apple = PlateApple(i);
    // A plate missing from the view cannot be filled; the others make the answer.
    if (!apple) continue;
    if (!apple->Visible()) return false;
    switch (apple->CurrentAppleColor()) {
      case AppleColor::Red:
        ++_redApplesCount;
        break;
      case AppleColor::Green:
        ++_greenApplesCount;
        break;
      case AppleColor::Yellow:
        ++_yellowApplesCount;
        break;
    }
  }
  return true;
}

// ---- counting
// ---------------------------------------------------------------------------------------

void MathMakeTenFrameWithColorsActivity::IncreaseAppleCounter(const Ref<Apple>& apple) {
  if (!apple) return;
  // The total and one colour term go up together. With red 2, yellow 1 and total 3, a further
  // yellow apple gives 2, 2 and 4.
  ++_appleCounter;
  switch (apple->CurrentAppleColor()) {
    case AppleColor::Red:
      ++_redApplesCount;
      break;
    case AppleColor::Green:
      ++_greenApplesCount;
      break;
    case AppleColor::Yellow:
      ++_yellowApplesCount;
      break;
  }
}

// The mirror of IncreaseAppleCounter. The apple passed in must still carry the colour being taken
// off, because that colour decides which term goes down.
void MathMakeTenFrameWithColorsActivity::DecreaseAppleCounter(const Ref<Apple>& apple) {
  if (!apple) return;
  --_appleCounter;
  switch (apple->CurrentAppleColor()) {
    case AppleColor::Red:
      --_redApplesCount;
      break;
    case AppleColor::Green:
      --_greenApplesCount;
      break;
    case AppleColor::Yellow:
      --_yellowApplesCount;
      break;
  }
}

// Writes the help's equation with one term at the given alpha and the others opaque. The colour
// terms are numbered from 0 and the total has the index _applesCount, so it is 3 with three
// baskets and 2 with two. With two baskets term 1 is yellow and green is left out. An index of -1
// matches no term and leaves all of them opaque.
void MathMakeTenFrameWithColorsActivity::SetTutorialText(std::int32_t colorIndex,
                                                         std::int32_t alpha) {
  if (!_tutorialText) return;
  const auto a = [colorIndex, alpha](std::int32_t term) {
    return term == colorIndex ? AlphaHex(alpha) : std::string("FF");
  };
  if (_applesCount == 3) {
    _tutorialText->SetText(Base::Format(TutorialEquationThree, a(0), _redApplesCount, a(1),
                                        _greenApplesCount, a(2), _yellowApplesCount, a(3),
                                        _appleCounter));
  } else {
    _tutorialText->SetText(Base::Format(TutorialEquationTwo, a(0), _redApplesCount, a(1),
                                        _yellowApplesCount, a(2), _appleCounter));
  }
}

// Called when a basket apple has filled an empty plate. The counters rise in the help and outside
// it, but only the help goes on to unlight the plate, rewrite the equation and show the plate's
// dot.
void MathMakeTenFrameWithColorsActivity::Tutorial(const Ref<Apple>& basketApple,
                                                  const Ref<Apple>& plateApple,
                                                  std::int32_t plateIndex) {
  IncreaseAppleCounter(basketApple);
  if (!_isInTutorialHelpMode) return;
  if (plateApple) plateApple->SetLight(false);
  SetTutorialText(-1, 255);
  if (plateIndex >= 0 && static_cast<std::size_t>(plateIndex) < _tutorialPoints.size()) {
    const Ref<Platform::SpriteRenderer>& point =
        _tutorialPoints[static_cast<std::size_t>(plateIndex)];
    if (point) {
      // The colour was stored by PlatesRoutine for the basket whose turn it is, so dots take that
      // group's colour as the apples are placed.
      point->SetColor(_tutorialPointColor);
      point->GameObject()->SetActive(true);
    }
  }
}

// ---- moves
// --------------------------------------------------------------------------------------------

Routine MathMakeTenFrameWithColorsActivity::MoveAppleCoroutine(std::int32_t slot, Ref<Apple> apple,
                                                               AppleColor color, Vector3 start,
                                                               Vector3 end, bool withSound) {
  // The apple and both positions are parameters taken by value, because the coroutine lives on
  // after the call that started it has returned.
  if (!apple) co_return;
  const Ref<BaseDraggableObject> draggable = apple->DraggableObject();
  if (draggable) draggable->BringToDragLayer();
  apple->SetColor(color);
  const Ref<Platform::Transform> transform = apple->Transform();
  transform->SetPosition(start);
  Platform::Tween tween = Platform::Tweens::Move(transform, end, AppleMoveDuration);
  // Kept in the slot so that StopMove can end the tween together with this coroutine.
  if (slot >= 0 && static_cast<std::size_t>(slot) < _moveTweens.size())
    _moveTweens[static_cast<std::size_t>(slot)] = tween;
  // Waits as long as the tween runs, plus the rest of the frame, before the apple leaves the drag
  // layer; otherwise it could drop behind other objects while still on its way.
  co_await Platform::WaitSeconds{AppleMoveDuration};
  co_await Platform::EndOfFrame{};
  // If the child is holding the apple by now, the drag owns the raised layers and they are left
  // alone.
  if (draggable && !draggable->Dragging()) RestoreLayers(*draggable);
  if (withSound) PlaySound(_applePutSound);
}

// Ends a flight at once. The flights started here all finish at the apple's own default position,
// so setting that position gives the same end as letting the flight run out.
void MathMakeTenFrameWithColorsActivity::StopMove(std::int32_t slot, const Ref<Apple>& apple) {
  MathNumberActivity::StopMove(slot, _moveCoroutines, _moveTweens, false);
  if (!apple) return;
  // A flight cut short leaves the apple lifted; a drag that is holding it keeps its own lift.
  if (const Ref<BaseDraggableObject> draggable = apple->DraggableObject();
      draggable && !draggable->Dragging()) {
    RestoreLayers(*draggable);
  }
  apple->Transform()->SetPosition(apple->DefaultPosition());
}

void MathMakeTenFrameWithColorsActivity::StartMove(std::int32_t slot, const Ref<Apple>& apple,
                                                   AppleColor color, const Vector3& start,
                                                   const Vector3& end, bool withSound) {
  if (!apple || slot < 0 || static_cast<std::size_t>(slot) >= _moveCoroutines.size()) return;
  // The old flight has to go first, or two tweens would pull at the same transform. This also sets
  // the apple to its default position; the new coroutine then moves it to the start of its flight.
  StopMove(slot, apple);
  _moveCoroutines[static_cast<std::size_t>(slot)] =
      StartCoroutine(MoveAppleCoroutine(slot, apple, color, start, end, withSound));
}

// Sends a plate's apple back to the basket of its colour. The object that flies is the basket's
// own apple, starting from the plate's position, while the plate's apple is hidden or, with
// visible true, stays for the caller to recolour. A plate that is already empty is left as it is,
// and the counters are not touched.
void MathMakeTenFrameWithColorsActivity::MoveApple(Ref<Apple> plateApple, std::int32_t plateIndex,
                                                   bool visible) {
  if (!plateApple || !plateApple->Visible()) return;
  const std::int32_t basket = BasketOf(plateApple->CurrentAppleColor());
  StopMove(PlateSlot(plateIndex), plateApple);
  plateApple->SetVisible(visible);
  const Ref<Apple> basketApple = BasketApple(basket);
  if (!basketApple) {
    LogUtil::LogError(*this, Base::Format("No basket for the colour {0}.",
                                          static_cast<int>(plateApple->CurrentAppleColor())));
    return;
  }
  StartMove(basket, basketApple, basketApple->CurrentAppleColor(), plateApple->DefaultPosition(),
            basketApple->DefaultPosition(), true);
}

void MathMakeTenFrameWithColorsActivity::ChangeApple(Ref<Apple> apple1, Ref<Apple> apple2,
                                                     std::int32_t slot1, std::int32_t slot2,
                                                     bool isApple2Moved) {
  if (!apple1 || !apple2) return;
  // Both colours are read before anything changes, since a flight recolours its apple and the
  // second assignment would otherwise get the new colour.
  const AppleColor color1 = apple1->CurrentAppleColor();
  const AppleColor color2 = apple2->CurrentAppleColor();
  // The first apple appears at the second one's place in the second one's colour and glides home,
  // which looks as if the two had changed places.
  StartMove(slot1, apple1, color2, apple2->DefaultPosition(), apple1->DefaultPosition(), false);
  // True when the child has already carried the first apple to the second place, so that place
  // takes the colour at once without a flight. For red dragged from plate 0 onto green on plate 4,
  // plate 4 turns red and a green apple glides from plate 4 to plate 0.
  if (isApple2Moved) {
    apple2->SetColor(color1);
  } else {
    // Only this second flight carries the put sound, so an exchange with two flights is heard
    // once.
    StartMove(slot2, apple2, color1, apple1->DefaultPosition(), apple2->DefaultPosition(), true);
  }
}

// ---- interaction
// ----------------------------------------------------------------------------------

void MathMakeTenFrameWithColorsActivity::BasketClickHandler(std::int32_t index) {
  const Ref<Apple> basketApple = BasketApple(index);
  if (!basketApple) return;
  // In the guided help only the lit basket takes a tap.
  if (_isInTutorialHelpMode && basketApple->Blocked()) return;
  // Set even if no plate turns out to be free: the tap itself counts as activity for the
  // conditions of the tutorial hand.
  _isBeginDrag = true;
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    const Ref<Apple> plate = PlateApple(i);
    // Plates fill in index order, so a tap uses the first one that is empty and not blocked. With
    // plates 0 and 1 full it takes plate 2; with none free the tap changes no plate.
    if (!plate || plate->Visible() || plate->Blocked()) continue;
    plate->SetVisible(true);
    plate->SetColor(basketApple->CurrentAppleColor());
    Tutorial(basketApple, plate, i);
    StartMove(PlateSlot(i), plate, basketApple->CurrentAppleColor(), basketApple->DefaultPosition(),
              plate->DefaultPosition(), true);
    return;
  }
}

void MathMakeTenFrameWithColorsActivity::PlateClickHandler(std::int32_t index) {
  const Ref<Apple> plate = PlateApple(index);
  // An empty plate has nothing to take off: counting it would leave the count one short.
  if (!plate || plate->Blocked() || !plate->Visible()) return;
  _isBeginDrag = true;
  // MoveApple leaves the counters alone, so the tap handler has to count the apple off itself.
  DecreaseAppleCounter(plate);
  MoveApple(plate, index, false);
}

void MathMakeTenFrameWithColorsActivity::PlayMonkeyInteraction(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _monkeys.size()) return;
  const Ref<Platform::Animator>& monkey = _monkeys[static_cast<std::size_t>(index)];
  // A tap counts only in the waiting state, so it cannot cut into a result pose or restart a tap
  // reaction that is still playing.
  if (!monkey || !monkey->GetCurrentAnimatorStateInfo(0).IsName("Waiting_loop")) return;
  monkey->SetTrigger("Tap");
  if (_monkeySounds) PlaySound(_monkeySounds->InteractionSound());
}

void MathMakeTenFrameWithColorsActivity::BeginDrag(std::int32_t index) {
  _isBeginDrag = true;
  // The apple may still be gliding home from a plate; without this its tween would go on moving it
  // against the finger.
  StopMove(index, BasketApple(index));
  PlaySound(_appleTakeSound);
}

bool MathMakeTenFrameWithColorsActivity::SkipDropPoint(std::int32_t index,
                                                       std::int32_t plateIndex) const {
  const Ref<Apple> basketApple = BasketApple(index);
  const Ref<Apple> plate = PlateApple(plateIndex);
  if (!basketApple || !plate || plate->Blocked()) return true;
  // An apple of the same colour would change nothing, so that plate is passed over. One of another
  // colour is accepted and gets replaced in DropPointFound.
  return plate->Visible() && plate->CurrentAppleColor() == basketApple->CurrentAppleColor();
}

void MathMakeTenFrameWithColorsActivity::DropPointFound(std::int32_t index,
                                                        std::int32_t plateIndex) {
  const Ref<Apple> basketApple = BasketApple(index);
  const Ref<Apple> plate = PlateApple(plateIndex);
  if (!basketApple || !plate) return;
  // The dragged apple goes straight back to its basket because the plate's own apple now stands
  // for it; the basket never runs empty.
  basketApple->Transform()->SetLocalPosition(Vector3::Zero());
  if (plate->Visible()) {
    // MoveApple finds the basket by the plate's present colour, so it must come before the
    // recolouring. For yellow dropped on red, a red apple flies to the red basket and then the
    // plate turns yellow.
    MoveApple(plate, plateIndex, true);
    plate->SetColor(basketApple->CurrentAppleColor());
  } else {
    plate->SetColor(basketApple->CurrentAppleColor());
    plate->SetVisible(true);
    Tutorial(basketApple, plate, plateIndex);
  }
  PlaySound(_applePutSound);
}

void MathMakeTenFrameWithColorsActivity::PlateAppleBeginDrag(std::int32_t index) {
  const Ref<Apple> apple = PlateApple(index);
  // An empty plate's (hidden) apple is no apple to pick up.
  if (!apple || !apple->Visible()) return;
  _isBeginDrag = true;
  // Clears a flight that is still bringing this apple to its plate, so that the tween and the drag
  // do not both move it.
  StopMove(PlateSlot(index), apple);
  PlaySound(_appleTakeSound);
}

bool MathMakeTenFrameWithColorsActivity::PlateAppleSkipDropPoint(std::int32_t index,
                                                                 std::int32_t plateIndex) const {
  const Ref<Apple> source = PlateApple(index);
  const Ref<Apple> plate = PlateApple(plateIndex);
  // A hidden source would put an apple nobody took on the target.
  if (!source || !source->Visible() || !plate || index == plateIndex || plate->Blocked())
    return true;
  return plate->Visible() && plate->CurrentAppleColor() == source->CurrentAppleColor();
}

void MathMakeTenFrameWithColorsActivity::PlateAppleDropPointFound(std::int32_t index,
                                                                  std::int32_t plateIndex) {
  const Ref<Apple> source = PlateApple(index);
  const Ref<Apple> target = PlateApple(plateIndex);
  if (!source || !target) return;
  // The dragged object returns to its own plate in either case; what moves to the other plate is
  // its colour.
  source->Transform()->SetPosition(source->DefaultPosition());
  if (target->Visible()) {
    // An exchange leaves as many apples of each colour on the plates as before, and so does the
    // move to an empty plate below. Neither needs to touch the counters.
    ChangeApple(source, target, PlateSlot(index), PlateSlot(plateIndex), true);
  } else {
    target->SetColor(source->CurrentAppleColor());
    target->SetVisible(true);
    source->SetVisible(false);
  }
  PlaySound(_applePutSound);
}

void MathMakeTenFrameWithColorsActivity::EndDrag(std::int32_t) { PlaySound(_applePutSound); }

// ---- the inactivity tutorial
// ------------------------------------------------------------------------

Routine MathMakeTenFrameWithColorsActivity::TutorialCoroutine() {
  // The hand starts at the last basket but one: basket 0 of two, or basket 1 of three. With fewer
  // than two baskets the index is negative and BasketApple gives an empty reference, which
  // canPoint catches.
  const Ref<Apple> startApple = BasketApple(_applesCount - 2);
  const Ref<Apple> firstPlate = PlateApple(0);
  const Ref<Apple> lastPlate = PlateApple(_platesCount - 1);
  const bool canPoint = startApple && firstPlate && lastPlate;
  if (!canPoint) LogUtil::LogWarning(*this, "No basket or plate to point the hand at.");
  while (true) {
    // The loop has no end of its own and chooses again after each hand: from basket to plates
    // while a plate is empty, else the accept hand. Without the apples to point at, only the
    // accept hand is used.
    if (canPoint && PlatesFilled() < PlatesToFill()) {
      const Vector3 start = startApple->DefaultPosition();
      // The midpoint between the first and the last plate, so the hand aims at the middle of the
      // plates and not at one of them.
      const Vector3 end = (firstPlate->DefaultPosition() + lastPlate->DefaultPosition()) * 0.5f;
      Routine hand = TutorialMovingHandCoroutine(
          [this] { return Quarn::Util::Check(_isBeginDrag) || PlatesFilled() >= PlatesToFill(); },
          start, end, kHandStartDelay, kHandDelay, kHandDuration, kHandScale);
      co_await std::move(hand);
      continue;
    }
    Routine acceptHand =
        TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isBeginDrag); });
    co_await std::move(acceptHand);
  }
}

// ---- results
// ------------------------------------------------------------------------------------------

Routine MathMakeTenFrameWithColorsActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  // Uses the colour counts left by IsCompleted. Six red and four yellow apples on ten plates give
  // the values 6, 4 and 10; the sum is the number of existing plates, not the help's running
  // counter.
  if (_text) {
    _text->SetText(_applesCount == 3
                       ? Base::Format(SuccessEquationThree, _redApplesCount, _greenApplesCount,
                                      _yellowApplesCount, PlatesToFill())
                       : Base::Format(SuccessEquationTwo, _redApplesCount, _yellowApplesCount,
                                      PlatesToFill()));
  }
  // The sort is awaited in full, so the monkeys react only when the colours stand in order.
  Routine sort = SortPlates();
  co_await std::move(sort);
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (!monkey) continue;
    monkey->SetBool("Right", true);
    monkey->SetTrigger("Result");
  }
  co_await Platform::WaitSeconds{kMonkeyResultWait};
  if (_monkeySounds) PlaySound(_monkeySounds->HappySound());
  co_await Platform::WaitSeconds{kHappySoundWait};
  // Without a mascot nothing further would call onComplete, so it is called here. Otherwise it is
  // moved into the base coroutine, and this method must not use it again.
  if (!animator) {
    if (onComplete) onComplete();
    co_return;
  }
  Routine mascot = MathNumberActivity::AfterCompletedCoroutine(animator, std::move(onComplete));
  co_await std::move(mascot);
}

// Uses the same Result trigger as a right answer, with "Right" set to false. The plates are
// neither sorted nor changed here.
Routine MathMakeTenFrameWithColorsActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (!monkey) continue;
    monkey->SetBool("Right", false);
    monkey->SetTrigger("Result");
  }
  co_await Platform::WaitSeconds{kMonkeyResultWait};
  if (_monkeySounds) PlaySound(_monkeySounds->SadSound());
  co_await Platform::WaitSeconds{kSadSoundWait};
  if (!animator) {
    if (onComplete) onComplete();
    co_return;
  }
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(animator, std::move(onComplete));
  co_await std::move(mascot);
}

// Sorts the plates by the numeric value of their colour with a bubble sort run from the right end,
// exchanging neighbours in view of the child. For the values 2, 0, 1 the first pass gives 0, 2, 1
// and the second 0, 1, 2. A missing plate is passed over, so the plates on its two sides are
// sorted separately.
Routine MathMakeTenFrameWithColorsActivity::SortPlates() {
  const std::int32_t last = _platesCount - 1;
  std::int32_t lowerBound = 0;
  while (lowerBound < last) {
    std::int32_t lastSwap = -1;
    for (std::int32_t carried = last; carried > lowerBound; --carried) {
      const Ref<Apple> apple = PlateApple(carried);
      const Ref<Apple> before = PlateApple(carried - 1);
      if (!apple || !before) continue;
      // The comparison is strict, so equal colours stay put; otherwise neighbours of one colour
      // would be exchanged in each pass and the loop would not end.
      if (static_cast<int>(apple->CurrentAppleColor()) <
          static_cast<int>(before->CurrentAppleColor())) {
        ChangeApple(apple, before, PlateSlot(carried), PlateSlot(carried - 1), false);
        lastSwap = carried - 1;
        // The colours change inside the two flight coroutines, so the next comparison must wait
        // for them to have started. The pause also lets the child follow each step.
        co_await Platform::WaitSeconds{SortStepWait};
        co_await Platform::NextFrame{};
      }
    }
    if (lastSwap < 0) break;
    // No exchange happened to the left of lastSwap, so the plates up to and including it are in
    // their final order and the next pass can stop short of them.
    lowerBound = lastSwap + 1;
  }
}

// ---- the mistakes
// -------------------------------------------------------------------------------------

Routine MathMakeTenFrameWithColorsActivity::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase);
  co_await std::move(phrase);
}

Routine MathMakeTenFrameWithColorsActivity::OnSecondFail() {
  // Must stay on through both cycles: IsCompleted then answers false, Tutorial updates the
  // equation and the dots, and blocked baskets refuse taps.
  _isInTutorialHelpMode = true;
  Routine intro = SpeakPhrase(_secondFailExplanationPhrase1, 0, true);
  co_await std::move(intro);
  Routine firstCycle = GuidedCycle(1, true);
  co_await std::move(firstCycle);
  Routine secondCycle = GuidedCycle(2, false);
  co_await std::move(secondCycle);
  _isInTutorialHelpMode = false;
  std::optional<std::string> closing;
  // The last phrase of the second list is kept for the handover to the child. With an empty list
  // closing stays without a value.
  if (!_secondFailExplanationPhrase2.empty()) closing = _secondFailExplanationPhrase2.back();
  Routine tryIt = TryWithoutMeAndRewind({}, closing);
  co_await std::move(tryIt);
}

// Leads the child through filling all plates: each basket but the last gets groupSize plates, and
// the last basket takes the rest. With ten plates and three baskets the first cycle makes 1 + 1 +
// 8 and the second 2 + 2 + 6. It then blinks each group with its term of the equation, blinks the
// total and clears the plates.
Routine MathMakeTenFrameWithColorsActivity::GuidedCycle(std::int32_t groupSize, bool firstCycle) {
  // With three baskets the first list is read as intro 0, start 1, baskets 2 to 4 and closing 5;
  // the second as baskets 0 to 2 and closing 3. The intro is spoken by OnSecondFail.
  const std::vector<std::string>& phrases =
      firstCycle ? _secondFailExplanationPhrase1 : _secondFailExplanationPhrase2;
  // The first cycle's list opens with the intro and the cycle start.
  const std::size_t offset = firstCycle ? 2 : 0;
  const std::int32_t last = _applesCount - 1;

  // The take-off at the end of a cycle does not count down, so each cycle has to start from zero
  // itself or its waits would compare with old totals.
  _appleCounter = 0;
  _redApplesCount = 0;
  _greenApplesCount = 0;
  _yellowApplesCount = 0;
  if (_tutorial) _tutorial->SetActive(true);
  for (const Ref<Platform::SpriteRenderer>& point : _tutorialPoints) {
    if (point) point->GameObject()->SetActive(false);
  }
  SetTutorialText(-1, 255);
  if (firstCycle) {
    Routine start = SpeakPhrase(phrases, 1, true);
    co_await std::move(start);
  }
  for (const Ref<Apple>& apple : _dropPointApples) {
    if (apple) apple->SetBlock(true);
  }
  for (const Ref<Apple>& apple : _draggableApples) {
    if (apple) apple->SetBlock(true);
  }
  // The last basket needs at least one plate: three baskets with groups of two take 2 * 2 + 1 = 5
  // plates. With fewer the help still runs, since the ranges below are cut at the end of the row.
  if (_platesCount < groupSize * last + 1) {
    LogUtil::LogError(*this, Base::Format("{0} plates leave no room for groups of {1} of {2} "
                                          "baskets; the last groups stay short.",
                                          _platesCount, groupSize, _applesCount));
  }

  // `next` is the next plate to light; `lit` counts the lit plates that exist, so a missing
  // plate never leaves the wait one apple short.
  std::int32_t next = 0;
  std::int32_t lit = 0;
  // Lights the plates from next up to, but not including, until. next and lit live in the
  // coroutine and carry over from call to call, so no plate is lit twice.
  const auto light = [this, &next, &lit](std::int32_t until) {
    for (; next < until; ++next) {
      if (const Ref<Apple> plate = PlateApple(next)) {
        plate->SetLight(true);
        ++lit;
      }
    }
  };
  for (std::int32_t j = 0; j < last; ++j) {
    Routine phrase = SpeakPhrase(phrases, offset + static_cast<std::size_t>(j), false);
    co_await std::move(phrase);
    // The phrase above is started without waiting for its end, so this pause gives the second
    // cycle's first phrase time before the basket lights up.
    if (!firstCycle && j == 0) co_await Platform::WaitSeconds{kSecondCycleFirstPhraseWait};
    const Ref<Apple> basket = BasketApple(j);
    if (!basket) continue;
    basket->SetLight(true);
    light(std::min(next + groupSize, _platesCount));
    // lit is the sum over the groups so far and not the size of this one, because _appleCounter is
    // not cleared between baskets. With ten plates in groups of two the waits end at 2, 4 and 10
    // apples.
    Routine wait = PlatesRoutine(lit, PointColor(j));
    co_await std::move(wait);
    basket->SetLight(false);
  }
  if (const Ref<Apple> basket = BasketApple(last)) {
    basket->SetLight(true);
    Routine phrase = SpeakPhrase(phrases, offset + static_cast<std::size_t>(last), false);
    co_await std::move(phrase);
    light(_platesCount);
    Routine wait = PlatesRoutine(lit, PointColor(last));
    co_await std::move(wait);
    basket->SetLight(false);
  }
  Routine closing = SpeakPhrase(phrases, offset + static_cast<std::size_t>(last) + 1, false);
  co_await std::move(closing);
  co_await Platform::WaitSeconds{kAfterCycleWait};

  // Blinks the groups by their plate ranges, both ends included. Groups of two with three baskets
  // give plates 0 to 1 and 2 to 3, and the last basket's blink below covers 4 to the end.
  for (std::int32_t c = 0; c < last; ++c) {
    Routine blink = BlinkPlates(c * groupSize, c * groupSize + groupSize - 1, c);
    co_await std::move(blink);
  }
  Routine lastBlink = BlinkPlates(last * groupSize, _platesCount - 1, last);
  co_await std::move(lastBlink);
  Routine total = BlinkTotal();
  co_await std::move(total);

  // The closing phrase was started without a wait, so the plates are cleared only when the sound
  // has ended.
  Platform::WaitWhile speaking{[] { return CurrentAudioInfoIsPlaying(); }};
  co_await std::move(speaking);
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    if (i > 0) co_await Platform::WaitSeconds{kTakeOffInterval};
    // Plates that are missing or empty are ignored by MoveApple, so the loop needs no test of its
    // own.
    MoveApple(PlateApple(i), i, false);
  }
  co_await Platform::NextFrame{};
  ClassroomActivityBase::ResetState();
}

// Waits until the running counter equals platesCount. Taking an apple off by a tap lowers the
// counter again, so the wait then goes on until the plate is refilled. The colour is stored first
// because Tutorial paints the dots with it during the wait.
Routine MathMakeTenFrameWithColorsActivity::PlatesRoutine(std::int32_t platesCount,
                                                          Platform::Color color) {
  _tutorialPointColor = color;
  Routine wait = WaitingForPlayerActionRoutine(
      [this, platesCount] { return _appleCounter != platesCount; }, 0.0f);
  co_await std::move(wait);
}

// Speaks one phrase and returns at its end or, with wait false, as soon as it has started. An
// index beyond the list is logged and skipped, so a short list does not stop the help. The list is
// taken by reference and must still exist when the routine starts; the callers pass members.
Routine MathMakeTenFrameWithColorsActivity::SpeakPhrase(const std::vector<std::string>& phrases,
                                                        std::size_t index, bool wait) {
  if (index >= phrases.size()) {
    LogUtil::LogWarning(*this, Base::Format("No guided-help phrase {0} of {1}; it is skipped.",
                                            index, phrases.size()));
    co_return;
  }
  const std::string phrase = phrases[index];
  if (!wait) {
    PlayLocalizedSound(phrase, {}, false, true);
    co_return;
  }
  Routine speech = PlayLocalizedSoundRoutine(phrase, {}, false, true);
  co_await std::move(speech);
}

Routine MathMakeTenFrameWithColorsActivity::BlinkPlates(std::int32_t from, std::int32_t to,
                                                        std::int32_t colorIndex) {
  // Each round fades down and back up, and each wait lasts as long as the fade, so the second half
  // starts from a finished first half. A range with from above to fades nothing but still takes
  // its time.
  for (int blink = 0; blink < GroupBlinks; ++blink) {
    for (std::int32_t i = from; i <= to; ++i) Fade(i, colorIndex, 1.0f, BlinkMinAlpha);
    co_await Platform::WaitSeconds{BlinkFadeDuration};
    for (std::int32_t i = from; i <= to; ++i) Fade(i, colorIndex, BlinkMinAlpha, 1.0f);
    co_await Platform::WaitSeconds{BlinkFadeDuration};
  }
}

Routine MathMakeTenFrameWithColorsActivity::BlinkTotal() {
  const Ref<MathMakeTenFrameWithColorsActivity> self(this);
  // The total follows the colour terms in SetTutorialText, so its index equals the number of
  // baskets.
  const std::int32_t total = _applesCount;
  const auto write = [self, total](float value) {
    if (self) self->SetTutorialText(total, static_cast<std::int32_t>(value));
  };
  for (int blink = 0; blink < TotalBlinks; ++blink) {
    _fadeTweens.push_back(
        Platform::Tweens::To(write, 255.0f, kTotalBlinkLow, BlinkFadeDuration).SetTarget(self));
    co_await Platform::WaitSeconds{BlinkFadeDuration};
    _fadeTweens.push_back(
        Platform::Tweens::To(write, kTotalBlinkFrom, 255.0f, BlinkFadeDuration).SetTarget(self));
    co_await Platform::WaitSeconds{BlinkFadeDuration};
  }
  // The last wait has covered the last fade, so the handles are only dropped, including those
  // BlinkPlates left. A reset in the middle of the blinking kills them through KillFadeTweens.
  _fadeTweens.clear();
}

// Fades a plate's dot, its apple and one term of the equation together. The two renderers start
// from the alpha they have at that moment; start is used by the text alone, which keeps no alpha
// to read back. The text runs on the 0 to 255 scale, so 1.0 becomes 255.
void MathMakeTenFrameWithColorsActivity::Fade(std::int32_t plateIndex, std::int32_t colorIndex,
                                              float start, float end) {
  const auto fadeTo = [this, end](const Ref<Platform::SpriteRenderer>& renderer) {
    if (!renderer) return;
    _fadeTweens.push_back(Platform::Tweens::ToTarget(
        renderer, [renderer] { return renderer->Color().a; },
        [renderer](float alpha) { SetAlpha(renderer, alpha); }, end, BlinkFadeDuration));
  };
  if (plateIndex >= 0 && static_cast<std::size_t>(plateIndex) < _tutorialPoints.size())
    fadeTo(_tutorialPoints[static_cast<std::size_t>(plateIndex)]);
  if (const Ref<Apple> apple = PlateApple(plateIndex)) fadeTo(apple->SpriteRenderer());
  const Ref<MathMakeTenFrameWithColorsActivity> self(this);
  _fadeTweens.push_back(Platform::Tweens::To(
                            [self, colorIndex](float value) {
                              if (self)
                                self->SetTutorialText(colorIndex, static_cast<std::int32_t>(value));
                            },
                            start * 255.0f, end * 255.0f, BlinkFadeDuration)
                            .SetTarget(self));
}

void MathMakeTenFrameWithColorsActivity::KillFadeTweens() {
  for (Platform::Tween& tween : _fadeTweens) Quarn::Engine::TweenUtil::KillAndClear(tween, false);
  _fadeTweens.clear();
}

// ---- helpers
// ------------------------------------------------------------------------------------------

Ref<Apple> MathMakeTenFrameWithColorsActivity::BasketApple(std::int32_t index) const {
  // An index out of range gives an empty reference, as a missing apple does, so callers test only
  // the result. This also takes the -1 that BasketOf returns for an unknown colour.
  if (index < 0 || index >= _applesCount) return {};
  return _draggableApples[static_cast<std::size_t>(index)];
}

Ref<Apple> MathMakeTenFrameWithColorsActivity::PlateApple(std::int32_t index) const {
  if (index < 0 || index >= _platesCount) return {};
  return _dropPointApples[static_cast<std::size_t>(index)];
}

// Searches by the colour the basket apples carry now. If two baskets had the same colour, the
// first would take the apples back.
std::int32_t MathMakeTenFrameWithColorsActivity::BasketOf(AppleColor color) const {
  for (std::int32_t i = 0; i < _applesCount; ++i) {
    const Ref<Apple> apple = BasketApple(i);
    if (apple && apple->CurrentAppleColor() == color) return i;
  }
  return -1;
}

// Counts the apples that exist, not the entries: ten entries with one missing make 9. IsCompleted
// skips the same gaps, so a row with a missing plate can still be finished.
std::int32_t MathMakeTenFrameWithColorsActivity::PlatesToFill() const {
  std::int32_t plates = 0;
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    if (PlateApple(i)) ++plates;
  }
  return plates;
}

std::int32_t MathMakeTenFrameWithColorsActivity::PlatesFilled() const {
  std::int32_t filled = 0;
  for (std::int32_t i = 0; i < _platesCount; ++i) {
    const Ref<Apple> apple = PlateApple(i);
    if (apple && apple->Visible()) ++filled;
  }
  return filled;
}

// White stands in for a basket without a colour in the list, so its dots still show.
Platform::Color MathMakeTenFrameWithColorsActivity::PointColor(std::int32_t basket) const {
  if (basket >= 0 && static_cast<std::size_t>(basket) < _tutorialPointColors.size())
    return _tutorialPointColors[static_cast<std::size_t>(basket)];
  return {1.0f, 1.0f, 1.0f, 1.0f};
}

void MathMakeTenFrameWithColorsActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

}  // namespace Velmoor::App::Classroom
