/*
 * Runs a lesson in which the child hangs bananas on a lower rope to match the lesson's number, one
 * more or one less than the row shown above. A reset hangs the upper row, empties the lower rope
 * and puts one draggable banana in the basket; the drag handlers then move bananas between basket,
 * slots and hooks. _bananasOnRope and _bananasOnRopeCount must change together, since the answer,
 * the lower sign and the hint's waits read the count alone. UpdateResult waits for the monkey's
 * animation before it reports. The second hint leads the child through the answer step by step and
 * its rewind clears the props.
 */
#include "classroom/activities/manipulatives/MathMakeMathrackOneMoreOneLess.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/TextMesh.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;
using Velmoor::Lib::Util::BaseDraggableObject;
using Velmoor::Lib::Util::DraggableObject;

namespace {

// Gives an empty reference if the object or the child is absent, so callers can also use it to
// test whether a banana has an outline at all.
Ref<Platform::GameObject> BananaChild(const Ref<Platform::GameObject>& object,
                                      std::string_view name) {
  if (!object) return {};
  const Ref<Platform::Transform> child = object->Transform()->Find(name);
  return child ? child->GameObject() : Ref<Platform::GameObject>{};
}

void SetBananaChildActive(const Ref<Platform::GameObject>& object, std::string_view name,
                          bool active) {
  if (const auto child = BananaChild(object, name)) child->SetActive(active);
}

void SetTileTexts(const Ref<Platform::GameObject>& tile, std::int32_t value) {
  // Inactive children are included because a tile has two faces, "Selected" and "NotSelected", and
  // one of them is switched off when the number is written.
  for (const auto& text : tile->GetComponentsInChildren<Platform::TextMesh>(true)) {
    text->SetText(std::to_string(value));
  }
}

}  // namespace

void MathMakeMathrackOneMoreOneLess::Awake() {
  ClassroomActivityBase::Awake();
  // The flips need each sign's full width to return to, so it is read here before the first one.
  // The signs are measured separately and may differ in width.
  if (_roundNumberUpper) _scaleXInitialUpper = _roundNumberUpper->LocalScale().x;
  if (_roundNumberLower) _scaleXInitialLower = _roundNumberLower->LocalScale().x;
}

void MathMakeMathrackOneMoreOneLess::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  _correctAnswer = GetPropertyInt("number", 0);
  _isOneLess = GetPropertyBool("oneLess", false);
}

// ---- the ropes ---------------------------------------------------------------------------------

void MathMakeMathrackOneMoreOneLess::HookOccupied(const Ref<Platform::Collider2D>& hook,
                                                  bool isOccupied) {
  if (!hook) return;
  // The collider goes off together with the change of picture, and OnBananaEndDrag skips disabled
  // hooks, so an occupied hook no longer accepts a drop.
  hook->SetEnabled(!isOccupied);
  const Ref<Platform::GameObject> object = hook->GameObject();
  SetBananaChildActive(object, "Sprite", !isOccupied);
  SetBananaChildActive(object, "Occupied", isOccupied);
}

// An absent hook gives the activity's own position. A negative index does too, since the cast
// turns it into a number far beyond the list.
Vector3 MathMakeMathrackOneMoreOneLess::UpperHookPosition(std::int32_t index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < _hooksUpperRope.size() && _hooksUpperRope[i]
             ? _hooksUpperRope[i]->Transform()->Position()
             : Transform()->Position();
}

Vector3 MathMakeMathrackOneMoreOneLess::LowerHookPosition(std::int32_t index) const {
  const auto i = static_cast<std::size_t>(index);
  return i < _hooksRope.size() && _hooksRope[i] ? _hooksRope[i]->Transform()->Position()
                                                : Transform()->Position();
}

void MathMakeMathrackOneMoreOneLess::PlayClip(const Ref<Platform::AudioClip>& clip) {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

void MathMakeMathrackOneMoreOneLess::FlipLowerSign(std::int32_t value) {
  if (_roundNumberLower) {
    ShowRoundNumberWithFlip(_roundNumberLower, value, _scaleXInitialLower, FlipDuration);
  }
}

// Dragging is switched off first, so that the child cannot catch a banana that is on its way out.
void MathMakeMathrackOneMoreOneLess::ThrowBanana(const Ref<BaseDraggableObject>& banana) {
  if (!banana) return;
  banana->SetEnabled(false);
  ObjectThrow(banana->GameObject());
}

void MathMakeMathrackOneMoreOneLess::SetBasketBananaShown(bool shown) {
  if (_bananaDraggableObject) _bananaDraggableObject->GameObject()->SetActive(shown);
}

// CreateBananas must run before CreateBanana, because it destroys the current basket banana and
// would otherwise take the new one with it. Clearing _animationCompleted makes the next
// ResultRoutine wait for a new animation instead of passing straight through.
void MathMakeMathrackOneMoreOneLess::ResetStateInternal() {
  _animationCompleted = false;
  CreateBananas();
  CreateBanana();
  FlipLowerSign(-1);
}

// Clears both ropes and the basket, then hangs the upper row anew. It leaves the basket empty, so
// CreateBanana has to follow before the child can play again; ResultRoutine calls it alone, just
// to clear the scene after a wrong answer.
void MathMakeMathrackOneMoreOneLess::CreateBananas() {
  for (Ref<BaseDraggableObject>& banana : _bananasOnRope) {
    // The slot is emptied before the throw, so no slot refers to a banana that is leaving.
    const Ref<BaseDraggableObject> hung = std::exchange(banana, {});
    ThrowBanana(hung);
  }
  _bananasOnRopeCount = 0;
  if (_bananaDraggableObject) Platform::Object::Destroy(_bananaDraggableObject->GameObject());
  _bananaDraggableObject = {};
  for (const Ref<Platform::GameObject>& banana : _upperBananas) {
    if (banana) Platform::Object::Destroy(banana);
  }
  _upperBananas.clear();

  const std::int32_t a = UpperCount();
  if (a != 0) {
    if (a > static_cast<std::int32_t>(_hooksUpperRope.size())) {
      Quarn::LogUtil::LogError(*this, Base::Format("The upper rope has {0} hooks for {1} bananas.",
                                                   _hooksUpperRope.size(), a));
    }
    // With fewer hooks than bananas only as many are hung as there are hooks, which also keeps the
    // hook index below in range. With 3 bananas and 5 hooks, hooks 0 to 2 are filled and 3 and 4
    // are freed after the loop.
    const std::int32_t hung = std::min(a, static_cast<std::int32_t>(_hooksUpperRope.size()));
    for (std::int32_t i = 0; i < hung; ++i) {
      const Ref<DraggableObject> copy = Platform::Object::Instantiate(_bananaTemplate, Transform());
      const Ref<Platform::GameObject> banana = copy->GameObject();
      banana->SetName(Base::Format("Banana on upper rope {0}", i + 1));
      banana->Transform()->SetPosition(UpperHookPosition(i));
      // The upper rope's bananas stay where they hang.
      copy->SetEnabled(false);
      // Only the drag component is destroyed. The game object stays on the rope and is kept in
      // _upperBananas, which the hints light and the next call clears.
      Platform::Object::Destroy(copy);
      _upperBananas.push_back(banana);
      HookOccupied(_hooksUpperRope[static_cast<std::size_t>(i)], true);
    }
    // A negative count hangs nothing; max keeps the cast from turning it into a huge start index,
    // so the hooks are freed from 0 on.
    for (std::size_t i = static_cast<std::size_t>(std::max(a, 0)); i < _hooksUpperRope.size();
         ++i) {
      HookOccupied(_hooksUpperRope[i], false);
    }
  }
  for (const Ref<Platform::Collider2D>& hook : _hooksRope) HookOccupied(hook, false);
  if (_roundNumberUpper) {
    ShowRoundNumberWithFlip(_roundNumberUpper, a, _scaleXInitialUpper, FlipDuration);
  }
}

void MathMakeMathrackOneMoreOneLess::CreateBanana() {
  const Ref<DraggableObject> banana = Platform::Object::Instantiate(_bananaTemplate, Transform());
  banana->GameObject()->SetName("Banana draggable from Basket");
  if (_bananaInBasket) banana->Transform()->SetPosition(_bananaInBasket->Position());
  // The basket banana's picture stays hidden until it is taken; OnBananaBeginDrag shows it.
  SetBananaChildActive(banana->GameObject(), "Sprite", false);
  _bananaDraggableObject = banana;
  // The handlers hold a reference to the activity and test it, so a drag that ends after the
  // activity is gone does nothing.
  const Ref<MathMakeMathrackOneMoreOneLess> self(this);
  banana->BeginDrag().Subscribe([self](BaseDraggableObject& dragged) {
    if (self) self->OnBananaBeginDrag(dragged);
  });
  banana->EndDrag().Subscribe([self](BaseDraggableObject& dragged) {
    if (self) self->OnBananaEndDrag(dragged);
  });
}

// A banana found in a slot comes from the rope, any other from the basket. One from the basket is
// replaced at once, so _bananaDraggableObject refers to the new banana and no longer to the one in
// the child's hand. One from the rope gives up its hook and slot and lowers the count, which
// leaves a gap: if slot 1 of three is taken, slots 0 and 2 stay filled and the next banana hung
// goes into slot 1.
void MathMakeMathrackOneMoreOneLess::OnBananaBeginDrag(BaseDraggableObject& dragged) {
  const Ref<BaseDraggableObject> banana(&dragged);
  const auto slot = std::find(_bananasOnRope.begin(), _bananasOnRope.end(), banana);
  if (slot == _bananasOnRope.end()) {
    SetBananaChildActive(banana->GameObject(), "Sprite", true);
    CreateBanana();
  } else {
    const auto i = static_cast<std::size_t>(slot - _bananasOnRope.begin());
    if (i < _hooksRope.size()) HookOccupied(_hooksRope[i], false);
    *slot = {};
    _bananasOnRopeCount -= 1;
    FlipLowerSign(_bananasOnRopeCount);
    // With an empty rope there is no answer to hand in, so the hand started by the last hanging is
    // stopped.
    if (_bananasOnRopeCount == 0) StopNextHelpHand();
  }
  PlayClip(_fruitTakeClip);
}

// A drop over any free hook counts, but the banana goes to the first empty slot and not to the
// hook under it. With slots 0 and 1 filled, a drop over hook 4 lands on hook 2, so the row fills
// from the start.
void MathMakeMathrackOneMoreOneLess::OnBananaEndDrag(BaseDraggableObject& dragged) {
  const Ref<BaseDraggableObject> banana(&dragged);
  const Vector3 position = banana->Transform()->Position();
  const Platform::Vector2 point{position.x, position.y};
  const bool overRope = std::any_of(_hooksRope.begin(), _hooksRope.end(), [&](const auto& hook) {
    return hook && hook->Enabled() && hook->OverlapPoint(point);
  });
  const auto free = std::find(_bananasOnRope.begin(), _bananasOnRope.end(), nullptr);
  if (!overRope || free == _bananasOnRope.end()) {
    // A full rope hides the basket banana. When one is dragged off that rope and dropped
    // elsewhere, there is room again, so the basket has to show its banana.
    if (_bananasOnRopeCount < static_cast<std::int32_t>(LowerRopeSlots)) SetBasketBananaShown(true);
    ThrowBanana(banana);
    return;
  }
  const auto j = static_cast<std::int32_t>(free - _bananasOnRope.begin());
  banana->GameObject()->SetName(Base::Format("Banana hooked {0}", j));
  *free = banana;
  _bananasOnRopeCount += 1;
  FlipLowerSign(_bananasOnRopeCount);
  // While the child works on mistakes the hint leads the way, so the hand that points to the next
  // step is not started.
  if (!IsWorkingOnMistakes) StartWaitingNextHelpHand(10.0f, 1.5f);
  if (_bananasOnRopeCount == static_cast<std::int32_t>(LowerRopeSlots)) SetBasketBananaShown(false);
  // Dragging stays off while the banana slides to its hook, so it cannot be grabbed in the middle
  // of the move; the tween's end switches it on again. Slot, count and sign are already up to date
  // by then, so an answer given during the slide is judged with this banana.
  banana->SetEnabled(false);
  PlayClip(_fruitPutClip);
  const Ref<Platform::Collider2D> hook = static_cast<std::size_t>(j) < _hooksRope.size()
                                             ? _hooksRope[static_cast<std::size_t>(j)]
                                             : Ref<Platform::Collider2D>{};
  Platform::Tweens::Move(banana->Transform(), LowerHookPosition(j), HangDuration)
      .OnComplete([banana, hook] {
        HookOccupied(hook, true);
        if (banana) banana->SetEnabled(true);
      });
  // During a hint a banana too many is still hung, but the mascot says no: for the number 4 this
  // happens at the fifth.
  if (IsWorkingOnMistakes && _bananasOnRopeCount > _correctAnswer) MosselNono();
}

// ---- the answer
// ----------------------------------------------------------------------------------

ClassroomActivityBase::ResultType MathMakeMathrackOneMoreOneLess::CheckResult() {
  // The count alone decides; which hooks the bananas hang on does not matter.
  return _bananasOnRopeCount == _correctAnswer ? ResultType::Completed : ResultType::Failed;
}

// The base is called here with an empty callback, since the result may be reported only after the
// monkey's animation. ResultRoutine gets the real callback: it calls it directly for a right
// answer and passes it to a second base call for a wrong one.
void MathMakeMathrackOneMoreOneLess::UpdateResult(Base::Action<> onComplete) {
  ClassroomActivityBase::UpdateResult({});
  if (ViewController()) ViewController()->HideBubble();
  const bool completed = CheckResult() == ResultType::Completed;
  if (completed) {
    Result().Result = ResultType::Completed;
  } else {
    OnFailResultBegan();
  }
  if (_animator) {
    _animator->SetTrigger(completed ? "Fun" : "Sad");
  } else {
    // Without the monkey no animation would ever end the result.
    Quarn::LogUtil::LogError(*this, "The monkey's animator is missing.");
    _animationCompleted = true;
  }
  PlayClip(completed ? _monkeyFunClip : _monkeySadClip);
  if (completed) {
    MosselFun();
  } else {
    MosselSad();
  }
  StartCoroutine(ResultRoutine(completed, std::move(onComplete)));
}

Routine MathMakeMathrackOneMoreOneLess::ResultRoutine(bool completed, Base::Action<> onComplete) {
  Platform::WaitUntil animationEnded{[this] { return _animationCompleted; }};
  // The flag is tested rather than a fixed time waited, so the result lasts as long as the
  // monkey's animation. If the flag is already set, because there is no animator, the routine goes
  // on without an animation.
  co_await std::move(animationEnded);
  if (completed) {
    if (onComplete) onComplete();
    co_return;
  }
  // The child's bananas are thrown out before the base goes on with the failure, so the hint
  // starts from an empty lower rope and a count of 0.
  CreateBananas();
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

void MathMakeMathrackOneMoreOneLess::OnTaskExplanationCompleted() {
  // The bubble needs a place to point at and a controller; without either one the task is only
  // spoken.
  if (!_bubblePoint || !ViewController()) return;
  ShowBubbleWithTidInWorldPosition(
      _bubblePoint->Position(), 1.0f,
      _isOneLess ? "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_Less1"
                 : "Classroom_Math_Block1_Make_Mathrack_OneMoreOneLess_Activity_More1",
      0.6f, {});
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathMakeMathrackOneMoreOneLess::TutorialCoroutine() {
  co_await Platform::WaitSeconds{5.0f};
  // A child who has already hung a banana needs no tutorial. The same test comes again after the
  // glow, because the child can act during those 2 s.
  if (_bananasOnRopeCount > 0) co_return;
  if (_outlineRenderer) {
    _outlineRenderer->GameObject()->SetActive(true);
    TweenUtil::GlowOutline(_outlineRenderer->Material(), 2.0f, 0.4f);
  }
  co_await Platform::WaitSeconds{2.0f};
  if (_outlineRenderer) _outlineRenderer->GameObject()->SetActive(false);
  if (_basketRoot) {
    TweenUtil::GlowOutlineAndStay(
        _basketRoot->GetComponentsInChildren<Platform::SpriteRenderer>(true), 2.0f, 0.4f);
  }
  if (_bananasOnRopeCount > 0) co_return;
  const Ref<MathMakeMathrackOneMoreOneLess> self(this);
  // The lambda is not a coroutine itself; it only returns the member's routine, so nothing reads
  // its capture after the lambda object is gone.
  Routine standard = StandardInactivityTutorialCoroutine(
      [self]() -> Routine { return self->TutorialExplanation(); }, 5.0f);
  co_await std::move(standard);
}

Routine MathMakeMathrackOneMoreOneLess::TutorialExplanation() {
  co_await Platform::WaitSeconds{0.2f};
  const Vector3 start = _basketRoot ? _basketRoot->Position() : Transform()->Position();
  // Without a target the hand ends where it started, so it shows the basket but no movement.
  const Vector3 end = _handTarget ? _handTarget->Position() : start;
  Routine once = WaitMovingHandRoutineOnce(start, end, 1.0f, 0.7f);
  co_await std::move(once);
}

bool MathMakeMathrackOneMoreOneLess::StopTutorialCoroutine() {
  StopExplanationRoutine();
  StopMovingHand();
  const bool wasRunning = ClassroomActivityBase::StopTutorialCoroutine();
  // The tutorial can be stopped between switching the rope's outline on and off, which would leave
  // it lit, so it is switched off here. If no tutorial was running, the outline is left alone.
  if (wasRunning && _outlineRenderer) _outlineRenderer->GameObject()->SetActive(false);
  return wasRunning;
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathMakeMathrackOneMoreOneLess::OnFirstFail() {
  // The upper bananas light up one after another and go out in the same order, so each stays lit
  // equally long. With 3 bananas and the default 4 s, that is 0.9 + 4 = 4.9 s each and 6.8 s for
  // the whole hint, with the first second included.
  co_await Platform::WaitSeconds{1.0f};
  for (const Ref<Platform::GameObject>& banana : _upperBananas) {
    if (BananaChild(banana, TweenUtil::OutlineName)) TweenUtil::PingAndOutline(banana);
    co_await Platform::WaitSeconds{0.3f};
  }
  co_await Platform::WaitSeconds{GetPropertyFloat("bananaHighlightDuration", 4.0f)};
  for (const Ref<Platform::GameObject>& banana : _upperBananas) {
    if (banana && BananaChild(banana, TweenUtil::OutlineName)) TweenUtil::DeactivateOutline(banana);
    co_await Platform::WaitSeconds{0.3f};
  }
}

void MathMakeMathrackOneMoreOneLess::SelectTile(const Ref<Platform::GameObject>& tile) {
  if (!tile) return;
  if (const auto selected = BananaChild(tile, "Selected")) {
    selected->SetActive(true);
    TweenUtil::PingObject(selected, 0.2f);
  }
  SetBananaChildActive(tile, "NotSelected", false);
}

// Sets number tiles along the upper rope, then asks for one banana per step and goes on only when
// it hangs. In the one-less case all steps are alike; in the one-more case the last banana has no
// partner above and gets a step of its own. A cross then marks the place that makes the two ropes
// differ, and the rule is spoken before the rewind.
Routine MathMakeMathrackOneMoreOneLess::OnSecondFail() {
  Routine counting = PlayLocalizedSoundRoutine(_letsCountBananaTogetherAudioName);
  co_await std::move(counting);

  for (std::int32_t i = 0; i < _correctAnswer; ++i) {
    const Ref<Platform::GameObject> tile =
        Platform::Object::Instantiate(_numberTemplate, Transform());
    tile->Transform()->SetPosition(UpperHookPosition(i));
    _helpNumbers.push_back(tile);
    SetBananaChildActive(tile, "Selected", false);
    SetBananaChildActive(tile, "NotSelected", true);
    SetTileTexts(tile, i + 1);
    co_await Platform::WaitSeconds{0.2f};
  }

  // The number of steps that have a partner on the upper rope. For the number 4 this is 4 in the
  // one-less case, and 3 in the one-more case, where the fourth banana follows separately.
  const std::int32_t h = _isOneLess ? _correctAnswer : _correctAnswer - 1;
  for (std::int32_t i = 0; i < h; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (index < _upperBananas.size() && BananaChild(_upperBananas[index], TweenUtil::OutlineName)) {
      TweenUtil::PingAndOutline(_upperBananas[index]);
    }
    if (index < _helpNumbers.size()) SelectTile(_helpNumbers[index]);
    PlayNumberSound(i + 1, true);
    PlayLocalizedSound(_letsHangBananaOnLowerRopeAudioName);
    if (index < _hooksUpperRope.size() && _hooksUpperRope[index]) {
      TweenUtil::PingObject(_hooksUpperRope[index]->GameObject(), 0.2f);
    }
    SetBasketBananaShown(true);
    // The predicate holds until i + 1 bananas hang. It looks at the total, so a banana taken off
    // again has to be replaced before the step can end.
    Routine step =
        WaitingForPlayerActionRoutine([this, i] { return _bananasOnRopeCount < i + 1; }, 0.0f);
    co_await std::move(step);
    // The basket is empty between steps, so the child cannot take the next banana before its
    // number has been spoken.
    SetBasketBananaShown(false);
    co_await Platform::WaitSeconds{0.4f};
  }

  if (!_isOneLess) {
    // The extra banana's place: for the number 4, index 3 on the lower rope, where a marker shows
    // the child where to hang it.
    const std::int32_t last = _correctAnswer - 1;
    const Ref<Platform::GameObject> place =
        Platform::Object::Instantiate(_bananaPlaceTemplate, Transform());
    place->Transform()->SetPosition(LowerHookPosition(last));
    // "And one more" makes sense only after earlier bananas; for the number 1 there were none, so
    // the phrase is left out.
    if (h != 0) {
      Routine oneMore = PlayLocalizedSoundRoutine(_andOneMoreAudioName, {}, false, true);
      co_await std::move(oneMore);
    }
    if (last >= 0 && static_cast<std::size_t>(last) < _helpNumbers.size()) {
      SelectTile(_helpNumbers[static_cast<std::size_t>(last)]);
    }
    PlayNumberSound(_correctAnswer, true);
    PlayLocalizedSound(_letsHangBananaOnLowerRopeAudioName);
    if (last >= 0 && static_cast<std::size_t>(last) < _hooksRope.size() &&
        _hooksRope[static_cast<std::size_t>(last)]) {
      TweenUtil::PingObject(_hooksRope[static_cast<std::size_t>(last)]->GameObject(), 0.2f);
    }
    TweenUtil::PingObject(place, 0.2f);
    SetBasketBananaShown(true);
    Routine step = WaitingForPlayerActionRoutine(
        [this] { return _bananasOnRopeCount < _correctAnswer; }, 0.0f);
    co_await std::move(step);
    SetBasketBananaShown(false);
    if (place) Platform::Object::Destroy(place);
  }

  // For the number 4 the cross stands on the lower rope at index 4, just after the last banana
  // hung, in the one-less case, and on the upper rope at index 3 in the one-more case. It is kept
  // in a member because DuringRewindRoutine has to remove it.
  _cross = Platform::Object::Instantiate(_crossPlaceTemplate, Transform());
  _cross->Transform()->SetPosition(_isOneLess ? LowerHookPosition(_correctAnswer)
                                              : UpperHookPosition(_correctAnswer - 1));
  TweenUtil::PingObject(_cross, 0.2f);

  // In the one-more case the rule is spoken only from 2 on; in the one-less case there is no such
  // limit.
  if (_isOneLess || _correctAnswer >= 2) {
    const std::string phrase = Base::Format(_isOneLess ? _someNumberIsOneLessThanAudioNameTemplate
                                                       : _someNumberIsOneMoreThanAudioNameTemplate,
                                            _correctAnswer);
    Routine rule = PlayLocalizedSoundRoutine(phrase, {}, false, true);
    co_await std::move(rule);
  }

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// Takes the demonstration apart from the last tile to the first, each time with the banana above
// and the one below, at 0.7 s a tile; 4 tiles take about 2.9 s with the opening pause.
Routine MathMakeMathrackOneMoreOneLess::DuringRewindRoutine() {
  if (_cross) ObjectThrow(_cross);
  _cross = {};
  co_await Platform::WaitSeconds{0.1f};
  for (auto k = static_cast<std::int32_t>(_helpNumbers.size()) - 1; k >= 0; --k) {
    const auto index = static_cast<std::size_t>(k);
    co_await Platform::WaitSeconds{0.1f};
    if (index < _upperBananas.size() && _upperBananas[index] &&
        BananaChild(_upperBananas[index], TweenUtil::OutlineName)) {
      TweenUtil::DeactivateOutline(_upperBananas[index]);
    }
    if (_helpNumbers[index]) ObjectThrow(_helpNumbers[index]);
    // There can be more tiles than slots, so the index is checked before the slot is read. A
    // banana in a slot beyond the last tile is not reached here; CreateBananas throws whatever the
    // slots still hold.
    if (index < LowerRopeSlots && _bananasOnRope[index]) {
      const Ref<BaseDraggableObject> banana = std::exchange(_bananasOnRope[index], {});
      ThrowBanana(banana);
      if (index < _hooksRope.size()) HookOccupied(_hooksRope[index], false);
    }
    co_await Platform::WaitSeconds{0.6f};
  }
  _bananasOnRopeCount = 0;
  // ResetStateInternal does not touch the tiles, so the list must be emptied here. Otherwise the
  // next demonstration would add its tiles behind the old entries and select the wrong ones.
  _helpNumbers.clear();
  ResetState();
}

}  // namespace Velmoor::App::Classroom
