/*
 * Runs one guest's meal from choosing cutlery to wiping the mouth, driven by button clicks, drag
 * events and delayed calls. `_eatStep` ties the feeding together: it goes up when a portion is
 * scooped, not when it is eaten, and goes back down if the portion is dropped, so the plate's
 * fullness, the bubble and the end of the meal are computed from it. `_dirtyLevel` goes up with
 * bites and down with napkin wipes, and the guest leaves when it drops below one. Initialize has
 * to come before StartFeedingMeal, because it supplies the guest's animator and the mouth collider
 * that later steps use.
 */
#include "games/cafe/play/FeedingMiniGameCafeInformer.h"

#include <algorithm>

#include "base/Format.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "games/cafe/CafeCharacterDescriptor.h"
#include "games/cafe/CafeConfig.h"
#include "games/cafe/CafeCutleryItem.h"
#include "games/cafe/CafeSceneProps.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/MealFilling.h"
#include "games/cafe/PlateOnConveyor.h"
#include "games/cafe/flow/CafeController.h"
#include "games/cafe/flow/CafeViewInformer.h"
#include "games/cafe/flow/FeedingMiniGameCafeController.h"
#include "games/cafe/play/detail/CafePlayKit.h"
#include "onboarding/tutorial/Tutorial.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"

namespace Velmoor::Cafe {

using Platform::Ref;
using Quarn::Engine::EngineUtil;
using Kit = detail::CafePlayKit;
using Draggable = Lib::Util::BaseDraggableObject;

namespace {

// Counted from the bite. With the block below, the guest refuses bites from 0.7 s to 2.2 s after a
// bite, and until 0.7 s another bite is still accepted.
constexpr float BiteReactionDelay = 0.7f;
constexpr float ReactionBlockSeconds = 1.5f;
// Holds back only the napkin animator's "Show"; the napkin itself can be dragged as soon as
// StartNapkinCleaning has run.
constexpr float NapkinDelay = 4.0f;

// Drops z, since the mouth and plate tests take 2D points.
Platform::Vector2 Flat(const Platform::Vector3& v) { return {v.x, v.y}; }

// Gives an empty Ref for a missing napkin as well as for one with no draggable, so callers test
// only the result.
Ref<Draggable> DraggableOf(const Ref<Napkin>& napkin) {
  return napkin ? napkin->GetComponent<Draggable>() : Ref<Draggable>();
}

// Empty when either the plate or its filling is missing; callers check before they move or
// reparent it.
Ref<Platform::Transform> FillingTransform(const Ref<PlateOnConveyor>& plate) {
  return plate && plate->MealFilling ? plate->MealFilling->Transform() : Ref<Platform::Transform>();
}

// Only a BiteMealFilling has a shadow to switch. Any other kind of filling fails the cast and is
// left as it is.
void SetFillingShadow(const Ref<PlateOnConveyor>& plate, bool shown) {
  if (!plate || !plate->MealFilling) return;
  if (const auto bite = Ref<BiteMealFilling>(plate->MealFilling.As<BiteMealFilling>())) {
    bite->SetShadow(shown);
  }
}

}  // namespace

FeedingMiniGameCafeInformer::~FeedingMiniGameCafeInformer() = default;

// Null when no controller is bound, so callers must expect that; IsTutorial then answers false.
std::shared_ptr<CafeController> FeedingMiniGameCafeInformer::GameController() const {
  const auto controller = Controller();
  return controller ? controller->CafeController() : nullptr;
}

bool FeedingMiniGameCafeInformer::IsTutorial() const {
  const auto game = GameController();
  return game && game->IsTutorial;
}

// The meal's cutlery as a bit set, so a meal may accept more than one kind. Without a plate or
// meal it is None.
std::uint8_t FeedingMiniGameCafeInformer::AllowedCutlery() const {
  return _plate && _plate->Meal ? _plate->Meal->AllowedCutlery : std::uint8_t{Meal::None};
}

// True when the chosen cutlery's bit is in the meal's set. The same test decides between scooping
// and a wrong poke, cancels the hints and lets TutorialRoutine go on.
bool FeedingMiniGameCafeInformer::IsAllowed() const {
  return (_currentCutlery & AllowedCutlery()) != 0;
}

void FeedingMiniGameCafeInformer::OnCreated() {
  MonoControllerInformerBase::OnCreated();
  const auto cameras = Platform::Camera::AllCameras();
  // Takes the first camera in the list. With none, `_camera` stays empty and PointerWorld returns
  // the screen coordinates unconverted.
  if (!cameras.empty()) _camera = cameras.front();
  if (_hand) _hand->SetActive(false);
}

void FeedingMiniGameCafeInformer::Initialize(
    std::shared_ptr<FeedingMiniGameCafeController> controller) {
  MonoControllerInformerBase::Initialize(controller);
  _guestDescriptor = controller ? controller->CharacterDescriptor() : nullptr;
  // Without a descriptor or its animator there is no guest: `_guestAnimator` and `_mouth` stay
  // empty, and the code that uses them checks for that.
  if (!_guestDescriptor || !_guestDescriptor->Animator) return;
  _guest = EngineUtil::CloneWithUnitTransform(_guestDescriptor->Animator, _characterPosition);
  if (!_guest) return;
  // The clone's trigger handler needs to be told which character it belongs to, so the descriptor
  // is handed over here. The `true` in these lookups also finds components on inactive children.
  if (const auto handler =
          _guest->GetComponentInChildren<CafeCharacterAnimationTriggersHandler>(true)) {
    handler->CharacterDescriptor = _guestDescriptor;
  }
  _guestAnimator = _guest->GetComponentInChildren<Platform::Animator>(true);
  _mouth = _guest->GetComponentInChildren<Platform::Collider2D>(true);
}

// Shows or hides the buttons' game objects. This is separate from CutleryButton's own SetActive,
// which ChooseCutlery uses to mark the chosen button.
void FeedingMiniGameCafeInformer::SetButtonsShown(bool shown) {
  for (const auto& button : {_spoonButton, _forkButton, _pawButton}) {
    if (button) button->GameObject()->SetActive(shown);
  }
}

void FeedingMiniGameCafeInformer::StartFeedingMeal(const Ref<PlateOnConveyor>& plate) {
  if (_tutorialHand) _tutorialHand->SetActive(false);
  _plate = plate;
  if (_plate) {
    const Ref<Platform::Transform> t = _plate->Transform();
    // Keeps the plate's world position while changing its parent, so the slide to the table starts
    // from where the plate was.
    t->SetParent(Transform(), true);
    if (_mealPosition) t->SetLocalScale(_mealPosition->LocalScale());
    // The plate must no longer be draggable, or a drag would compete with the slide. Its collider
    // is switched off below as well; scooping tests `_plateCollider` instead.
    if (const auto draggable = _plate->DraggableObject()) EngineUtil::DestroyObject(draggable);
    const Ref<PlateOnConveyor> target = _plate;
    if (_mealPosition) {
      // The plate's OnFeedingStart waits for the end of the slide, or runs at once when there is
      // no meal position. This tween is not kept in a field, so its callback holds only the plate
      // and checks that it still exists.
      Platform::Tweens::Move(t, _mealPosition->Position(), 0.4f)
          .SetEase(Platform::Ease::InOutCubic)
          .OnComplete([target] {
            if (target) target->OnFeedingStart();
          });
    } else {
      target->OnFeedingStart();
    }
    if (const auto collider = _plate->Collider()) collider->SetEnabled(false);
  }
  _eatStep = 0;
  for (const auto& button : {_spoonButton, _forkButton, _pawButton}) {
    if (button) button->SetActive(false);
  }
  SetButtonsShown(false);
  const Ref<FeedingMiniGameCafeInformer> self(this);
  // Kills an earlier delay first, so a repeated start can't bring the buttons back too soon.
  _startDelayTween.Kill();
  _startDelayTween = Platform::Tweens::DelayedCall(
      _startDelay,
      [self] {
        if (self) self->SetButtonsShown(true);
      },
      false);
  for (const auto& cutlery : {_spoon, _fork}) {
    if (!cutlery) continue;
    cutlery->SetEmpty();
    cutlery->GameObject()->SetActive(false);
  }
  if (_napkin) {
    // Remembers where the napkin lies before it can be dragged; OnNapkinDragStart puts the fresh
    // copies at this spot. The drag stays disabled until the feeding is over.
    _napkinHome = _napkin->Transform()->LocalPosition();
    if (const auto draggable = DraggableOf(_napkin)) draggable->SetEnabled(false);
  }
  if (_guestAnimator) _guestAnimator->SetTrigger("GoodAppetit");
  StartCoroutine(TutorialRoutine());
}

void FeedingMiniGameCafeInformer::OnSpoonClicked() {
  // Removes the hint hand even if the spoon is wrong. ChooseCutlery then finds no hand and can
  // start a new wait for the hint.
  if (_cutleryHand) EngineUtil::DestroyObject(_cutleryHand);
  _cutleryHand = {};
  if (_spoon) _spoon->SetEmpty();
  ChooseCutlery(Meal::Spoon, _spoon);
}

void FeedingMiniGameCafeInformer::OnForkClicked() { ChooseCutlery(Meal::Fork, _fork); }

void FeedingMiniGameCafeInformer::OnPawClicked() { ChooseCutlery(Meal::Paw, _paw); }

// Makes one cutlery current and hides the other two. A right choice cancels the pending speech and
// hint; a wrong one schedules both, but with different restart rules.
void FeedingMiniGameCafeInformer::ChooseCutlery(std::uint8_t cutlery,
                                                const Ref<CafeCutleryItem>& item) {
  _canDrag = true;
  _cutleryItem = item;
  _currentCutlery = cutlery;
  const std::pair<std::uint8_t, Ref<CutleryButton>> buttons[] = {
      {Meal::Spoon, _spoonButton}, {Meal::Fork, _forkButton}, {Meal::Paw, _pawButton}};
  for (const auto& [kind, button] : buttons) {
    if (button) button->SetActive(kind == cutlery);
  }
  for (const auto& other : {_spoon, _fork, _paw}) {
    if (other) other->GameObject()->SetActive(other == item);
  }
  if (_hand) _hand->SetActive(cutlery == Meal::Paw);
  if (IsAllowed()) {
    _wrongCutleryMessageTween.Kill();
    _tutorialWaitTween.Kill();
    _tutorialWaitTween = nullptr;
    if (_cutleryHand) EngineUtil::DestroyObject(_cutleryHand);
    _cutleryHand = {};
    return;
  }
  const Ref<FeedingMiniGameCafeInformer> self(this);
  // Starts the wait only if none is running and no hand is on show, so switching between wrong
  // cutleries doesn't push the hint further away. A tutorial wait already running also keeps its
  // own, shorter delay.
  if (!_tutorialWaitTween.IsActive() && !_cutleryHand) {
    _tutorialWaitTween = Platform::Tweens::DelayedCall(
        _wrongCutleryTipDelay,
        [self] {
          if (self) self->ShowHandOnRightButton();
        },
        false);
  }
  // Unlike the hint, the speech restarts with each wrong choice. Picking the wrong fork at 0 s and
  // the wrong paw at 2 s gives only the paw's message, at 5 s with the default delay.
  _wrongCutleryMessageTween.Kill();
  _wrongCutleryMessageTween = Platform::Tweens::DelayedCall(
      _wrongCutleryMessageDelay,
      [self, cutlery] {
        if (!self || !self->_plate) return;
        // The meal is read when the delay ends, while the cutlery is the one captured at the
        // click.
        const Ref<Meal> meal = self->_plate->Meal;
        if (!meal) return;
        const auto speech = cutlery == Meal::Spoon  ? meal->OnSpoonWrongMessage
                            : cutlery == Meal::Fork ? meal->OnForkWrongMessage
                                                    : meal->OnPawWrongMessage;
        if (speech) Kit::Say(self->GameController(), speech);
      },
      false);
}

void FeedingMiniGameCafeInformer::ShowHandOnRightButton() {
  // Clears the finished wait, so that a later wrong choice can schedule another.
  _tutorialWaitTween = nullptr;
  if (!_tutorialHand) return;
  const Ref<Platform::GameObject> button = GetCutleryButton(AllowedCutlery());
  if (!button) return;
  if (_cutleryHand) EngineUtil::DestroyObject(_cutleryHand);
  // Places a copy on the button and leaves `_tutorialHand` as the template. StartFeedingMeal
  // deactivates that template, so the copy has to be activated explicitly.
  _cutleryHand = EngineUtil::Clone(_tutorialHand, button->Transform());
  _cutleryHand->Transform()->SetLocalPosition(Platform::Vector3::Zero());
  _cutleryHand->SetActive(true);
}

Ref<Platform::GameObject> FeedingMiniGameCafeInformer::GetCutleryButton(std::uint8_t flags) const {
  // One of the declared cutleries whose bit is set, at random.
  std::vector<std::uint8_t> set;
  for (const std::uint8_t kind : {Meal::Spoon, Meal::Fork, Meal::Paw}) {
    if ((flags & kind) != 0) set.push_back(kind);
  }
  const std::uint8_t pick = Quarn::Collections::ArrayExt::Random(set);
  Ref<CutleryButton> button;
  if (pick == Meal::Spoon)
    button = _spoonButton;
  else if (pick == Meal::Fork)
    button = _forkButton;
  else if (pick == Meal::Paw)
    button = _pawButton;
  return button ? button->GameObject() : Ref<Platform::GameObject>();
}

// Works in two stages: first a hint towards a right button, in the tutorial only, then the arrow
// from plate to mouth, which is offered in any game.
Platform::Routine FeedingMiniGameCafeInformer::TutorialRoutine() {
  const Ref<FeedingMiniGameCafeInformer> self(this);
  if (IsTutorial()) {
    _tutorialWaitTween.Kill();
    _tutorialWaitTween = Platform::Tweens::DelayedCall(
        _cutleryButtonTipDelayTutorial,
        [self] {
          if (self) self->ShowHandOnRightButton();
        },
        false);
  }
  // Resumes on a right choice or when the view is gone. The check after it is needed because the
  // second case must not touch members.
  co_await Platform::WaitUntil{[self] { return !self || self->IsAllowed(); }};
  if (!self) co_return;
  // Dragging counts as activity for the 4 s of stillness. The closing condition uses `_eatStep`,
  // so with five portions it becomes true at the fifth scoop, before that portion is eaten.
  Platform::Routine watch = Onboarding::Tutorial::WaitInactivity(
      4.0f, [self] { return self && self->_dragging; },
      [self] {
        if (!self || !self->_tutorialArrow || !self->_plateCollider || !self->_mouth) return;
        self->_tutorialArrow->Init(self->_plateCollider->Transform(), self->_mouth->Transform(),
                                   1.4f, 0.1f);
        self->_tutorialArrow->Show();
      },
      [self] {
        if (self && self->_tutorialArrow) self->_tutorialArrow->Hide();
      },
      [self] { return !self || self->IsFeedingCompleted(); });
  co_await std::move(watch);
}

Platform::Vector3 FeedingMiniGameCafeInformer::PointerWorld(
    const std::shared_ptr<Platform::PointerEventData>& eventData) const {
  // A drag that is cut short passes no data, so the last target is kept and the cutlery doesn't
  // jump.
  if (!eventData) return _dragTarget;
  const Platform::Vector3 screen(eventData->Position().x, eventData->Position().y, 0.0f);
  return _camera ? _camera->ScreenToWorldPoint(screen) : screen;
}

void FeedingMiniGameCafeInformer::CutleryStartDrag(
    std::shared_ptr<Platform::PointerEventData> eventData) {
  if (!_cutleryItem || !_canDrag) return;
  if (const auto animator = _cutleryItem->GetComponentInChildren<Platform::Animator>()) {
    if (_plate && _plate->Meal) {
      // The dish number depends on the plate's quality as well as the meal, and is set at the
      // start of the drag, before any scoop can play.
      animator->SetInteger("dish_num", _plate->Meal->GetAnimatorIdForQuality(_plate->Quality));
    }
  }
  _dragTarget = PointerWorld(eventData);
  _dragging = true;
  if (_hand) _hand->SetActive(false);
  // The paw jumps straight under the pointer. Spoon and fork stay where they were and are brought
  // over by Update.
  if (_currentCutlery == Meal::Paw) {
    const Ref<Platform::Transform> t = _cutleryItem->Transform();
    t->SetPosition(Platform::Vector3(_dragTarget.x, _dragTarget.y, t->Position().z));
  }
}

// Glides the cutlery towards the last pointer position, keeping its own z. `_dragVelocity` carries
// the speed from frame to frame, which SmoothDamp needs for an even motion.
void FeedingMiniGameCafeInformer::Update() {
  if (!_dragging || !_cutleryItem) return;
  const Ref<Platform::Transform> t = _cutleryItem->Transform();
  const Platform::Vector3 current = t->Position();
  const Platform::Vector3 target(_dragTarget.x, _dragTarget.y, current.z);
  t->SetPosition(Platform::Vector3::SmoothDamp(current, target, _dragVelocity, 0.2f,
                                               std::numeric_limits<float>::infinity(),
                                               Platform::Time::DeltaTime()));
}

void FeedingMiniGameCafeInformer::CutleryDrag(
    std::shared_ptr<Platform::PointerEventData> eventData) {
  if (!_cutleryItem || !_dragging) return;
  // OnFeedingCompleted clears `_canDrag` while the finger may still be down. The next drag event
  // then ends the drag here, and `_dragging` being false stops the ones after it.
  if (!_canDrag) {
    CutleryEndDrag(eventData);
    return;
  }
  _dragTarget = PointerWorld(eventData);
  DragCutlery(_cutleryItem);
}

void FeedingMiniGameCafeInformer::CutleryEndDrag(
    std::shared_ptr<Platform::PointerEventData> eventData) {
  (void)eventData;
  if (!_cutleryItem) return;
  if (const auto animator = _cutleryItem->GetComponentInChildren<Platform::Animator>()) {
    animator->SetBool("Drag", false);
  }
  if (_guestAnimator) _guestAnimator->SetBool("IsMouthOpen", false);
  _dragging = false;
  const Ref<Meal> meal = (_plate ? _plate->Meal : Ref<Meal>());
  const bool bite = (meal && meal->Style == Meal::EatStyle::Bite);
  if (_cutleryItem->IsFilled()) {
    // The portion goes back to the plate.
    --_eatStep;
    if (!bite && _plate) _plate->SetFilling(1.0f - static_cast<float>(_eatStep) / _eatStepsMax);
  }
  _cutleryItem->Return();
  // Runs for a Bite meal even if nothing was lifted; the piece then just settles at its place on
  // the plate.
  if (bite) PieceFlyBack();
}

// Tests the cutlery's actual position, which trails the pointer, first against the mouth and then
// against the plate. CheckSwitch compares each result with the stored `_inMouth` or `_inPlate`, so
// entering an area can be told from staying in it.
void FeedingMiniGameCafeInformer::DragCutlery(const Ref<CafeCutleryItem>& cutlery) {
  if (!cutlery || !_plate) return;
  if (!cutlery->IsPicked()) cutlery->PickUp();
  const Ref<Meal> meal = (_plate ? _plate->Meal : Ref<Meal>());
  const bool bite = (meal && meal->Style == Meal::EatStyle::Bite);
  bool mouth = false;
  if (_mouth) {
    // With the paw, a Bite meal's piece is what reaches the mouth, so the filling's own collision
    // is tested. In other cases the point where the cutlery holds its portion decides.
    if (_currentCutlery == Meal::Paw && bite) {
      mouth = _plate->MealFilling &&
              _plate->MealFilling->IsCollidingWith(Flat(_mouth->Transform()->Position()));
    } else {
      mouth = _mouth->OverlapPoint(Flat(cutlery->FilledPos()));
    }
  }
  const auto mouthSwitch = Quarn::Util::CheckSwitch(mouth, _inMouth);
  const bool allowed = IsAllowed();
  // While a reaction is running the portion stays on the cutlery and isn't lost, so a later drag
  // event can still deliver it.
  if (mouthSwitch == Quarn::Util::Switch::Pass && _inMouth && allowed && cutlery->IsFilled() &&
      !_notReady) {
    Bite();
  }
  const bool plateHit = _plateCollider && _plateCollider->OverlapPoint(Flat(cutlery->FilledPos()));
  const auto plateSwitch = Quarn::Util::CheckSwitch(plateHit, _inPlate);
  const auto cutleryAnimator = cutlery->GetComponentInChildren<Platform::Animator>();
  // Only entering the plate with empty cutlery scoops. Staying there doesn't take a second
  // portion; the cutlery has to leave and come back.
  if (plateSwitch == Quarn::Util::Switch::On && !cutlery->IsFilled()) {
    if (!allowed) {
      if (cutleryAnimator) cutleryAnimator->SetBool("Drag", true);
    } else if (bite) {
      // A piece still flying back would keep being moved by its tween while the cutlery carries
      // it, so the flight is stopped before the piece is attached.
      _mealBackTween.Kill();
      SetFillingShadow(_plate, false);
      if (const auto filling = FillingTransform(_plate))
        filling->SetParent(cutlery->Transform(), true);
    }
    if (allowed) {
      Quarn::Sound::SoundUtil::PlayInstance(cutlery->ScoopCorrect);
      if (_guestAnimator) _guestAnimator->SetBool("IsMouthOpen", true);
      cutlery->SetFilled(meal, _plate->Quality);
      // Counts the portion as soon as it is taken: the second of five leaves 1 - 2/5 = 0.6 on the
      // plate. A Bite meal's filling is on the cutlery now, so its amount changes only in
      // PieceFlyBack.
      ++_eatStep;
      if (!bite) _plate->SetFilling(1.0f - static_cast<float>(_eatStep) / _eatStepsMax);
    } else {
      Quarn::Sound::SoundUtil::PlayInstance(
          (meal && meal->IsSoup()) ? cutlery->ScoopWrongInSoup : cutlery->ScoopWrongInNonSoup);
      // The wrong cutlery makes the piece hop in place. The hop is skipped while the piece is
      // already moving, so hops don't add up or break off a flight back.
      if (bite && !_mealBackTween.IsPlaying()) {
        if (const auto filling = FillingTransform(_plate)) {
          _mealBackTween = Platform::Tweens::PunchPosition(
              filling, Platform::Vector3(0.0f, 2.0f, 0.0f), 0.3f, 10, 1.0f);
        }
      }
      if (cutleryAnimator) {
        // Uses the same quality limit as FeedReaction, so poking the dish and eating it give
        // matching signs.
        cutleryAnimator->SetTrigger(_plate->Quality < _positiveQualityStart ? "bad" : "good");
        if (_currentCutlery == Meal::Fork) cutleryAnimator->SetBool("UseCrumbs", bite);
      }
    }
  } else if (plateSwitch == Quarn::Util::Switch::Pass && !allowed) {
    if (cutleryAnimator) cutleryAnimator->SetBool("Drag", true);
  }
}

// Sends the dirt as a share of the bites in a meal: three bites of five give 0.6, and one wipe
// after that gives 0.4.
void FeedingMiniGameCafeInformer::SetGuestDirty() {
  if (_guestAnimator) {
    _guestAnimator->SetFloat("dirty", static_cast<float>(_dirtyLevel) / _eatStepsMax);
  }
}

// Called from DragCutlery with a filled, allowed cutlery at the mouth. `_eatStep` was already
// raised by the scoop and dropped portions were taken off, so here it equals the number of this
// bite.
void FeedingMiniGameCafeInformer::Bite() {
  // Emptied first, so that letting go after the bite isn't taken for a dropped portion and doesn't
  // lower `_eatStep`.
  _cutleryItem->SetEmpty();
  if (_guestAnimator) _guestAnimator->SetBool("IsMouthOpen", false);
  ++_dirtyLevel;
  SetGuestDirty();
  Quarn::Sound::SoundUtil::PlayInstance(_guestDescriptor ? _guestDescriptor->EatSound
                                                         : Ref<Quarn::Sound::Sound>());
  if (_eatStep == _bubbleEatStep) {
    ShowBubble();
  } else if (_eatStep == _bubbleEatStepEnd && _bubbleAnimator) {
    _bubbleAnimator->SetTrigger("Hide");
  }
  if (_guestAnimator) _guestAnimator->SetTrigger("Eat");
  // A second bite within 0.7 s replaces the waiting reaction, so the two give one reaction. The
  // call that ends a block shares this field but can't be cancelled here, since no bite is
  // accepted during the block.
  _feedReactionTween.Kill();
  const Ref<FeedingMiniGameCafeInformer> self(this);
  _feedReactionTween = Platform::Tweens::DelayedCall(
      BiteReactionDelay,
      [self] {
        if (self) self->FeedReaction();
      },
      false);
  _wrongCutleryMessageTween.Kill();
  _tutorialWaitTween.Kill();
  _tutorialWaitTween = nullptr;
  if (_cutleryHand) EngineUtil::DestroyObject(_cutleryHand);
  _cutleryHand = {};
  if ((_plate && _plate->Meal && _plate->Meal->Style == Meal::EatStyle::Bite)) PieceFlyBack();
  // The last bite's reaction stays scheduled and still plays after the feeding has ended.
  if (_eatStep >= _eatStepsMax) OnFeedingCompleted();
}

// Returns a Bite meal's piece to the plate, after a bite as well as after a drop. The amount is
// set before the flight, so the piece already flies back with the bite missing.
void FeedingMiniGameCafeInformer::PieceFlyBack() {
  if (!_plate) return;
  _plate->SetFilling(1.0f - static_cast<float>(_eatStep) / _eatStepsMax);
  const Ref<Platform::Transform> filling = FillingTransform(_plate);
  if (!filling) return;
  // Detaches the piece from the cutlery, keeping its world position, so the flight starts at the
  // mouth or wherever it was dropped.
  filling->SetParent(Transform(), true);
  _mealBackTween.Kill();
  const Ref<FeedingMiniGameCafeInformer> self(this);
  _mealBackTween = Platform::Tweens::Move(filling, _plate->MealPosition, 1.0f)
                       .SetEase(Platform::Ease::InOutExpo)
                       .OnComplete([self] {
                         // The shadow comes back on landing only if something is left to eat.
                         if (self && self->_eatStep < self->_eatStepsMax)
                           SetFillingShadow(self->_plate, true);
                       });
}

void FeedingMiniGameCafeInformer::ShowBubble() {
  const IngredientData* row = nullptr;
  // The usage given for a missing plate is never shown: `row` stays null then, and the next check
  // returns.
  const IngredientUsage usage = _plate ? _plate->GetMainUsage(row) : IngredientUsage::GoodTeeth;
  if (row == nullptr) {
    Quarn::LogUtil::Log(*this, "All ingredients are bad! Not showing bubble!");
    return;
  }
  for (const MealUsageSprite& entry : _mealUsageSprites) {
    if (entry.Usage == usage) {
      if (_bubbleRightPicture) _bubbleRightPicture->SetSprite(entry.Sprite);
      break;
    }
  }
  const Ref<CafeConfig> config = Kit::Config(GameController());
  const Ref<CookingIngredient> ingredient =
      config ? Kit::FindIngredient(config->CookingIngredients(), row->Name)
             : Ref<CookingIngredient>();
  // A missing ingredient or sprite leaves only the left side of the bubble without a new picture;
  // the bubble still opens.
  if (ingredient && ingredient->BubbleSprite && _bubbleLeftContainer) {
    EngineUtil::Clone(ingredient->BubbleSprite, _bubbleLeftContainer);
  }
  if (_bubbleAnimator) _bubbleAnimator->SetTrigger("Show");
}

void FeedingMiniGameCafeInformer::FeedReaction() {
  // Blocks bites from here until the delayed call below clears the flag.
  _notReady = true;
  const bool negative = _plate->Quality < _positiveQualityStart;
  static const std::vector<CafeCharacterDescriptor::CharacterFeedingResultDescriptor> none;
  const auto& reactions = !_guestDescriptor ? none
                          : negative        ? _guestDescriptor->NegativeFeedReactions
                                            : _guestDescriptor->PositiveFeedReactions;
  if (!reactions.empty()) {
    // A one-entry list has nothing else to choose: it plays again.
    std::int32_t pick = 0;
    // Leaves out the last reaction so it doesn't play twice in a row: of three with 1 played last,
    // the choice is between 0 and 2. Before the first reaction `_lastReaction` is -1, so none is
    // left out.
    if (reactions.size() > 1) {
      std::vector<std::int32_t> indices;
      for (std::int32_t i = 0; i < static_cast<std::int32_t>(reactions.size()); ++i) {
        if (i != _lastReaction) indices.push_back(i);
      }
      pick = Quarn::Collections::ArrayExt::Random(indices);
    }
    const auto& reaction = reactions[static_cast<std::size_t>(pick)];
    if (_guestAnimator) _guestAnimator->SetTrigger(reaction.TriggerName);
    Quarn::Sound::SoundUtil::PlayInstance(reaction.Sound);
    _lastReaction = pick;
    _lastReactionTrigger = reaction.TriggerName;
  }
  const Ref<FeedingMiniGameCafeInformer> self(this);
  _feedReactionTween = Platform::Tweens::DelayedCall(
      ReactionBlockSeconds,
      [self] {
        if (self) self->_notReady = false;
      },
      false);
}

// Stops the dragging and hides the buttons before the napkin stage starts, so no more cutlery can
// be chosen through them.
void FeedingMiniGameCafeInformer::OnFeedingCompleted() {
  if (_guestAnimator) _guestAnimator->SetBool("IsMouthOpen", false);
  _canDrag = false;
  if (_cutleryItem) _cutleryItem->Return();
  SetButtonsShown(false);
  StartNapkinCleaning();
}

// Prepares the napkin now lying in place. It runs after the feeding and again whenever a used
// napkin is thrown away with dirt still left.
void FeedingMiniGameCafeInformer::StartNapkinCleaning() {
  const Ref<FeedingMiniGameCafeInformer> self(this);
  _napkinTween.Kill();
  _napkinTween = Platform::Tweens::DelayedCall(
      NapkinDelay,
      [self] {
        if (self && self->_napkinAnimator) self->_napkinAnimator->SetBool("Show", true);
      },
      false);
  if (!_napkin) return;
  const auto draggable = DraggableOf(_napkin);
  if (!draggable) return;
  // Old subscriptions go first; otherwise calling this twice for the same napkin would count each
  // wipe twice.
  draggable->ClearCallbacks();
  draggable->SetEnabled(true);
  draggable->BeginDrag().Subscribe([self](Lib::Util::BaseDraggableObject& d) {
    if (self) self->OnNapkinDragStart(d);
  });
  draggable->Drag().Subscribe([self](Lib::Util::BaseDraggableObject& d) {
    if (self) self->OnNapkinDrag(d);
  });
  draggable->EndDrag().Subscribe([self](Lib::Util::BaseDraggableObject& d) {
    if (self) self->OnNapkinDragEnd(d);
  });
}

void FeedingMiniGameCafeInformer::OnNapkinDragStart(Lib::Util::BaseDraggableObject& draggable) {
  // Taking the napkin before the delay is over cancels its "Show"; if it is already showing, the
  // line below turns it off.
  _napkinTween.Kill();
  if (_napkinAnimator) _napkinAnimator->SetBool("Show", false);
  _napkinDirtyLevel = 0;
  _currentNapkin = draggable.GetComponent<Napkin>();
  // Starts the new napkin as off the mouth, so its first touch counts as a wipe.
  _onMouth = false;
  // The next wipe takes a fresh napkin from the same place.
  const Ref<Platform::Transform> parent = _napkin ? _napkin->Transform()->Parent() : nullptr;
  // From here `_currentNapkin` is the one in the hand and `_napkin` the spare, made from it and
  // put back at the saved spot.
  if (_napkin) _napkin = EngineUtil::Clone(_currentNapkin ? _currentNapkin : _napkin, parent);
  if (_napkin) {
    _napkin->Transform()->SetLocalPosition(_napkinHome);
    if (const auto copy = DraggableOf(_napkin)) {
      // The spare stays inert until StartNapkinCleaning subscribes to it, so a second napkin can't
      // be taken during this wipe.
      copy->ClearCallbacks();
      copy->SetEnabled(false);
    }
  }
  Quarn::Sound::SoundUtil::PlayInstance(_napkinTakeSound);
}

void FeedingMiniGameCafeInformer::OnNapkinDrag(Lib::Util::BaseDraggableObject& draggable) {
  if (!_mouth) return;
  const bool on = _mouth->OverlapPoint(Flat(draggable.Transform()->Position()));
  // Only entering the mouth wipes, so rubbing without leaving it counts once. After five bites the
  // first entry takes the guest's dirt from 1.0 to 0.8 and the napkin's blend from 0 to 0.2.
  if (Quarn::Util::CheckSwitch(on, _onMouth) != Quarn::Util::Switch::On) return;
  --_dirtyLevel;
  ++_napkinDirtyLevel;
  SetGuestDirty();
  if (const auto animator = draggable.GetComponentInChildren<Platform::Animator>()) {
    animator->SetFloat("Blend", static_cast<float>(_napkinDirtyLevel) / _eatStepsMax);
  }
  Quarn::Sound::SoundUtil::PlayInstance(_napkinWipeSound);
  if (_dirtyLevel < 1) {
    // Ends dragging before the farewell, so further movement of this napkin can't start it again.
    draggable.SetEnabled(false);
    OnCleaningFinished();
  }
}

void FeedingMiniGameCafeInformer::OnNapkinDragEnd(Lib::Util::BaseDraggableObject& draggable) {
  // With the mouth clean, OnCleaningFinished has already thrown this napkin, and neither another
  // throw nor a new napkin is wanted.
  if (_dirtyLevel <= 0) return;
  NapkinThrow(Ref<Lib::Util::BaseDraggableObject>(&draggable));
  StartNapkinCleaning();
}

void FeedingMiniGameCafeInformer::NapkinThrow(
    const Ref<Lib::Util::BaseDraggableObject>& draggable) {
  if (!draggable) return;
  draggable->SetEnabled(false);
  const Ref<Platform::Transform> t = draggable->Transform();
  // Drops the napkin 80 units and destroys it at the end. The tween isn't stored, so OnDestroy
  // can't stop it; the callback therefore checks that the transform still exists.
  Platform::Tweens::Move(t, t->Position() - Platform::Vector3(0.0f, 80.0f, 0.0f), 0.9f)
      .SetEase(Platform::Ease::InCubic)
      .OnComplete([t] {
        if (t) EngineUtil::DestroyObject(t->GameObject());
      });
}

// Throws the last napkin and queues the farewell: thanks at 1 s, leaving at 2 s and the report to
// the game controller at 5 s.
void FeedingMiniGameCafeInformer::OnCleaningFinished() {
  if (_currentNapkin) {
    NapkinThrow(DraggableOf(_currentNapkin));
  }
  const Ref<FeedingMiniGameCafeInformer> self(this);
  // The sequence keeps its own Ref to the plate, so the report names the plate that was eaten from
  // even if `_plate` changes meanwhile.
  const Ref<PlateOnConveyor> plate = _plate;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.AppendInterval(1.0f);
  sequence.AppendCallback([self] {
    if (self && self->_guestAnimator) self->_guestAnimator->SetTrigger("ThankYou");
  });
  sequence.AppendInterval(1.0f);
  sequence.AppendCallback([self] {
    if (self && self->_guestAnimator) self->_guestAnimator->SetTrigger("GoAway");
  });
  sequence.AppendInterval(3.0f);
  sequence.AppendCallback([self, plate] {
    if (!self) return;
    if (const auto game = self->GameController()) game->OnMealEatingCompleted(plate);
  });
  _currentTween.Kill();
  // Stored so that OnDestroy can kill it; a view closed during the farewell doesn't report the
  // meal as eaten.
  _currentTween = sequence;
}

void FeedingMiniGameCafeInformer::OnLampClicked(const Ref<Platform::GameObject>& lamp) {
  // Toggles from the lamp's own active flag, so no separate state has to be kept in step.
  if (lamp) lamp->SetActive(!lamp->ActiveSelf());
}

// Kills the tweens held in fields before the base class cleans up. A new tween field needs its
// Kill here too, or its callback stays scheduled after the view is gone.
void FeedingMiniGameCafeInformer::OnDestroy() {
  _startDelayTween.Kill();
  _currentTween.Kill();
  _wrongCutleryMessageTween.Kill();
  _tutorialWaitTween.Kill();
  _feedReactionTween.Kill();
  _napkinTween.Kill();
  _mealBackTween.Kill();
  MonoControllerInformerBase::OnDestroy();
}

}  // namespace Velmoor::Cafe
