/*
 * Runs a drag exercise in which one loose turtle has to continue the numbers shown in the river.
 * Awake wires one drop point and the drag callbacks into the choice set, OnShow hands that set the
 * answer, and ResetStateInternal deals out the loose values and writes the river's numbers.
 * CheckResult asks the same choice set, so the accept step, the put reaction and the second hint
 * agree on what is right. UpdateResult stops what is running and starts a mascot routine that ends
 * in onComplete. During the hops the animation callbacks advance _soundIndex, which therefore
 * starts from zero for each answer.
 */
#include "classroom/activities/numbers/MathChooseLastTurtleActivity.h"

#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/ColorUtils.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

// Both hints read this property, each with its own default: 2 s per turtle in the first hint, 3 s
// in the second.
constexpr const char* kTurtleHighlightParameter = "turtleHighlightDuration";
// An animator integer keeps its value until it is set again, so the reset and the success jump
// both write 0; otherwise the index of an earlier fall would still be there.
constexpr const char* kTurtleFailIndex = "FailIndex";
constexpr float kTurtleFirstHintHighlight = 2.0f;
constexpr float kTurtleSecondHintHighlight = 3.0f;

// Cast for vector subscripts. A negative index would become a huge number, so callers test the
// sign first or count up from 0.
std::size_t TurtleIndex(std::int32_t index) { return static_cast<std::size_t>(index); }

// The "Outline" child's sprite that the glows need; none (logged by the caller) when the template
// lacks it, so that a glow does not end the hint.
Ref<Platform::SpriteRenderer> TurtleOutline(const Ref<Platform::GameObject>& turtle) {
  if (!turtle) return nullptr;
  const Ref<Platform::Transform> outline = turtle->Transform()->Find(TweenUtil::OutlineName);
  return outline ? outline->GetComponent<Platform::SpriteRenderer>() : nullptr;
}

// Null in, null out: a failed lookup can be passed straight on to TurtleOutline, which has its own
// null test.
Ref<Platform::GameObject> TurtleObject(const Ref<MathChooseVariantActivity::Draggable>& turtle) {
  return turtle ? turtle->GameObject() : nullptr;
}

}  // namespace

// ---- creation and showing
// ------------------------------------------------------------------------

void MathChooseLastTurtleActivity::Awake() {
  MathChooseVariantActivity::Awake();
  if (_shadowGlow) _shadowGlow->GameObject()->SetActive(false);
  if (_mathpath) _mathpath->Hide();
  if (!_dropPoint) Quarn::LogUtil::LogError(*this, "The river has no drop point for the turtle.");
  // The river place is the set's only drop point, so it has index 0 wherever this class asks about
  // it.
  _choiceSet.SetDropPoints({_dropPoint});
  if (_turtles.empty()) Quarn::LogUtil::LogError(*this, "No loose turtles; nothing to drag.");
  const auto turtles = AsChoiceObjects(_turtles);
  const Ref<MathChooseLastTurtleActivity> self(this);
  // The callbacks go in as lift, put, return. Each one tests its Ref before calling, so an event
  // that finds no activity does nothing.
  _choiceSet.InitializeChoices(
      turtles,
      [self](std::int32_t i, Ref<Draggable> turtle) {
        if (self) self->OnTurtleLift(i, turtle);
      },
      [self](std::int32_t i, Ref<Draggable> turtle) {
        if (self) self->OnTurtlePut(i, turtle);
      },
      [self](std::int32_t i, Ref<Draggable> turtle) {
        if (self) self->OnTurtleReturn(i, turtle);
      },
      {}, 1.0f, true);
}

void MathChooseLastTurtleActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  MathChooseVariantActivity::OnShow(viewController, config, data);
  // Copied after the base OnShow, which receives the activity's data; CheckResult compares against
  // the set's copy, not against _correctAnswer directly.
  _choiceSet.CorrectAnswer = _correctAnswer;
}

// With the answer 5 and three river turtles, index 0 gives 5 + 0 - 3 = 2, then 3 and 4. Index 3,
// one past the row, would give the answer itself.
std::int32_t MathChooseLastTurtleActivity::GetNumberForTurtleInRiver(std::int32_t index) const {
  return _correctAnswer + index - RiverCount();
}

Ref<MathChooseVariantActivity::Draggable> MathChooseLastTurtleActivity::TurtleWith(
    std::int32_t value) const {
  // A negative index means that no choice has the value. The size test also covers a choice set
  // with more entries than there are turtles, so the caller gets null and not a bad subscript.
  const std::int32_t index = _choiceSet.GetChoiceIndexForValue(value);
  return index >= 0 && TurtleIndex(index) < _turtles.size() ? _turtles[TurtleIndex(index)]
                                                            : nullptr;
}

void MathChooseLastTurtleActivity::ResetStateInternal() {
  MathChooseVariantActivity::ResetStateInternal();
  ShowShadow(true);
  if (_mossel) {
    _mossel->SetInteger(kTurtleFailIndex, 0);
    _mossel->SetTrigger("idle");
  }
  ResetVariants(_choiceSet, AsChoiceObjects(_turtles), _minNumber, _maxNumber, {}, std::nullopt);
  // The river numbers follow from the answer alone, so they stay the same over a reset within one
  // task. An empty river skips the loop.
  for (std::int32_t i = 0; i < RiverCount(); ++i) {
    const Ref<Platform::GameObject>& turtle = _turtlesInRiver[TurtleIndex(i)];
    if (turtle) WriteValue(turtle->Transform(), GetNumberForTurtleInRiver(i));
  }
}

MathChooseLastTurtleActivity::ResultType MathChooseLastTurtleActivity::CheckResult() {
  return MathChooseVariantActivity::CheckResult(_choiceSet);
}

// ---- small helpers
// -------------------------------------------------------------------------------

void MathChooseLastTurtleActivity::PlayClip(const Ref<Quarn::Sound::Sound>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathChooseLastTurtleActivity::ShowShadow(bool show) const {
  if (_turtleShadow) _turtleShadow->SetActive(show);
}

void MathChooseLastTurtleActivity::SetShadowGlowAlpha(float alpha) const {
  // Only the alpha changes; the colour channels are read back from the sprite.
  if (_shadowGlow) _shadowGlow->SetColor(Quarn::ColorUtils::WithAlpha(_shadowGlow->Color(), alpha));
}

void MathChooseLastTurtleActivity::MosselTrigger(const char* trigger) const {
  if (_mossel) _mossel->SetTrigger(trigger);
}

void MathChooseLastTurtleActivity::PingAndGlow(const Ref<Platform::GameObject>& turtle,
                                               float duration) {
  if (!TurtleOutline(turtle)) {
    Quarn::LogUtil::LogError(*this, "A turtle has no \"Outline\" sprite to glow.");
    return;
  }
  TweenUtil::PingAndGlowOutline(turtle, 0.1f, duration);
}

// ---- the turtles' reactions
// ----------------------------------------------------------------------

void MathChooseLastTurtleActivity::OnTurtleLift(std::int32_t, const Ref<Draggable>&) {
  // The set has already emptied the place when the turtle was lifted from it.
  if (!_choiceSet.IsValueSelectedForDropPoint(0)) ShowShadow(true);
  PlayClip(_turleTake);
  // A child who is holding a turtle needs no prompt. OnTurtlePut starts the wait again outside the
  // mistake hints.
  StopNextHelpHand();
}

void MathChooseLastTurtleActivity::OnTurtlePut(std::int32_t, const Ref<Draggable>&) {
  ShowShadow(false);
  PlayClip(_turlePut);
  // While a hint is running there is no accept step, so a wrong turtle gets the mascot's refusal
  // at once and the help hand is not scheduled. A right one is silent here, because the second
  // hint's own wait notices it.
  if (IsWorkingOnMistakes) {
    if (CheckResult() != ResultType::Completed) MosselNono();
    return;
  }
  StartWaitingNextHelpHand(10.0f, 1.5f);
}

void MathChooseLastTurtleActivity::OnTurtleReturn(std::int32_t, const Ref<Draggable>&) {
  StopNextHelpHand();
  PlayClip(_turlePut);
  ShowShadow(true);
}

// ---- the answer
// ----------------------------------------------------------------------------------

void MathChooseLastTurtleActivity::PlayResultPhrase(ResultType) {}

void MathChooseLastTurtleActivity::UpdateResult(Base::Action<> onComplete) {
  StopTutorialCoroutine();
  // Has to come before the StartCoroutine calls below, or it would stop the result routine as
  // well. It also ends a pending tutorial or hint routine.
  StopAllCoroutines();
  // The landing callback counts from here; a leftover value would make the mascot start in the
  // middle of the sequence.
  _soundIndex = 0;
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    StartCoroutine(AfterCompletedCoroutineJumpSuccess(_mossel, std::move(onComplete)));
    return;
  }
  OnFailResultBegan();
  Result().Result = ResultType::Failed;
  const Ref<MathChooseLastTurtleActivity> self(this);
  // The bubble goes away only after the fall and its pause. onComplete is held by the closure
  // itself, so it is called even when the activity Ref is empty.
  StartCoroutine(WaitFailCoroutine([self, onComplete = std::move(onComplete)] {
    if (self && self->ViewController()) self->ViewController()->HideBubble();
    if (onComplete) onComplete();
  }));
}

Routine MathChooseLastTurtleActivity::AfterCompletedCoroutineJumpSuccess(
    Ref<Platform::Animator> mossel, Base::Action<> onComplete) {
  if (mossel) {
    mossel->SetInteger(kTurtleFailIndex, 0);
    mossel->SetTrigger("Jump");
  }
  // The lesson goes on once the landing state is reached or the wait limit of 10 s runs out, so a
  // mascot that never lands cannot block onComplete.
  Routine landed = WaitUntilAnimatorState(_mossel, "Idle_End", MosselStateWaitLimit, "mascot");
  co_await std::move(landed);
  if (onComplete) onComplete();
}

Routine MathChooseLastTurtleActivity::WaitFailCoroutine(Base::Action<> onComplete) {
  // Read once, before any wait: the animator index and the name of the awaited state have to
  // describe the same fall (4 with "Fall_4", 3 with "Fall_3").
  const bool placed = _choiceSet.IsValueSelectedForDropPoint(0);
  if (_mossel) {
    _mossel->SetTrigger("Jump");
    _mossel->SetInteger(kTurtleFailIndex, placed ? 4 : 3);
  }
  Routine fallen = WaitUntilAnimatorState(_mossel, placed ? "Fall_4" : "Fall_3", MosselStateWaitLimit, "mascot");
  co_await std::move(fallen);
  // Leaves the fallen mascot in view for FailWait, 2 s, before the lesson takes over.
  co_await Platform::WaitSeconds{FailWait};
  if (onComplete) onComplete();
}

void MathChooseLastTurtleActivity::MosselOnTurtleAnimationCallback() {
  PlayClip(_stepSound);
  // The hops count the river; the last one lands on the placed turtle, which says its own
  // number, right or wrong.
  std::int32_t number = _soundIndex + _correctAnswer - RiverCount();
  // With the answer 5 and three river turtles, hops 0 to 2 say 2, 3 and 4. On hop 3 the placed
  // value replaces the computed 5, so a placed 7 is heard as "seven"; a negative value means an
  // empty place and leaves the 5.
  if (_soundIndex >= RiverCount()) {
    const std::int32_t placed = _choiceSet.DropPoint1Value();
    if (placed >= 0) number = placed;
  }
  PlayNumberSound(number, false);
  _soundIndex += 1;
}

void MathChooseLastTurtleActivity::MosselOnTurtleFallAnimationCallback() {
  PlayClip(_fallSound);
  PlayMosselSadSound();
}

void MathChooseLastTurtleActivity::MosselHappyCallback() {
  PlaySuccessPhrase();
  PlayMosselFunSound();
}

// ---- mistakes
// ------------------------------------------------------------------------------------

Routine MathChooseLastTurtleActivity::OnFirstFail() {
  Routine look = PlayLocalizedSoundRoutine(_letsLookAtNumbersOnTurtlesAudioName);
  co_await std::move(look);
  MosselTrigger("idle");
  const float highlight = GetPropertyFloat(kTurtleHighlightParameter, kTurtleFirstHintHighlight);
  for (std::int32_t i = 0; i < RiverCount(); ++i) {
    // The sound is started and not awaited, so the highlight time sets the pace: three turtles at
    // the default 2 s take 6 s. A shorter property value also shortens the time for each spoken
    // number.
    PlayNumberSound(GetNumberForTurtleInRiver(i), false);
    PingAndGlow(_turtlesInRiver[TurtleIndex(i)], highlight);
    co_await Platform::WaitSeconds{highlight};
  }
  Routine next = PlayLocalizedSoundRoutine(_whatNumberWillBeNextAudioName);
  co_await std::move(next);
}

Routine MathChooseLastTurtleActivity::OnSecondFail() {
  MosselTrigger("idle");
  Routine look = PlayLocalizedSoundRoutine(_letsLookAtNumbersOnTurtlesAudioName);
  co_await std::move(look);

  // One local Ref serves the whole hint. Without a strip the phrases, the glows and the wait still
  // run; just the strip calls are skipped.
  const Ref<Mathpath> strip = _mathpath;
  if (strip) {
    strip->Show();
  } else {
    Quarn::LogUtil::LogError(*this, "No number strip; the hint counts without it.");
  }
  Routine inOrder = PlayLocalizedSoundRoutine(_allNumbersGoInOrderAudioName);
  co_await std::move(inOrder);

  const float highlight = GetPropertyFloat(kTurtleHighlightParameter, kTurtleSecondHintHighlight);
  // Strip cells count from 0 while numbers count from 1, hence the extra -1. For the answer 5 and
  // three turtles this is 5 - 3 - 1 = 1, the cell of the number 2 on the first river turtle.
  if (strip) strip->HighlightFromStart(_correctAnswer - RiverCount() - 1);
  for (std::int32_t i = 0; i < RiverCount(); ++i) {
    const std::int32_t number = GetNumberForTurtleInRiver(i);
    PingAndGlow(_turtlesInRiver[TurtleIndex(i)], highlight);
    if (strip) strip->PingSelectAndHighlight(number - 1);
    // Unlike the first hint, this one awaits each number, so the next turtle lights up only after
    // the word has ended and 0.6 s have passed.
    Routine say = PlayNumberSoundRoutine(number, 0.0f);
    co_await std::move(say);
    co_await Platform::WaitSeconds{0.6f};
  }
  Routine nextIs = PlayLocalizedSoundRoutine(_nextNumberInThisOrderIsAudioName);
  co_await std::move(nextIs);
  if (strip) strip->PingSelectAndHighlight(_correctAnswer - 1);
  Routine answer = PlayNumberSoundRoutine(_correctAnswer, 0.0f);
  co_await std::move(answer);

  const Ref<Platform::GameObject> right = TurtleObject(TurtleWith(_correctAnswer));
  // Kept for the cleanup after the wait, so that the outline is switched off only if this hint
  // switched it on.
  const bool glows = static_cast<bool>(TurtleOutline(right));
  if (glows) {
    TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(right, highlight, 0.4f);
  } else {
    Quarn::LogUtil::LogError(*this, "The right turtle has no \"Outline\" sprite to glow.");
  }
  co_await Platform::WaitSeconds{1.0f};

  PlayLocalizedSound(_nowTryToPlaceCorrectTurtleAudioName);
  if (TurtleWith(_correctAnswer)) {
    const Ref<MathChooseLastTurtleActivity> self(this);
    // The predicate tells whether to keep waiting: it is true while the answer is not Completed.
    // An empty activity Ref makes it false and so ends the wait.
    Routine place = WaitingForPlayerActionRoutine(
        [self] { return self && self->CheckResult() != ResultType::Completed; }, 0.0f);
    co_await std::move(place);
  } else {
    // No turtle carries the answer: waiting for it would hold the locked hint for good.
    Quarn::LogUtil::LogError(
        *this, Base::Format("No loose turtle carries {0}; the hint goes on.", _correctAnswer));
  }

  if (glows && right) TweenUtil::DeactivateOutline(right);
  // DuringRewindRoutine is handed over as the work to do in the rewind; it puts away the strip and
  // restores the turtles.
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseLastTurtleActivity::DuringRewindRoutine() {
  if (_mathpath) {
    // Index -1 names no cell, so the selection is cleared before the strip is hidden and is not
    // there at its next Show.
    _mathpath->Select(-1, true);
    _mathpath->Hide();
  }
  ClassroomActivityBase::ResetState();
  ShowShadow(true);
  co_await Platform::WaitSeconds{2.0f};
}

// ---- the tutorial
// --------------------------------------------------------------------------------

Routine MathChooseLastTurtleActivity::TutorialCoroutine() {
  const Ref<MathChooseLastTurtleActivity> self(this);
  // The lambda is no coroutine itself: it just returns the member's routine, so its capture does
  // not have to outlive the call.
  Routine tutorial = StandardInactivityTutorialCoroutine(
      [self]() -> Routine {
        if (!self) return {};
        return self->TutorialExplanation();
      },
      5.0f);
  co_await std::move(tutorial);
}

Routine MathChooseLastTurtleActivity::TutorialExplanation() {
  for (const Ref<Draggable>& turtle : _turtles) PingAndGlow(TurtleObject(turtle), 3.0f);
  // The turtles light up first and the empty place follows 2.3 s later, which shows what to drag
  // and then where to.
  co_await Platform::WaitSeconds{2.3f};
  if (_shadowGlow) {
    // Ends an earlier glow before the handle is overwritten; after that nothing could stop the old
    // tween.
    TweenUtil::TryKill(_shadowGlowTween);
    _shadowGlowTween = TweenUtil::GlowOutlineAndStay(_shadowGlow, 2.0f, {}, 0.4f);
  }
  co_await Platform::WaitSeconds{3.0f};
  SetShadowGlowAlpha(0.0f);
}

bool MathChooseLastTurtleActivity::StopTutorialCoroutine() {
  // The base call reports whether a tutorial was running. If none was, the outlines are left
  // alone, since a hint may be using them.
  const bool wasRunning = MathChooseVariantActivity::StopTutorialCoroutine();
  if (wasRunning) {
    for (const Ref<Draggable>& turtle : _turtles) {
      if (TurtleOutline(TurtleObject(turtle))) TweenUtil::DeactivateOutline(TurtleObject(turtle));
    }
    // A glow left running would bring the glow back at its end.
    TweenUtil::KillAndClear(_shadowGlowTween);
    SetShadowGlowAlpha(0.0f);
  }
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
