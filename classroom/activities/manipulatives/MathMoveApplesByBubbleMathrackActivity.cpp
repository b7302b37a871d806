/*
 * Runs a round of counting apples on a rope: OnShow takes the target number, the reset refills the
 * row and hides the sign, and the row's left count decides the result. UpdateResult records that
 * result and starts the reaction; the base's own UpdateResult follows only after AfterAnswer has
 * played the flight or started the fall. The second hint ends with the same flight as a right
 * answer. Flips, flights and falls are collected in _tweens so that the next reset can kill them.
 * The row's Items and RigidBodies are read as parallel lists: one index means the same apple in
 * both.
 */
#include "classroom/activities/manipulatives/MathMoveApplesByBubbleMathrackActivity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/physics/2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kBubbleApplesHiddenText = "?";
constexpr const char* kBubbleApplesPhrase = "Classroom_Math_Block1_Move_Apples_ByBubble_Mathrack_2";
// Pulling the counted apples together gives up after this long (an apple that cannot move, a
// row without bodies) so the lesson still ends.
constexpr float kBubbleApplesPullLimit = 10.0f;

}  // namespace

MathMoveApplesByBubbleMathrackActivity::MathMoveApplesByBubbleMathrackActivity()
    : _letsCountApplesTogetherAudioName(kBubbleApplesPhrase),
      _nowLetsMoveThatAppleToTheLeftAudioName(kBubbleApplesPhrase),
      _excellentThisIsRightNumberOfApplesAudioName(kBubbleApplesPhrase) {}

void MathMoveApplesByBubbleMathrackActivity::Awake() {
  ClassroomActivityBase::Awake();
  // The flip squeezes this x scale to 0, so the designed width has to be read here, before a flip
  // can run. Both the flip and the reset go back to it.
  if (_roundNumber) _scaleXInitial = _roundNumber->LocalScale().x;
  if (!_abacusRow) {
    Quarn::LogUtil::LogError(*this, "The abacus row is missing.");
    return;
  }
  const Ref<MathMoveApplesByBubbleMathrackActivity> self(this);
  _leftCountChanged = _abacusRow->LeftCountChanged.Subscribe(
      [self](AbacusRow&, const Quarn::ChangedEventArgument<std::int32_t>& change) {
        // A count of 0 is ignored, since no apple is on the left yet or the last one went back.
        // While a mistake is being worked on the hint leads the child, so no help hand is
        // scheduled.
        if (!self || change.NewValue <= 0 || self->IsWorkingOnMistakes) return;
        self->StartWaitingNextHelpHand(10.0f, 1.5f);
      });
}

void MathMoveApplesByBubbleMathrackActivity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  // Without the property the target is 0, and then leaving all apples on the right is the right
  // answer.
  _correctAnswer = GetPropertyInt("number", 0);
  // Missing basket points are logged at most once per show, however many flights the rounds in it
  // need.
  _basketPointsLogged = false;
}

void MathMoveApplesByBubbleMathrackActivity::OnCloseAndDestroy() {
  // The subscription goes before the row is stopped, so a count change caused by stopping cannot
  // reach a lesson that is closing.
  _leftCountChanged.Dispose();
  if (_abacusRow) _abacusRow->Stop();
  ClassroomActivityBase::OnCloseAndDestroy();
}

// ---- the scene ---------------------------------------------------------------------------------

void MathMoveApplesByBubbleMathrackActivity::PlayClip(const Ref<Platform::AudioClip>& clip) const {
  if (clip) Quarn::Sound::SoundUtil::PlayInstance(clip);
}

void MathMoveApplesByBubbleMathrackActivity::SetMonkeyTrigger(const char* trigger) {
  if (!_animator) {
    Quarn::LogUtil::LogError(*this, Base::Format("No monkey for the trigger \"{0}\".", trigger));
    return;
  }
  _animator->SetTrigger(trigger);
}

void MathMoveApplesByBubbleMathrackActivity::ResetStateInternal() {
  ClassroomActivityBase::ResetStateInternal();
  // Killed before the row gets its items again; otherwise a flight or fall left from the last
  // round could go on moving apples, and an unfinished flip could reveal the sign after it was
  // hidden.
  for (const Platform::Tween& tween : _tweens) TweenUtil::TryKill(tween, false);
  _tweens.clear();
  if (_abacusRow) _abacusRow->SetItems(_appleTemplates, 0, ApplesCount);
  if (_roundNumber) {
    // A flip killed halfway leaves the sign at some width between 0 and full, so the x scale is
    // put back by hand. The y and z scales are kept as they are.
    Vector3 scale = _roundNumber->LocalScale();
    scale.x = _scaleXInitial;
    _roundNumber->SetLocalScale(scale);
  }
  if (_roundNumberText) {
    _roundNumberText->SetColor(_roundNumberDefaultColor);
    _roundNumberText->SetText(kBubbleApplesHiddenText);
  }
}

void MathMoveApplesByBubbleMathrackActivity::ShowBubble() {
  if (!ViewController() || !Camera()) return;
  const Vector3 at = _bubblePoint ? _bubblePoint->Position() : Transform()->Position();
  ShowBubbleInWorldPosition(at, -1.0f, std::to_string(_correctAnswer), std::nullopt, std::nullopt,
                            1.0f, {});
}

void MathMoveApplesByBubbleMathrackActivity::HideBubble() {
  if (ViewController()) ViewController()->HideBubble();
}

void MathMoveApplesByBubbleMathrackActivity::OnTaskExplanationCompleted() { ShowBubble(); }

// Flips the sign by narrowing it to nothing, swapping text and colour while it cannot be seen, and
// widening it again. With SignFlipDuration at 0.6 s each half takes 0.3 s.
void MathMoveApplesByBubbleMathrackActivity::ShowRoundNumber() {
  // The count is read now and not in the callback 0.3 s later, so the sign shows the number that
  // was judged even if an apple moves in between.
  const std::int32_t count = _abacusRow ? _abacusRow->GetLeftCount() : 0;
  const Ref<Platform::RichTextLabel> text = _roundNumberText;
  const Platform::Color active = _roundNumberActiveColor;
  const auto reveal = [text, active, count] {
    if (!text) return;
    text->SetColor(active);
    text->SetText(std::to_string(count));
  };
  // Without a transform to flip, the text changes at once.
  if (!_roundNumber) {
    reveal();
    return;
  }
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::ScaleX(_roundNumber, 0.0f, SignFlipDuration / 2.0f));
  sequence.AppendCallback(reveal);
  sequence.Append(Platform::Tweens::ScaleX(_roundNumber, _scaleXInitial, SignFlipDuration / 2.0f));
  _tweens.push_back(sequence);
}

void MathMoveApplesByBubbleMathrackActivity::SwitchOffColliders() {
  if (!_abacusRow) return;
  for (const Ref<Platform::Collider2D>& apple : _abacusRow->Items()) {
    if (apple) apple->SetEnabled(false);
  }
}

Ref<Platform::Transform> MathMoveApplesByBubbleMathrackActivity::BasketPosition(
    std::int32_t index) const {
  if (_appleBasketPositions.empty()) return {};
  const std::size_t last = _appleBasketPositions.size() - 1;
  // An index past the end is clamped to the last point: with 3 points, apple 5 gets point 2. With
  // no points the result is empty, and the flight then leaves that apple where it is.
  return _appleBasketPositions[std::min(static_cast<std::size_t>(index), last)];
}

// ---- the answer --------------------------------------------------------------------------------

ClassroomActivityBase::ResultType MathMoveApplesByBubbleMathrackActivity::CheckResult() {
  // A missing row counts as 0 apples, so the answer is then right only for the number 0.
  const std::int32_t left = _abacusRow ? _abacusRow->GetLeftCount() : 0;
  return left == _correctAnswer ? ResultType::Completed : ResultType::Failed;
}

// The bubble and the tutorial hand go away first, so neither lies over the reaction. The result is
// set at once, but onComplete travels through AfterAnswer and reaches the base only after the
// reaction.
void MathMoveApplesByBubbleMathrackActivity::UpdateResult(Base::Action<> onComplete) {
  HideBubble();
  StopTutorialCoroutine();
  ShowRoundNumber();
  const bool right = CheckResult() == ResultType::Completed;
  if (right) {
    Result().Result = ResultType::Completed;
    SetMonkeyTrigger("Fun");
    PlayClip(_monkeyFunClip);
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    SetMonkeyTrigger("Sad");
    PlayClip(_monkeySadClip);
  }
  StartCoroutine(AfterAnswer(right, std::move(onComplete)));
}

Routine MathMoveApplesByBubbleMathrackActivity::AfterAnswer(bool right, Base::Action<> onComplete) {
  // These 2 s leave room for the 0.6 s flip and the monkey's reaction before the apples start to
  // move.
  co_await Platform::WaitSeconds{ReactionWait};
  if (right) {
    Routine flight = AfterCompletedCoroutine();
    co_await std::move(flight);
  } else {
    ThrowApples();
    PlayClip(_appleFallAwayClip);
    // Only a short head start for the fall, which takes 1 s: the base continues while the apples
    // are still dropping.
    co_await Platform::WaitSeconds{0.2f};
  }
  ClassroomActivityBase::UpdateResult(std::move(onComplete));
}

Routine MathMoveApplesByBubbleMathrackActivity::AfterCompletedCoroutine() {
  if (!_abacusRow) co_return;
  const Ref<AbacusRow> row = _abacusRow;
  // Keeps the loops inside the row: a number of 12 with ten apples gives 10, a negative one gives
  // 0. With 0 the gathering ends at once and nothing flies, but the clip and the closing wait
  // still happen.
  const std::int32_t counted =
      std::clamp<std::int32_t>(_correctAnswer, 0, static_cast<std::int32_t>(row->Items().size()));
  // Places count from 0, so place "counted" is the one just after the last counted apple. For the
  // number 4, apples 0 to 3 must all lie left of place 4.
  const float p = row->GetLeftPosition(counted);
  // Drawn together at the left end: every frame each counted apple is pulled left until all of
  // them lie left of the place after the last one.
  float pulled = 0.0f;
  for (;;) {
    // Checked after each frame's wait, because the row may have been destroyed in the meantime.
    if (!row) co_return;
    bool gathered = true;
    for (std::int32_t i = 0; i < counted; ++i) {
      const auto index = static_cast<std::size_t>(i);
      const Ref<Platform::Collider2D>& apple = row->Items()[index];
      if (!apple) continue;
      const Ref<Platform::Rigidbody2D>& body = row->RigidBodies()[index];
      // Moving left means a negative speed, so the force is added only while the apple is slower
      // than 1 unit per second to the left. An apple at -0.4 is pushed, one at -1.2 just glides
      // on.
      if (body && body->Velocity().x > PullSpeed) body->AddRelativeForce({-PullForce, 0.0f});
      if (apple->Transform()->Position().x >= p) {
        gathered = false;
        break;
      }
    }
    if (gathered) break;
    if (pulled >= kBubbleApplesPullLimit) {
      Quarn::LogUtil::LogError(*this, Base::Format("The counted apples did not reach the left end "
                                                   "in {0} s; they fly from where they are.",
                                                   kBubbleApplesPullLimit));
      break;
    }
    co_await Platform::NextFrame{};
    pulled += Platform::Time::DeltaTime();
  }

  PlayClip(_appleFallBagClip);
  if (counted > 0 && static_cast<std::size_t>(counted) > _appleBasketPositions.size() &&
      !_basketPointsLogged) {
    _basketPointsLogged = true;
    Quarn::LogUtil::LogError(
        *this, Base::Format("{0} basket points for {1} apples; the others fly to the last one.",
                            _appleBasketPositions.size(), counted));
  }
  for (std::int32_t i = 0; i < counted; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Ref<Platform::Collider2D>& apple = row->Items()[index];
    if (!apple) continue;
    // The body is stopped and taken out of the simulation before the tween starts; otherwise
    // physics and the tween would both move the apple.
    if (const Ref<Platform::Rigidbody2D>& body = row->RigidBodies()[index]) {
      body->SetVelocity({0.0f, 0.0f});
      body->SetSimulated(false);
    }
    apple->SetEnabled(false);
    const Ref<Platform::Transform> target = BasketPosition(i);
    if (!target) continue;
    _tweens.push_back(Platform::Tweens::Move(apple->Transform(), target->Position(), FlightDuration)
                          .SetEase(Platform::Ease::InOutCubic));
  }
  // The counted apples are already off; this also covers the ones left over, so they cannot be
  // dragged during the closing wait.
  SwitchOffColliders();
  co_await Platform::WaitSeconds{AfterFlightWait};
}

void MathMoveApplesByBubbleMathrackActivity::ThrowApples() {
  if (!_abacusRow) return;
  SwitchOffColliders();
  // The number the child pushed counts here, not the right answer: with 3 apples on the left and a
  // target of 5, apples 0 to 2 fall.
  const std::int32_t left = _abacusRow->GetLeftCount();
  for (std::int32_t i = 0; i < left; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Ref<Platform::Collider2D>& apple = _abacusRow->Items()[index];
    if (!apple) continue;
    if (const Ref<Platform::Rigidbody2D>& body = _abacusRow->RigidBodies()[index]) {
      body->SetVelocity({0.0f, 0.0f});
    }
    const Ref<Platform::Transform> transform = apple->Transform();
    _tweens.push_back(
        Platform::Tweens::MoveY(transform, transform->Position().y - FallDistance, FallDuration)
            .SetEase(Platform::Ease::InCubic));
  }
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathMoveApplesByBubbleMathrackActivity::OnFirstFail() { co_await Platform::NextFrame{}; }

Routine MathMoveApplesByBubbleMathrackActivity::OnSecondFail() {
  ShowBubble();
  Routine intro = PlayLocalizedSoundRoutine(_letsCountApplesTogetherAudioName);
  co_await std::move(intro);
  if (!_abacusRow) co_return;
  const Ref<AbacusRow> row = _abacusRow;
  const auto size = static_cast<std::int32_t>(row->Items().size());
  const std::int32_t counted = std::clamp<std::int32_t>(_correctAnswer, 0, size);

  // The apples past the answer can neither be grabbed nor pushed.
  for (std::int32_t j = counted; j < size; ++j) {
    const auto index = static_cast<std::size_t>(j);
    const Ref<Platform::Collider2D>& apple = row->Items()[index];
    if (!apple) continue;
    // Dragging is ended in the row and the trigger is removed as well. The kinematic body then
    // keeps a counted apple that bumps into this one from shoving it along. For the number 6,
    // apples 6 to 9 stay put.
    row->SetDragActive(j, false);
    if (const auto trigger = apple->GetComponent<Velmoor::Lib::Util::DraggableEventTrigger>()) {
      Platform::Object::Destroy(trigger);
    }
    if (const Ref<Platform::Rigidbody2D>& body = row->RigidBodies()[index]) {
      body->SetVelocity({0.0f, 0.0f});
      body->SetIsKinematic(true);
    }
  }

  // Step i names the number i + 1 and waits until at least that many apples are on the left. If
  // three are already there, the first three steps only count them aloud, and the child is first
  // asked to push at the fourth.
  for (std::int32_t i = 0; i < counted; ++i) {
    if (!row) co_return;
    StopPlayingAllPhrases();
    if (const Ref<Platform::Collider2D>& apple = row->Items()[static_cast<std::size_t>(i)]) {
      TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(apple->GameObject(), 2.0f, 0.4f);
    }
    Routine number = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(number);
    if (!row) co_return;
    if (row->GetLeftCount() < i + 1) {
      PlayLocalizedSound(_nowLetsMoveThatAppleToTheLeftAudioName);
    }
    // The condition holds while the push is still owed. It also turns false when the row is gone,
    // so the wait cannot hang on a destroyed row; the checks after it then end the hint.
    Routine pushed = WaitingForPlayerActionRoutine(
        [row, i] { return row && row->GetLeftCount() < i + 1; }, 0.0f);
    co_await std::move(pushed);
    co_await Platform::WaitSeconds{0.4f};
  }

  ShowRoundNumber();
  PlayLocalizedSound(_excellentThisIsRightNumberOfApplesAudioName, {}, false, true);
  if (ViewController()) ViewController()->BlinkBubble(6.0f, 5.0f);
  co_await Platform::WaitSeconds{0.7f};

  if (!row) co_return;
  for (std::int32_t i = 0; i < counted; ++i) {
    if (const Ref<Platform::Collider2D>& apple = row->Items()[static_cast<std::size_t>(i)]) {
      // The glow set while counting stays on by itself, so it has to be removed before the apples
      // fly.
      TweenUtil::DeactivateOutline(apple->GameObject());
    }
  }
  Routine flight = AfterCompletedCoroutine();
  co_await std::move(flight);
  HideBubble();
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathMoveApplesByBubbleMathrackActivity::DuringRewindRoutine() {
  co_await Platform::WaitSeconds{0.3f};
  SwitchOffColliders();
  const Ref<AbacusRow> row = _abacusRow;
  const std::int32_t size = row ? static_cast<std::int32_t>(row->Items().size()) : 0;
  // Apples below the answer are already in the basket from the flight, so only the rest drop, one
  // every 0.4 s. For the number 7, apples 7, 8 and 9 take 1.2 s; each 1 s fall overlaps the next.
  for (std::int32_t j = std::max(_correctAnswer, 0); j < size; ++j) {
    if (!row) break;
    if (const Ref<Platform::Collider2D>& apple = row->Items()[static_cast<std::size_t>(j)]) {
      const Ref<Platform::Transform> transform = apple->Transform();
      _tweens.push_back(
          Platform::Tweens::MoveY(transform, transform->Position().y - FallDistance, FallDuration)
              .SetEase(Platform::Ease::InCubic));
    }
    co_await Platform::WaitSeconds{RewindFallStep};
  }
  Routine reset = ClassroomActivityBase::DuringRewindRoutine();
  co_await std::move(reset);
}

// ---- the tutorial ------------------------------------------------------------------------------

Routine MathMoveApplesByBubbleMathrackActivity::TutorialExplanation() {
  co_await Platform::WaitSeconds{0.2f};
  if (!_abacusRow) co_return;
  const std::int32_t left = _abacusRow->GetLeftCount();
  // With all apples on the left there is none to point at, so the hand stays away.
  if (left >= static_cast<std::int32_t>(_abacusRow->Items().size())) co_return;
  // The left apples have the lowest indices, so the left count is also the index of the first
  // apple on the right: with 2 pushed, it is apple 2.
  const Ref<Platform::Collider2D>& apple = _abacusRow->Items()[static_cast<std::size_t>(left)];
  if (!apple) co_return;
  const Vector3 start = apple->Transform()->Position();
  const Vector3 end{start.x - TutorialHandDistance, start.y, start.z};
  Routine hand = WaitMovingHandRoutineOnce(start, end, 1.0f, TutorialHandScale);
  co_await std::move(hand);
}

Routine MathMoveApplesByBubbleMathrackActivity::TutorialCoroutine() {
  _tutorialRunning = true;
  const Ref<MathMoveApplesByBubbleMathrackActivity> self(this);
  Routine tutorial = StandardInactivityTutorialCoroutine(
      [self]() -> Routine { return self ? self->TutorialExplanation() : Routine{}; },
      TutorialDelay);
  co_await std::move(tutorial);
  _tutorialRunning = false;
}

bool MathMoveApplesByBubbleMathrackActivity::StopTutorialCoroutine() {
  const bool wasRunning = ClassroomActivityBase::StopTutorialCoroutine();
  // The flag catches the case where the base reports nothing running although the tutorial has not
  // reached its end, so the hand is still taken away. The caller gets the base's answer only.
  if (wasRunning || _tutorialRunning) StopMovingHand();
  // A coroutine stopped midway never reaches the line that clears the flag, so it is cleared here.
  _tutorialRunning = false;
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
