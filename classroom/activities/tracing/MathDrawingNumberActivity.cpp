/*
 * Builds one or two traceable digits from a number, follows the strokes reported by their layers
 * and plays the scenes for right and wrong answers. OnShow fills _drawingDescriptors, which nearly
 * everything else walks; a layer reports through OnDrawingLine and OnDrawEnd, and UpdateResult
 * asks the layers whether they are completed before it starts the success or failure routine. The
 * scenes are coroutines that wait while tweens run beside them, so they copy lists and test
 * references again after waiting. Whatever can outlive a scene, the looping demonstration and the
 * hand's tween, is kept in a member so that it can be stopped.
 */
#include "classroom/activities/tracing/MathDrawingNumberActivity.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/tracing/MathDrawingNumberDescriptor.h"
#include "classroom/activities/tracing/MathDrawingNumberLayerComponent.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/BoxCollider2D.h"
#include "platform/render/BezierCurve.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;

namespace {

using Layer = MathDrawingNumberLayerComponent;

// Does nothing for an empty digit or one without an animator, so the success scene also runs with
// incomplete templates.
void Trigger(const Ref<MathDrawingNumberDescriptor>& digit, const char* trigger) {
  if (digit && digit->Animator()) digit->Animator()->SetTrigger(trigger);
}

// Called for a new digit and on every reset, since HandDemonstration switches the mask on and
// leaves it on.
void HideMask(const Ref<MathDrawingNumberDescriptor>& digit) {
  if (digit && digit->ShowAllMask()) digit->ShowAllMask()->SetActive(false);
}

}  // namespace

// ---- the drawing area --------------------------------------------------------------------------

void MathDrawingNumberActivity::OnEnable() {
  // The corner is stored before the collider is disabled, while its bounds still describe the
  // area.
  ClassroomActivityBase::OnEnable();
  if (_boundsCollider) {
    _bottomLeftCorner = _boundsCollider->Bounds().Min();
    _boundsCollider->SetEnabled(false);
  }
}

// Without a collider both corners are the zero vector, so the area has no size.
Vector3 MathDrawingNumberActivity::BottomLeftCornerWorld() const {
  return _boundsCollider ? _boundsCollider->Bounds().Min() : Vector3{};
}

Vector3 MathDrawingNumberActivity::RightTopCornerWorld() const {
  return _boundsCollider ? _boundsCollider->Bounds().Max() : Vector3{};
}

// ---- the digits --------------------------------------------------------------------------------

Ref<Layer> MathDrawingNumberActivity::LayerOf(
    const Ref<MathDrawingNumberDescriptor>& descriptor) const {
  // An empty descriptor gives an empty layer, so callers need to test only the result.
  return descriptor ? descriptor->DrawingLayer() : Ref<Layer>{};
}

// Seconds for one stroke of a demonstration, 2 unless the lesson's property says otherwise. The
// tweens and the waits beside them both use it and must stay in step.
float MathDrawingNumberActivity::RightDrawingDuration() const {
  return GetPropertyFloat("rightDrawingDuration", 2.0f);
}

void MathDrawingNumberActivity::DestroyDigits() {
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    // Destroying the game object takes the whole copy with it, its drawing layer included.
    if (digit) Platform::Object::Destroy(digit->GameObject());
  }
  _drawingDescriptors.clear();
}

void MathDrawingNumberActivity::DestroyHelpingCopies() {
  for (const Ref<Platform::SpriteRenderer>& copy : _workOnMistakesFilledSprites) {
    // Empty entries are normal here: OnSecondFail adds one for each digit that has no layer or no
    // filled sprite.
    if (copy) Platform::Object::Destroy(copy->GameObject());
  }
  _workOnMistakesFilledSprites.clear();
}

void MathDrawingNumberActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  DestroyDigits();
  const std::int32_t number = GetPropertyInt("number", 0);
  // The number is forced into the range that two digits can show: 105 becomes 99 and -3 becomes 0.
  // The lesson goes on with that value after logging the error.
  _currentNumber = std::clamp(number, 0, MaxNumber);
  if (_currentNumber != number) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The number {0} is outside 0 to {1}: {2} is traced.", number, MaxNumber,
                            _currentNumber));
  }
  // 7 gives one digit without a shift; 42 gives 4 at -2 and 2 at +2. The tens digit is created
  // first, so it is the front entry, over which the number's name appears later.
  if (_currentNumber < 10) {
    CreateDigit(_currentNumber, 0.0f);
  } else {
    CreateDigit(_currentNumber / 10, -2.0f);
    CreateDigit(_currentNumber % 10, 2.0f);
  }
}

// A missing template leaves the digit out of the list, so completion then depends on the digits
// that remain. A copy without a layer is still added, and IsCompleted can then never be true.
void MathDrawingNumberActivity::CreateDigit(std::int32_t digit, float shift) {
  const auto index = static_cast<std::size_t>(digit);
  // A negative digit would turn into a huge index in the cast and fail this test too.
  if (index >= _numberDescriptors.size() || !_numberDescriptors[index]) {
    Quarn::LogUtil::LogError(*this,
                             Base::Format("The template of the digit {0} is missing.", digit));
    return;
  }
  const Ref<MathDrawingNumberDescriptor> copy =
      Platform::Object::Instantiate(_numberDescriptors[index], Transform());
  if (shift != 0.0f) copy->Transform()->Translate({shift, 0.0f, 0.0f});
  HideMask(copy);
  if (const Ref<Layer> layer = LayerOf(copy)) {
    layer->Initialize(Ref<MathDrawingNumberActivity>(this));
    layer->ActivateDrawingMode(true);
  } else {
    Quarn::LogUtil::LogError(*this, Base::Format("The digit {0} has no drawing layer.", digit));
  }
  _drawingDescriptors.push_back(copy);
}

// Brings each digit back to an empty drawing that is ready for tracing. The layer leaves drawing
// mode and enters it again, so a digit that was not in drawing mode, as after UpdateResult, ends
// up in it as well.
void MathDrawingNumberActivity::ResetDrawing() {
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    const Ref<Layer> layer = LayerOf(digit);
    if (!layer) continue;
    layer->Clear();
    layer->DeactivateDrawingMode();
    HideMask(digit);
    layer->ActivateDrawingMode(true);
  }
}

void MathDrawingNumberActivity::ResetState(ResultType result) {
  ResetDrawing();
  ClassroomActivityBase::ResetState(result);
}

// ---- the layers' calls -------------------------------------------------------------------------

void MathDrawingNumberActivity::OnDrawingLine() {
  // TutorialCoroutine's condition reads this flag, so drawing counts as activity until OnDrawEnd
  // clears it.
  _isDraw = true;
  // The old help is stopped before the new wait is started; in the other order, the stop could end
  // the wait just begun.
  StopTutorialCoroutine();
  StartWaitingNextHelpHand(10.0f, 1.5f);
}

// A finished number returns early, so no new tutorial starts while the answer is waiting to be
// judged. Otherwise the tutorial starts again after both a good stroke and a wiped one.
void MathDrawingNumberActivity::OnDrawEnd(MathDrawingNumberLayerComponent& layer) {
  _isDraw = false;
  if (IsCompleted()) return;
  if (!layer.IsPartiallyCompleted()) {
    // A stroke counts only when traced to its end in one go.
    for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
      // All digits are swept, not just the reporting layer, so no unfinished stroke stays behind
      // on the other digit.
      if (const Ref<Layer> digitLayer = LayerOf(digit)) digitLayer->ResetIncompleteLines();
    }
    MosselSad();
  }
  StartTutorialCoroutine();
}

// Nothing needs doing when one layer completes: with two digits the number may still be
// unfinished, and IsCompleted asks all layers when the answer is needed.
void MathDrawingNumberActivity::OnComplete(MathDrawingNumberLayerComponent&) {}

bool MathDrawingNumberActivity::IsCompleted() const {
  // std::all_of is true for an empty range, so without this test a lesson with no digits would
  // count as solved.
  if (_drawingDescriptors.empty()) return false;
  return std::all_of(_drawingDescriptors.begin(), _drawingDescriptors.end(), [this](const auto& d) {
    const Ref<Layer> layer = LayerOf(d);
    return layer && layer->IsCompleted();
  });
}

ClassroomActivityBase::ResultType MathDrawingNumberActivity::CheckResult() {
  return IsCompleted() ? ResultType::Completed : ResultType::Failed;
}

// ---- the answer --------------------------------------------------------------------------------

void MathDrawingNumberActivity::UpdateResult(Base::Action<> onComplete) {
  // Everything that could still move the hand or draw is stopped before the answer is judged and
  // its scene starts.
  StopTutorialCoroutine();
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    if (const Ref<Layer> layer = LayerOf(digit)) layer->DeactivateDrawingMode();
  }
  // Leaving drawing mode ended any stroke still under the finger.
  _isDraw = false;
  // This ends the loop that OnSecondFail started, which has no end of its own. The hand is hidden
  // only afterwards, so the loop cannot show it again.
  if (_failShowDrawRoutine) StopCoroutine(_failShowDrawRoutine);
  _failShowDrawRoutine = {};
  StopHelpHand();
  if (IsCompleted()) {
    // The copies to trace over go only after a right answer; after a wrong one they stay until
    // OnSecondFail replaces them.
    DestroyHelpingCopies();
    Result().Result = ResultType::Completed;
    StartCoroutine(SuccessRoutine(std::move(onComplete)));
  } else {
    OnFailResultBegan();
    StartCoroutine(FailureRoutine(std::move(onComplete)));
  }
}

// After the mascot the scene has a fixed length: 2 s for the digits to open, 4 s of bubble, 0.5 s
// of pause and 4 s for moving out, 10.5 s before onComplete is called.
Routine MathDrawingNumberActivity::SuccessRoutine(Base::Action<> onComplete) {
  // With a mascot the scene waits for its animation; without one it carries on at once.
  if (_mossel) {
    Routine mascot = AfterCompletedCoroutine(_mossel, {});
    co_await std::move(mascot);
  } else {
    MosselFun();
  }
  RollInApples(_currentNumber);
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    Trigger(digit, "Open");
    if (digit && digit->CompleteSound()) {
      Quarn::Sound::SoundUtil::PlayInstance(digit->CompleteSound());
    }
  }
  co_await Platform::WaitSeconds{2.0f};
  const auto tid = static_cast<std::size_t>(_currentNumber);
  // The bubble needs the first digit, its anchor, the view controller and the camera. If one is
  // absent only the bubble is dropped, and the waits below keep the same length.
  if (!_drawingDescriptors.empty() && _drawingDescriptors.front() &&
      _drawingDescriptors.front()->BubblePosition() && ViewController() && Camera()) {
    // The list is indexed by the number itself, so 42 needs at least 43 entries.
    if (tid < _numberTids.size()) {
      ShowBubbleWithTidInWorldPosition(_drawingDescriptors.front()->BubblePosition()->Position(),
                                       1.0f, _numberTids[tid], 1.0f, {});
    } else {
      Quarn::LogUtil::LogError(*this, Base::Format("The name of the number {0} is missing.", tid));
    }
  }
  co_await Platform::WaitSeconds{4.0f};
  if (ViewController()) ViewController()->HideBubble();
  co_await Platform::WaitSeconds{0.5f};
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    Trigger(digit, "Move_out");
  }
  RollOutApples();
  co_await Platform::WaitSeconds{4.0f};
  if (onComplete) onComplete();
}

Routine MathDrawingNumberActivity::FailureRoutine(Base::Action<> onComplete) {
  MosselSad();
  // Two waits are needed because the animator may still be in "Idle" just after MosselSad. Waiting
  // only for "Sad_no_cycle" to end would then finish at once, before the sad animation had begun.
  // The routine holds its own reference, and an empty one ends either wait.
  if (const Ref<Platform::Animator> mascot = _mossel) {
    Platform::WaitWhile leftIdle{
        [mascot] { return mascot && mascot->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }};
    co_await std::move(leftIdle);
    Platform::WaitWhile sadEnded{[mascot] {
      return mascot && mascot->GetCurrentAnimatorStateInfo(0).IsName("Sad_no_cycle");
    }};
    co_await std::move(sadEnded);
  }
  // The strokes stay visible during the sad animation and are wiped only after it.
  ResetDrawing();
  co_await Platform::WaitSeconds{0.2f};
  if (onComplete) onComplete();
}

// ---- apples ------------------------------------------------------------------------------------

void MathDrawingNumberActivity::RollInApples(std::int32_t count) {
  for (const Ref<Platform::GameObject>& apple : _apples) {
    if (apple) Platform::Object::Destroy(apple);
  }
  // Apples left from an earlier call are gone before the new row starts, so calling this twice
  // does not mix two rows.
  _apples.clear();
  const Vector3 centre = _appleCenterPosition ? _appleCenterPosition->Position() : Vector3{};
  const Ref<MathDrawingNumberActivity> self(this);
  for (std::int32_t i = 0; i < count; ++i) {
    // The first five apples use template 0 and the later ones template 1, so 7 shows five of one
    // kind and two of the other.
    const std::size_t kind = i <= 4 ? 0 : 1;
    const Ref<Platform::GameObject> source =
        kind < _appleTemplates.size() ? _appleTemplates[kind] : Ref<Platform::GameObject>{};
    if (!source) {
      Quarn::LogUtil::LogError(*this, Base::Format("The apple template {0} is missing.", kind));
      continue;
    }
    // Centres the row on the middle position. With a gap of 1, three apples stand at -1, 0 and 1,
    // and four at -1.5, -0.5, 0.5 and 1.5. The place depends on i alone, so a missing template
    // leaves a hole and does not move the others.
    const float place =
        _appleGap * ((1.0f - static_cast<float>(count)) / 2.0f + static_cast<float>(i));
    // Apple i starts i delays after the call: with 0.3 s the fourth one starts after 0.9 s. It
    // enters _apples only when it is created, so the list grows over time and is still empty when
    // this method returns.
    Platform::Tweens::DelayedCall(
        _appleDelay * static_cast<float>(i),
        [self, source, centre, place] {
          if (!self || !source) return;
          const Ref<Platform::GameObject> apple =
              Platform::Object::Instantiate(source, self->Transform());
          apple->Transform()->SetPosition(centre + Vector3{AppleFlyOffset, 0.0f, 0.0f});
          Platform::Tweens::Move(apple->Transform(), centre + Vector3{place, 0.0f, 0.0f},
                                 self->_appleFlyDuration);
          self->_apples.push_back(apple);
        },
        true)
        .SetTarget(GameObject());
  }
}

void MathDrawingNumberActivity::RollOutApples() {
  for (const Ref<Platform::GameObject>& apple : _apples) {
    if (!apple) continue;
    const Ref<Platform::GameObject> leaving = apple;
    // Each apple keeps its distance to the others, as the shift is taken from its own position.
    Platform::Tweens::Move(apple->Transform(),
                           apple->Transform()->Position() - Vector3{AppleFlyOffset, 0.0f, 0.0f},
                           _appleFlyDuration)
        .OnComplete([leaving] {
          if (leaving) Platform::Object::Destroy(leaving);
        });
  }
  // The list is emptied at once although the apples are still moving; each tween's callback holds
  // its own reference and destroys its apple on arrival.
  _apples.clear();
}

// ---- demonstrations ----------------------------------------------------------------------------

void MathDrawingNumberActivity::ShowHand(const Vector3& position) { ShowHelpHand(position); }

// Draws every curve of one digit on its layer while the hand moves along. Each curve is a stroke
// of its own: a start at t = 0, the moves made by the tween and an end at t = 1, with drawing mode
// entered before and left after.
Routine MathDrawingNumberActivity::FingerDemonstration(
    Ref<MathDrawingNumberDescriptor> descriptor) {
  const Ref<Layer> layer = LayerOf(descriptor);
  if (!layer) co_return;
  const float d = RightDrawingDuration();
  // A copy of the list, because the loop is suspended between curves and must not depend on the
  // layer's own vector meanwhile.
  const std::vector<Ref<Platform::BezierCurve>> curves = layer->_lines;
  for (const Ref<Platform::BezierCurve>& curve : curves) {
    if (!curve || !layer) continue;
    const Vector3 start = curve->GetPointAt(0.0f);
    ShowHand(start);
    layer->ActivateDrawingMode(false);
    layer->TryDraw(false, true, {start.x, start.y}, false);
    const Ref<MathDrawingNumberActivity> self(this);
    Platform::Tweens::To(
        [self, layer, curve](float t) {
          // The tween runs apart from this routine, so its callback tests all three references on
          // each step.
          if (!self || !layer || !curve) return;
          const Vector3 p = curve->GetPointAt(t);
          layer->TryDraw(false, true, {p.x, p.y}, true);
          self->ShowHand(p);
        },
        0.0f, 1.0f, d)
        .SetEase(Platform::Ease::InOutCubic)
        .SetTarget(layer);
    // The extra 0.1 s lets the tween reach the end of the curve before the stroke is closed: 2.1 s
    // for a stroke of 2 s.
    co_await Platform::WaitSeconds{d + 0.1f};
    if (!layer || !curve) co_return;
    const Vector3 end = curve->GetPointAt(1.0f);
    layer->TryDraw(true, false, {end.x, end.y}, false);
    layer->DeactivateDrawingMode();
  }
}

Routine MathDrawingNumberActivity::FingerDemonstrationAll() {
  const std::vector<Ref<MathDrawingNumberDescriptor>> digits = _drawingDescriptors;
  for (const Ref<MathDrawingNumberDescriptor>& digit : digits) {
    Routine demonstration = FingerDemonstration(digit);
    co_await std::move(demonstration);
    // The last curve leaves the hand standing at its end, so it is hidden after each digit.
    StopHelpHand();
  }
}

// Only moves the hand along the strokes still to be done and draws nothing on the layer, unlike
// FingerDemonstration, so the child's own strokes stay as they are.
Routine MathDrawingNumberActivity::HandDemonstration(Ref<MathDrawingNumberDescriptor> descriptor) {
  const Ref<Layer> layer = LayerOf(descriptor);
  if (!layer) co_return;
  const float d = RightDrawingDuration();
  const std::vector<Ref<Platform::BezierCurve>> curves = layer->_lines;
  if (!curves.empty() && curves.front()) ShowHand(curves.front()->GetPointAt(0.0f));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    if (!layer || !descriptor) co_return;
    // Completed strokes are skipped by count: with three curves and one completed, curves 1 and 2
    // are shown. The count is read again on each turn, so progress made during the demonstration
    // is respected.
    if (static_cast<std::int32_t>(i) < layer->CompleteLinesCount()) continue;
    const Ref<Platform::BezierCurve> curve = curves[i];
    if (!curve) continue;
    if (const Ref<Platform::GameObject> mask = descriptor->ShowAllMask()) {
      mask->SetActive(true);
      Vector3 scale = mask->Transform()->LocalScale();
      scale.y = 0.0f;
      mask->Transform()->SetLocalScale(scale);
    }
    ShowHand(curve->GetPointAt(0.0f));
    const Ref<MathDrawingNumberActivity> self(this);
    // Kept in a member so that StopTutorialCoroutine and OnCloseAndDestroy can kill it in
    // mid-stroke; it clears itself when it finishes.
    _tutorialHandMoveTween = Platform::Tweens::To(
                                 [self, curve](float t) {
                                   if (self && curve) self->ShowHand(curve->GetPointAt(t));
                                 },
                                 0.0f, 1.0f, d)
                                 .SetEase(Platform::Ease::InOutSine)
                                 .SetTarget(curve)
                                 .OnComplete([self] {
                                   if (self) self->_tutorialHandMoveTween = {};
                                 });
    co_await Platform::WaitSeconds{d};
  }
  StopHelpHand();
  co_await Platform::WaitSeconds{0.1f};
}

Routine MathDrawingNumberActivity::InactivityDemonstration() {
  const std::vector<Ref<MathDrawingNumberDescriptor>> digits = _drawingDescriptors;
  for (const Ref<MathDrawingNumberDescriptor>& digit : digits) {
    const Ref<Layer> layer = LayerOf(digit);
    // Finished digits are passed over, so after the tens are done the hand goes straight to the
    // units.
    if (!layer || layer->IsCompleted()) continue;
    Routine demonstration = HandDemonstration(digit);
    co_await std::move(demonstration);
  }
}

Routine MathDrawingNumberActivity::LoopingHandDemonstration() {
  // Without a digit there is nothing to show, and the loop would never wait.
  if (_drawingDescriptors.empty()) co_return;
  while (true) {
    const std::vector<Ref<MathDrawingNumberDescriptor>> digits = _drawingDescriptors;
    for (const Ref<MathDrawingNumberDescriptor>& digit : digits) {
      // The wait comes before each digit, so a digit without a layer, for which HandDemonstration
      // returns at once, still lets time pass.
      co_await Platform::WaitSeconds{RightDrawingDuration()};
      Routine demonstration = HandDemonstration(digit);
      co_await std::move(demonstration);
    }
  }
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathDrawingNumberActivity::TutorialCoroutine() {
  const Ref<MathDrawingNumberActivity> self(this);
  // The condition tells the waiting routine whether a stroke is in progress. The demonstration is
  // handed over as a function that makes a new routine when called, not as one already running.
  Routine wait = WaitActivity(
      5.0f, [self] { return self && self->_isDraw; },
      Base::Func<Routine>([self]() -> Routine { return self->InactivityDemonstration(); }),
      [self] {
        if (self) self->StopTutorialCoroutine();
      },
      5.0f);
  co_await std::move(wait);
}

bool MathDrawingNumberActivity::StopTutorialCoroutine() {
  StopHelpHand();
  // A tween left alive would call ShowHand on its next step and bring back the hand that was just
  // hidden.
  if (_tutorialHandMoveTween) _tutorialHandMoveTween.Kill();
  _tutorialHandMoveTween = {};
  StopExplanationRoutine();
  // The demonstration runs beside the tutorial routine; it ends with it.
  StopWaitActivity();
  return ClassroomActivityBase::StopTutorialCoroutine();
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathDrawingNumberActivity::OnFirstFail() {
  // Both the screen and the layers refuse input while the hand is drawing, as the demonstration
  // puts its strokes on the same layers the child uses.
  if (ViewController()) ViewController()->SetScreenLocked(true);
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    if (const Ref<Layer> layer = LayerOf(digit)) {
      layer->ActivateDrawingMode(true);
      layer->IsCatchingInput = false;
    }
  }
  Routine phrase = PlayLocalizedSoundRoutine(_letsLookTogetherHowToAudioName);
  co_await std::move(phrase);
  Routine demonstration = FingerDemonstrationAll();
  co_await std::move(demonstration);
  co_await Platform::WaitSeconds{2.0f};
  // The demonstrated strokes are wiped before input is allowed again; otherwise they would be
  // there when the child starts.
  ResetDrawing();
  if (ViewController()) ViewController()->SetScreenLocked(false);
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    if (const Ref<Layer> layer = LayerOf(digit)) layer->IsCatchingInput = true;
  }
}

Routine MathDrawingNumberActivity::OnSecondFail() {
  DestroyHelpingCopies();
  for (const Ref<MathDrawingNumberDescriptor>& digit : _drawingDescriptors) {
    const Ref<Layer> layer = LayerOf(digit);
    if (!layer) {
      // The empty entry keeps both lists in step: copy i must belong to digit i, as the loop at
      // the end of this routine pairs them by index.
      _workOnMistakesFilledSprites.push_back({});
      continue;
    }
    layer->IsCatchingInput = false;
    Ref<Platform::SpriteRenderer> copy;
    if (const Ref<Platform::SpriteRenderer> filled = layer->FilledSprite()) {
      // The copy gets the same parent as the original, so it lies in the same place and moves with
      // the digit.
      copy = Platform::Object::Instantiate(filled, filled->Transform()->Parent());
      copy->SetColor(_helpingFilledColor);
    }
    _workOnMistakesFilledSprites.push_back(copy);
  }
  Routine phrase = PlayLocalizedSoundRoutine(_letsLookTogetherAgainHowToAudioName);
  co_await std::move(phrase);
  Routine demonstration = FingerDemonstrationAll();
  co_await std::move(demonstration);
  // A loop from an earlier hint is stopped first, because overwriting its handle would leave it
  // running with no way to stop it.
  if (_failShowDrawRoutine) StopCoroutine(_failShowDrawRoutine);
  _failShowDrawRoutine = StartCoroutine(LoopingHandDemonstration());
  // The loop begins with a wait of the same length, so the digits are prepared at about the time
  // the hand sets off again.
  co_await Platform::WaitSeconds{RightDrawingDuration()};
  for (std::size_t i = 0; i < _drawingDescriptors.size(); ++i) {
    if (const Ref<Layer> layer = LayerOf(_drawingDescriptors[i])) {
      layer->ResetCompletion();
      layer->ActivateDrawingMode(true);
    }
    if (i < _workOnMistakesFilledSprites.size()) {
      if (const Ref<Platform::SpriteRenderer> copy = _workOnMistakesFilledSprites[i]) {
        // Without mask interaction the whole shape shows, not just the part a mask lets through.
        // One step lower in the sorting order, 4 instead of 5 for example, puts it behind the
        // original sprite, so the child's tracing appears over it.
        copy->SetMaskInteraction(Platform::SpriteMaskInteraction::None);
        copy->SetSortingOrder(copy->SortingOrder() - 1);
      }
    }
  }
  ResetDrawing();
}

// Ends the endless demonstration and the hand's tween, so neither keeps running for a lesson that
// is closing.
void MathDrawingNumberActivity::OnCloseAndDestroy() {
  if (_failShowDrawRoutine) StopCoroutine(_failShowDrawRoutine);
  _failShowDrawRoutine = {};
  if (_tutorialHandMoveTween) _tutorialHandMoveTween.Kill();
  _tutorialHandMoveTween = {};
}

}  // namespace Velmoor::App::Classroom
