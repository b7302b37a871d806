/*
 * Runs a counting lesson on two abacus ropes, where the answer is the sum of the apples on the
 * left of both ropes, compared with the lesson's number. Activate subscribes to drags on both
 * ropes and raises _isDrag, which the tutorial polls. UpdateResult judges the answer, has the
 * signs and monkeys show it and hands the completion callback to a coroutine. The second hint
 * locks and unlocks single apples, polls a rope each frame until the wanted count is there, and
 * ends in the rewind. Sign flips and apple moves are kept in _tweens, so that a reset can stop
 * them before it restores the scene.
 */
#include "classroom/activities/manipulatives/MathHideAndSickMathrack5Activity.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/manipulatives/AbacusRow.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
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

constexpr const char* kHideAndSeekHiddenText = "?";

// Apples moved by the script must not keep a speed of their own.
void HideAndSeekHold(AbacusRow& row, std::size_t index) {
  // A rope may have fewer bodies than apples, or an absent entry; such an index is skipped.
  if (index < row.RigidBodies().size()) {
    if (const Ref<Platform::Rigidbody2D>& body = row.RigidBodies()[index]) {
      body->SetVelocity({0.0f, 0.0f});
    }
  }
}

}  // namespace

bool MathHideAndSickMathrack5Activity::HasRows() const {
  return _abacusRowUpper && _abacusRowLower;
}

void MathHideAndSickMathrack5Activity::Awake() {
  ClassroomActivityBase::Awake();
  // This must be read while the sign has its full width, before a flip shrinks it. The upper
  // sign's value serves both signs, in the flips and in the reset.
  if (_roundNumberUpper) _scaleXInitial = _roundNumberUpper->LocalScale().x;
  // A missing rope is logged but does not stop the lesson: CheckResult counts it as 0, the
  // tutorial passes over it and the second hint ends after its opening phrases.
  if (!HasRows()) {
    Quarn::LogUtil::LogError(*this, "The upper or the lower abacus row is missing.");
  }
}

void MathHideAndSickMathrack5Activity::OnShow(
    const std::shared_ptr<ClassroomLevelViewController>& viewController,
    const Ref<ClassroomActivityDescriptor>& config, const ClassroomActivityData& data) {
  ClassroomActivityBase::OnShow(viewController, config, data);
  // Without the property the number is 0, and then two ropes with nothing on the left are the
  // right answer.
  _correctAnswer = GetPropertyInt("number", 0);
}

void MathHideAndSickMathrack5Activity::Activate() {
  ClassroomActivityBase::Activate();
  // Old subscriptions go first, so that a repeated Activate does not leave two handlers on the
  // same event.
  for (Base::Subscription& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  // The handler holds a bare pointer to this activity, so the subscriptions must be disposed
  // before the activity goes; Deactivate and OnCloseAndDestroy both do that. Taking an apple and
  // letting it go both raise the flag, whether or not the apple changed sides.
  const auto setDrag = [this](AbacusRow&, const Ref<Platform::Collider2D>&,
                              const AbacusRow::PointerData&) { _isDrag = true; };
  for (const Ref<AbacusRow>& row : {_abacusRowUpper, _abacusRowLower}) {
    if (!row) continue;
    _dragSubscriptions.push_back(row->ItemOnBeginDrag.Subscribe(setDrag));
    _dragSubscriptions.push_back(row->ItemOnEndDrag.Subscribe(setDrag));
  }
}

void MathHideAndSickMathrack5Activity::Deactivate() {
  for (Base::Subscription& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  ClassroomActivityBase::Deactivate();
}

void MathHideAndSickMathrack5Activity::OnCloseAndDestroy() {
  ClassroomActivityBase::OnCloseAndDestroy();
  for (Base::Subscription& subscription : _dragSubscriptions) subscription.Dispose();
  _dragSubscriptions.clear();
  if (_abacusRowUpper) _abacusRowUpper->Stop();
  if (_abacusRowLower) _abacusRowLower->Stop();
}

// ---- the scene ---------------------------------------------------------------------------------

void MathHideAndSickMathrack5Activity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// The tweens are killed before anything is restored. A flip still running would otherwise write
// its count over the "?" and go on changing the sign's width, and a rewind move would pull at
// apples that have just been set up again.
void MathHideAndSickMathrack5Activity::ResetStateInternal() {
  ClassroomActivityBase::ResetStateInternal();
  for (const Platform::Tween& tween : _tweens) TweenUtil::TryKill(tween, false);
  _tweens.clear();
  if (_abacusRowUpper) _abacusRowUpper->SetItems(_apples, 0, ApplesPerRope);
  if (_abacusRowLower) _abacusRowLower->SetItems(_apples, 0, ApplesPerRope);
  const auto hide = [this](const Ref<Platform::Transform>& sign,
                           const Ref<Platform::RichTextLabel>& text) {
    if (sign) {
      // A flip killed half-way leaves the sign somewhere between zero and full width, so x is put
      // back; y and z are kept.
      Vector3 scale = sign->LocalScale();
      scale.x = _scaleXInitial;
      sign->SetLocalScale(scale);
    }
    if (!text) return;
    text->SetColor(_roundNumberDefaultColor);
    text->SetText(kHideAndSeekHiddenText);
  };
  hide(_roundNumberUpper, _roundNumberTextUpper);
  hide(_roundNumberLower, _roundNumberTextLower);
  // PlayMonkeyInteraction ignores a monkey outside its "Idle" state, so the monkeys are sent back
  // there after their "Action".
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (monkey) monkey->SetTrigger("Idle");
  }
}

// Flips a sign to its count: the width shrinks to 0 in 0.3 s, the text changes while the sign is
// edge-on and cannot be seen, and the width grows back in another 0.3 s. The count is fixed at the
// call, so apples moved during the flip do not change what appears.
void MathHideAndSickMathrack5Activity::ShowRoundNumber(std::int32_t count,
                                                       const Ref<Platform::Transform>& sign,
                                                       const Ref<Platform::RichTextLabel>& text) {
  PlaySound(_numberFlipClip);
  const Platform::Color active = _roundNumberActiveColor;
  // The captures are copies because the sequence calls this after ShowRoundNumber has returned.
  const auto reveal = [text, active, count] {
    if (!text) return;
    text->SetColor(active);
    text->SetText(std::to_string(count));
  };
  // Without a sign there is nothing to turn, so the text changes at once.
  if (!sign) {
    reveal();
    return;
  }
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(Platform::Tweens::ScaleX(sign, 0.0f, FlipHalfDuration));
  sequence.AppendCallback(reveal);
  sequence.Append(Platform::Tweens::ScaleX(sign, _scaleXInitial, FlipHalfDuration));
  _tweens.push_back(sequence);
}

void MathHideAndSickMathrack5Activity::ShowNumberUpper() {
  ShowRoundNumber(_abacusRowUpper ? _abacusRowUpper->GetLeftCount() : 0, _roundNumberUpper,
                  _roundNumberTextUpper);
}

void MathHideAndSickMathrack5Activity::ShowNumberLower() {
  ShowRoundNumber(_abacusRowLower ? _abacusRowLower->GetLeftCount() : 0, _roundNumberLower,
                  _roundNumberTextLower);
}

// A tap counts only in the "Idle" state, so repeated taps do not restart the animation or pile up
// sounds. An index outside the list does nothing, which lets the view template bind more taps than
// there are monkeys.
void MathHideAndSickMathrack5Activity::PlayMonkeyInteraction(std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _monkeys.size()) return;
  const Ref<Platform::Animator>& monkey = _monkeys[static_cast<std::size_t>(index)];
  if (!monkey || !monkey->GetCurrentAnimatorStateInfo(0).IsName("Idle")) return;
  monkey->SetTrigger("Tap");
  if (_monkeySounds) PlaySound(_monkeySounds->InteractionSound());
}

void MathHideAndSickMathrack5Activity::SetMonkeysResult(bool right) {
  for (const Ref<Platform::Animator>& monkey : _monkeys) {
    if (!monkey) continue;
    // The boolean is set before the trigger, so that the animator already has the right value when
    // "Action" makes it choose a branch.
    monkey->SetBool("Right", right);
    monkey->SetTrigger("Action");
  }
}

// ---- the answer --------------------------------------------------------------------------------

ClassroomActivityBase::ResultType MathHideAndSickMathrack5Activity::CheckResult() {
  // Only the sum matters, not how it is split: for the number 5, 5 + 0, 4 + 1 and 2 + 3 are all
  // right.
  const std::int32_t upper = _abacusRowUpper ? _abacusRowUpper->GetLeftCount() : 0;
  const std::int32_t lower = _abacusRowLower ? _abacusRowLower->GetLeftCount() : 0;
  return upper + lower == _correctAnswer ? ResultType::Completed : ResultType::Failed;
}

void MathHideAndSickMathrack5Activity::UpdateResult(Base::Action<> onComplete) {
  // The base gets an empty callback because the real one is moved into the coroutine started
  // below, which has to play its part first.
  ClassroomActivityBase::UpdateResult({});
  // Running tutorial and hint coroutines end here. This has to come before StartCoroutine, or it
  // would stop the result's own coroutine as well.
  StopAllCoroutines();
  if (CheckResult() == ResultType::Completed) {
    Result().Result = ResultType::Completed;
    ShowNumberUpper();
    ShowNumberLower();
    SetMonkeysResult(true);
    if (_monkeySounds) PlaySound(_monkeySounds->HappySound());
    StartCoroutine(AfterCompletedCoroutine(_mossel, std::move(onComplete)));
  } else {
    OnFailResultBegan();
    Result().Result = ResultType::Failed;
    SetMonkeysResult(false);
    if (_monkeySounds) PlaySound(_monkeySounds->SadSound());
    StartCoroutine(AfterFailedCoroutineWithReset(_mossel, std::move(onComplete)));
  }
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathHideAndSickMathrack5Activity::OnFirstFail() {
  Routine phrase = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase1);
  co_await std::move(phrase);
}

// A phrase that is missing from the list or empty ends the routine at once, so the hint goes on
// without a pause for it.
Routine MathHideAndSickMathrack5Activity::PlayPhrase(std::size_t index) {
  if (index >= _secondFailExplanationPhrases.size() || _secondFailExplanationPhrases[index].empty()) {
    co_return;
  }
  Routine phrase = PlayLocalizedSoundRoutine(_secondFailExplanationPhrases[index]);
  co_await std::move(phrase);
}

void MathHideAndSickMathrack5Activity::Highlight(const Ref<Platform::Collider2D>& apple) {
  if (!apple) return;
  TweenUtil::PingAndGlowOutlineAndStay(apple->GameObject(), 0.1f, 2.0f);
  PlaySound(_appleOutlineClip);
}

// Compares the rope's left count with the count seen last time and handles each apple that crossed
// in between, in order, so several apples pushed within one frame are still counted one by one.
// With count 2 and a new count of 4, apples 2 and 3 are handled and "3" and "4" are spoken; back
// from 4 to 2, apples 3 and 2 are handled and "3" and "2" are spoken. movingLeft tells which
// direction the current step asks for.
void MathHideAndSickMathrack5Activity::UpdateItemGlow(AbacusRow& row, std::int32_t& count,
                                                      const Ref<Platform::RichTextLabel>& text,
                                                      bool movingLeft) {
  const std::int32_t n = row.GetLeftCount();
  if (n == count) return;
  const auto& items = row.Items();
  const auto speak = [this, &text](std::int32_t number) {
    if (text) text->SetText(std::to_string(number));
    // Entry n of the list is the phrase for n; a number beyond the list, or no list at all, falls
    // back to the common number sounds.
    if (_numberSounds && number >= 0 &&
        static_cast<std::size_t>(number) < _numberSounds->Sounds().size()) {
      PlayLocalizedSound(_numberSounds->Sounds()[static_cast<std::size_t>(number)], {}, false, true);
    } else {
      PlayNumberSound(number, true);
    }
  };
  if (n > count) {
    for (std::int32_t j = count; j < n; ++j) {
      const auto index = static_cast<std::size_t>(j);
      const Ref<Platform::Collider2D> apple = index < items.size() ? items[index] : nullptr;
      if (apple) {
        // An apple that went the wanted way loses its light and can no longer be dragged, so the
        // child cannot undo the step. One that went the other way is lit again, as it still has to
        // be moved.
        if (movingLeft) {
          TweenUtil::DeactivateOutline(apple->GameObject());
          row.SetDragActive(j, false);
        } else {
          PlaySound(_appleOutlineClip);
          TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(apple->GameObject(), 2.0f, 0.4f);
        }
      }
      speak(j + 1);
    }
  } else {
    for (std::int32_t j = count - 1; j >= n; --j) {
      const auto index = static_cast<std::size_t>(j);
      const Ref<Platform::Collider2D> apple = index < items.size() ? items[index] : nullptr;
      if (apple) {
        // Here the directions are reversed: when the step asks for apples on the left, one that
        // slid back is lit again; when it asks for one to go right, the apple is done.
        if (movingLeft) {
          PlaySound(_appleOutlineClip);
          TweenUtil::GlowOutlineAndStay<Platform::SpriteRenderer>(apple->GameObject(), 2.0f, 0.4f);
        } else {
          TweenUtil::DeactivateOutline(apple->GameObject());
          row.SetDragActive(j, false);
          // The apple's own speed is cleared before the tween carries it to its resting place on
          // the right, so that physics and tween do not pull against each other.
          HideAndSeekHold(row, index);
          _tweens.push_back(Platform::Tweens::MoveX(apple->Transform(), row.GetRightPosition(j),
                                                    RewindMoveDuration)
                                .SetEase(Platform::Ease::InCubic));
        }
      }
      speak(j);
    }
  }
  // The caller's count is brought up to date last, so the next frame handles only new crossings.
  count = n;
}

// Lets the child act until the rope's left count equals target, then locks the screen again. count
// refers to a local of the awaiting coroutine, which stays alive while that one is suspended here.
// If the target is already reached, the loop ends without waiting a frame; without a row it does
// not run.
Routine MathHideAndSickMathrack5Activity::WaitForCount(Ref<AbacusRow> row, std::int32_t& count,
                                                       Ref<Platform::RichTextLabel> text,
                                                       bool movingLeft, std::int32_t target) {
  if (ViewController()) ViewController()->SetScreenLocked(false);
  while (row) {
    UpdateItemGlow(*row, count, text, movingLeft);
    if (count == target) break;
    co_await Platform::NextFrame{};
  }
  if (ViewController()) ViewController()->SetScreenLocked(true);
}

// For the number 5 the child makes 5 on the upper rope, takes one back to leave 4, then pushes one
// on the lower rope, so 4 + 1 still makes 5. The screen is unlocked only inside WaitForCount.
Routine MathHideAndSickMathrack5Activity::OnSecondFail() {
  Routine intro = PlayPhrase(0);
  co_await std::move(intro);
  // The number is spoken for each monkey even if its tap animation is skipped because it is not
  // idle.
  for (std::size_t i = 0; i < _monkeys.size(); ++i) {
    PlayMonkeyInteraction(static_cast<std::int32_t>(i));
    Routine count = PlayNumberSoundRoutine(_numberSounds, static_cast<std::int32_t>(i) + 1);
    co_await std::move(count);
  }
  Routine first = PlayPhrase(1);
  co_await std::move(first);
  Routine second = PlayPhrase(2);
  co_await std::move(second);
  co_await Platform::WaitSeconds{1.0f};
  Routine third = PlayPhrase(3);
  co_await std::move(third);
  if (!HasRows()) co_return;

  const Ref<AbacusRow> upper = _abacusRowUpper;
  const Ref<AbacusRow> lower = _abacusRowLower;
  // The number all on the upper rope, then one of it moved down: the counts come from the
  // lesson's number (five in the lesson's own data), so another number is never waited for in
  // vain or shown wrong.
  const std::int32_t number = std::clamp(_correctAnswer, 1, ApplesPerRope);
  if (number != _correctAnswer) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The number {0} cannot be shown on a rope of {1}; the hint shows {2}.",
                            _correctAnswer, ApplesPerRope, number));
  }
  // Only the apples needed for the first step stay free: for 5, apples 5 to 9 of the upper rope
  // and the whole lower rope are locked, so the child cannot overshoot the target.
  for (std::int32_t i = number; i < ApplesPerRope; ++i) upper->SetDragActive(i, false);
  for (std::int32_t i = 0; i < ApplesPerRope; ++i) lower->SetDragActive(i, false);
  for (std::size_t i = 0; i < static_cast<std::size_t>(number) && i < upper->Items().size();
       ++i) {
    Highlight(upper->Items()[i]);
    co_await Platform::WaitSeconds{HighlightStep};
  }

  ShowNumberUpper();
  ShowNumberLower();
  // The count starts from what already lies on the left, so only further moves are spoken. The
  // same variable serves the step back below, which goes on from where this one ended.
  std::int32_t upperCount = upper->GetLeftCount();
  Routine all = WaitForCount(upper, upperCount, _roundNumberTextUpper, true, number);
  co_await std::move(all);

  Routine fourth = PlayPhrase(4);
  co_await std::move(fourth);
  Routine fifth = PlayPhrase(5);
  co_await std::move(fifth);
  co_await Platform::WaitSeconds{1.0f};
  Routine sixth = PlayPhrase(6);
  co_await std::move(sixth);

  // The apple to take back is the last one counted, index 4 for the number 5. UpdateItemGlow
  // locked it when it went left, so it has to be freed again; the new target, 4, is also its
  // index.
  const std::int32_t last = number - 1;
  upper->SetDragActive(last, true);
  if (upper->Items().size() > static_cast<std::size_t>(last))
    Highlight(upper->Items()[static_cast<std::size_t>(last)]);
  Routine oneBack = WaitForCount(upper, upperCount, _roundNumberTextUpper, false, last);
  co_await std::move(oneBack);
  Routine seventh = PlayPhrase(7);
  co_await std::move(seventh);

  // The whole lower rope was locked above; one free apple is enough for a target of 1.
  lower->SetDragActive(0, true);
  if (!lower->Items().empty()) Highlight(lower->Items()[0]);
  std::int32_t lowerCount = lower->GetLeftCount();
  Routine one = WaitForCount(lower, lowerCount, _roundNumberTextLower, true, 1);
  co_await std::move(one);
  Routine eighth = PlayPhrase(8);
  co_await std::move(eighth);

  // The closing phrase is passed on only if the list has a tenth entry; otherwise the optional
  // stays empty.
  std::optional<std::string> closing;
  if (_secondFailExplanationPhrases.size() > 9) closing = _secondFailExplanationPhrases[9];
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine(), closing);
  co_await std::move(rewind);
}

Routine MathHideAndSickMathrack5Activity::RewindRow(Ref<AbacusRow> row) {
  if (!row || row->Items().empty() || !row->Items()[0]) co_return;
  // The move sets the whole position, so y and z must be given too; they come from apple 0, which
  // keeps the row level.
  const Vector3 reference = row->Items()[0]->Transform()->Position();
  // The apples go back from the innermost one outwards, so none has to pass another. A new one
  // starts every 0.5 s while each move takes 1 s, so two are usually under way together.
  for (std::int32_t k = row->LeftCount() - 1; k >= 0; --k) {
    if (!row) co_return;
    const auto index = static_cast<std::size_t>(k);
    if (index < row->Items().size() && row->Items()[index]) {
      HideAndSeekHold(*row, index);
      _tweens.push_back(Platform::Tweens::Move(row->Items()[index]->Transform(),
                                               {row->GetRightPosition(k), reference.y, reference.z},
                                               RewindMoveDuration)
                            .SetEase(Platform::Ease::InCubic));
    }
    co_await Platform::WaitSeconds{RewindStep};
  }
}

Routine MathHideAndSickMathrack5Activity::DuringRewindRoutine() {
  Routine upper = RewindRow(_abacusRowUpper);
  co_await std::move(upper);
  Routine lower = RewindRow(_abacusRowLower);
  co_await std::move(lower);
  // The last move began 0.5 s before RewindRow returned and takes 1 s, so this wait outlasts it by
  // 0.5 s and the reset does not cut it off.
  co_await Platform::WaitSeconds{1.0f};
  ResetState();
}

// ---- the tutorial ------------------------------------------------------------------------------

Routine MathHideAndSickMathrack5Activity::TutorialCoroutine() {
  // The hand's path is level with the middle of the signs and symmetric about x = 0: with the
  // middle at x = 1 it runs from -3 to 3. With one sign its own position is used, and with none
  // the path runs from -2 to 2 at height 0.
  Vector3 m{};
  if (_roundNumberUpper && _roundNumberLower) {
    m = (_roundNumberUpper->Position() + _roundNumberLower->Position()) * 0.5f;
  } else if (_roundNumberUpper || _roundNumberLower) {
    m = (_roundNumberUpper ? _roundNumberUpper : _roundNumberLower)->Position();
  }
  const Vector3 end{m.x + 2.0f, m.y, m.z};
  const Vector3 start{-(m.x + 2.0f), m.y, m.z};
  // Drags made before the tutorial must not count as a reaction to it.
  _isDrag = false;
  const auto anyLeft = [this] {
    return (_abacusRowUpper && _abacusRowUpper->LeftCount() > 0) ||
           (_abacusRowLower && _abacusRowLower->LeftCount() > 0);
  };
  for (;;) {
    // Once an apple lies on the left the child has understood the move, so the next hand takes
    // over and the loop ends for good.
    if (anyLeft()) {
      Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isDrag); });
      co_await std::move(next);
      co_return;
    }
    Routine hand = TutorialMovingHandCoroutine(
        [this, anyLeft] { return Quarn::Util::Check(_isDrag) || anyLeft(); }, start, end, 5.0f,
        5.0f, 3.0f, TutorialHandScale);
    co_await std::move(hand);
    // A grab that moved nothing comes back here; never spin within one frame.
    co_await Platform::NextFrame{};
  }
}

}  // namespace Velmoor::App::Classroom
