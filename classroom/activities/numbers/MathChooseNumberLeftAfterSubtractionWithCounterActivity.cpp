/*
 * Plays a subtraction round: flies vanish from a frame one by one, and the number picked on a drum
 * is compared with the flies that remain. Each reset deals the drum tiles and, outside a rewind,
 * starts the meal coroutine; the drum callbacks, connected between Activate and Deactivate, write
 * the choice to _selectedNumber. The mistake hints run as coroutines that talk to the tap handlers
 * through plain flags: FlyTapHandler raises _flyTapped and HighlightFlyCoroutine waits for it.
 * _isRewind spans the rewind so that a reset inside it leaves the meal alone.
 */
#include "classroom/activities/numbers/MathChooseNumberLeftAfterSubtractionWithCounterActivity.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;

namespace chameleon_parts {

constexpr const char* kIdle = "Idle";
constexpr const char* kCatch = "Catch";
// The hand starts this far left of the drum's centre and ends as far right of it, a sweep of 4
// units in all.
constexpr float kTutorialHandReach = 2.0f;
// Must stay below the 3.5 seconds AfterCompletedCoroutine waits, or the gates sequence would start
// while the equation still blinks.
constexpr float kEquationBlinkSeconds = 3.0f;
constexpr float kEquationBlinkMinAlpha = 0.4f;
// A chameleon whose animator never reaches a "Catch" state must not stop the meal for good.
constexpr float kCatchTimeout = 3.0f;

}  // namespace chameleon_parts

// ---- creation and the drum
// -----------------------------------------------------------------------

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::Awake() {
  MathNumberGatesActivity::Awake();
  // The total is the number of cells in the frame, so changing the frame changes the exercise.
  // Without a frame it is 0 and nothing is eaten.
  _fliesCount = _flies ? static_cast<std::int32_t>(_flies->Items().size()) : 0;
  // The slots start empty until the first reset deals the tiles. A negative count is raised to 0
  // first, because the cast to size_t would turn it into a huge size.
  _numbers.assign(static_cast<std::size_t>(std::max(_numbersCount, 0)), {});
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  // Only logs, and the round goes on with the bad number; that is why EatenCount and
  // ChameleonCoroutine clamp it themselves.
  if (_currentNumber < 1 || _currentNumber > _fliesCount) {
    Quarn::LogUtil::LogError(*this, Base::Format("number {0} is not a count of flies left of {1}.",
                                                 _currentNumber, _fliesCount));
  }
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::Activate() {
  MathNumberGatesActivity::Activate();
  // The callbacks carry this Ref and test it on every call, so a drum event that arrives when it
  // tests empty does nothing.
  const Ref<MathChooseNumberLeftAfterSubtractionWithCounterActivity> self(this);
  _drum.Connect(
      _numbersScroll, _numbersLayout,
      [self] {
        if (self) self->OnScroll();
      },
      [self](std::int32_t child) {
        if (self) self->EndScroll(child);
      },
      [self](std::int32_t child, bool left) {
        if (self) self->NumberPositionChanged(child, left);
      });
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::Deactivate() {
  // The callbacks go before the base class shuts down, the reverse of the order in Activate, so no
  // drum event reaches a half-deactivated activity.
  _drum.Disconnect();
  MathNumberGatesActivity::Deactivate();
}

// The tutorial polls this flag to learn that the drum was turned; ResetStateInternal lowers it
// again.
void MathChooseNumberLeftAfterSubtractionWithCounterActivity::OnScroll() { _isDrumMoving = true; }

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::EndScroll(std::int32_t child) {
  if (const std::optional<std::int32_t> number = NumberDrum::NumberAt(_numbers, child))
    _selectedNumber = *number;
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::NumberPositionChanged(
    std::int32_t child, bool left) {
  NumberDrum::NumberPositionChanged(_numbers, child, left, _numbersCount, _maxNumber);
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::NumberClickHandler(
    LightableTextNumber& tile) {
  NumberDrum::MoveToTile(*this, _numbersScroll, tile);
  // The choice is set at once, without waiting for EndScroll to report where the drum stopped.
  _selectedNumber = tile.CurrentNumber();
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::SelectNumber(
    LightableTextNumber& tile) {
  // Records the choice without moving the drum, unlike NumberClickHandler.
  _selectedNumber = tile.CurrentNumber();
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::MoveDrumTo(std::int32_t number) {
  NumberDrum::MoveToNumber(*this, _numbersScroll, _numbers, _numbersLayout, _maxNumber, number);
}

// ---- taps --------------------------------------------------------------------------------------

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::FlyTapHandler() { _flyTapped = true; }

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::ChameleonTapHandler() {
  if (!_chameleon || !_chameleon->GetCurrentAnimatorStateInfo(0).IsName(chameleon_parts::kIdle))
    return;
  _chameleon->SetTrigger("Tap");
  if (_chameleonTapSound) Quarn::Sound::SoundUtil::PlayInstance(_chameleonTapSound);
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::SetFlyCollider(std::int32_t index,
                                                                             bool enabled) {
  // Callers pass a count minus one, so a count of 0 arrives here as -1 and is ignored. The sign is
  // tested before the cast, which would wrap it.
  if (index < 0 || static_cast<std::size_t>(index) >= _flyColliders.size()) return;
  if (const Ref<Platform::Collider2D>& collider = _flyColliders[static_cast<std::size_t>(index)])
    collider->SetEnabled(enabled);
}

// ---- reset and the meal ------------------------------------------------------------------------

std::int32_t MathChooseNumberLeftAfterSubtractionWithCounterActivity::EatenCount() const {
  // With 10 flies, number 7 gives 3 eaten, number 12 gives 0 and number -2 gives 10, so the result
  // stays between 0 and _fliesCount.
  return std::max(_fliesCount - std::max(_currentNumber, 0), 0);
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::ShowGatesHighlight(bool shown) {
  if (_gatesHighlight) _gatesHighlight->SetActive(shown);
}

bool MathChooseNumberLeftAfterSubtractionWithCounterActivity::IsMealRunning() const {
  // The handle is empty until the first reset has started a meal, hence the test before IsRunning.
  return _chameleonCoroutine && _chameleonCoroutine.IsRunning();
}

void MathChooseNumberLeftAfterSubtractionWithCounterActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  const Ref<MathChooseNumberLeftAfterSubtractionWithCounterActivity> self(this);
  _drum.BuildTiles(*this, _numbersLayout, _numberTemplate, _numbersCount, _currentNumber,
                   _maxNumber, _numbers, [self](LightableTextNumber& tile) {
                     if (self) self->NumberClickHandler(tile);
                   });
  if (_highlightFlies) _highlightFlies->SetCurrentNumber(0);
  for (const Ref<Platform::Collider2D>& collider : _flyColliders)
    if (collider) collider->SetEnabled(false);
  if (_subtraction) _subtraction->SetText("");
  ShowGatesHighlight(false);
  // A meal still under way is stopped before the new one starts; otherwise two coroutines would
  // both set the fly count and fire triggers on the same animator.
  if (!_isRewind) {
    if (IsMealRunning()) StopCoroutine(_chameleonCoroutine);
    _chameleonCoroutine = StartCoroutine(ChameleonCoroutine());
  }
  // Lowered last, so a flag raised while the tiles were being dealt is not taken for the child's
  // turn of the drum.
  _isDrumMoving = false;
}

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::ChameleonCoroutine() {
  // Every meal starts from a full frame, whatever count a stopped meal left behind.
  if (_flies) _flies->SetCurrentNumber(_fliesCount);
  co_await Platform::NextFrame{};
  if (!_chameleon) {
    Quarn::LogUtil::LogError(*this, "The chameleon's animator is missing: the flies just go.");
    // Jumps straight to the end result of a meal: with 10 flies, number 7 shows 7 and number 12
    // shows 10.
    if (_flies) _flies->SetCurrentNumber(std::min(_fliesCount, std::max(_currentNumber, 0)));
    co_return;
  }
  const Ref<Platform::Animator> chameleon = _chameleon;
  const auto state = [chameleon] { return chameleon->GetCurrentAnimatorStateInfo(0); };
  // Here i is the number of flies before the bite. With 10 flies and number 7 it runs 10, 9, 8,
  // and the frame drops to 9, 8, 7. If nothing is to be eaten, the loop is skipped.
  for (std::int32_t i = _fliesCount; i > std::max(_currentNumber, 0); --i) {
    if (!_chameleonEatSounds.empty()) {
      const auto pick = Platform::Random::Range(0, static_cast<int>(_chameleonEatSounds.size()));
      if (const auto& sound = _chameleonEatSounds[static_cast<std::size_t>(pick)])
        Quarn::Sound::SoundUtil::PlayInstance(sound);
    }
    chameleon->SetInteger("FlyNumber", i);
    chameleon->SetTrigger("SetNumber");
    // Gives the animator a frame to act on the trigger before its state is polled.
    co_await Platform::NextFrame{};
    const float deadline = Platform::Time::Time() + chameleon_parts::kCatchTimeout;
    // The wait ends in three ways: the animator is gone, the catch began, or the deadline passed.
    // The check after it has to find out which one happened.
    Platform::WaitUntil catching{[chameleon, state, deadline] {
      return !chameleon || state().IsTag(chameleon_parts::kCatch) ||
             Platform::Time::Time() > deadline;
    }};
    co_await std::move(catching);
    if (!chameleon || !state().IsTag(chameleon_parts::kCatch)) {
      Quarn::LogUtil::LogError(*this, "The chameleon never reached a \"Catch\" state.");
      // The fly still goes when the catch fails, so the frame ends on the right count even if no
      // bite is ever animated.
      if (_flies) _flies->SetCurrentNumber(i - 1);
      continue;
    }
    // Only the catch's own time counts: once its state is left, the next fly must not wait for
    // a later state's pass.
    const auto catchBefore = [chameleon, state](float time) {
      // Turns false when the animator is gone, when the catch state is left, or when the given
      // share of it has played. Any of these ends both waits below, so neither can hang on a lost
      // state.
      if (!chameleon) return false;
      const Platform::AnimatorStateInfo info = state();
      return info.IsTag(chameleon_parts::kCatch) && info.NormalizedTime() < time;
    };
    // The fly disappears once 70 percent of the catch has played, and the remaining 30 percent
    // runs before the next bite is triggered.
    Platform::WaitWhile swallowing{[catchBefore] { return catchBefore(0.7f); }};
    co_await std::move(swallowing);
    if (_flies) _flies->SetCurrentNumber(i - 1);
    Platform::WaitWhile ending{[catchBefore] { return catchBefore(1.0f); }};
    co_await std::move(ending);
  }
  // Also fires when no fly was eaten, since the loop may run zero times.
  if (chameleon) chameleon->SetTrigger("FinalAnimation");
}

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::HighlightFlyCoroutine(
    std::int32_t number) {
  // Switches off the fly counted before this one: for fly 3 that is fly 2, at index 1. Only one
  // fly then accepts taps at a time.
  if (number > 1) SetFlyCollider(number - 2, false);
  const auto index = static_cast<std::size_t>(number - 1);
  // The test for numbers below 1 comes before the index is used, because number 0 has already
  // wrapped to a huge unsigned value.
  if (number < 1 || index >= _flyColliders.size() || !_flyColliders[index]) {
    // Without its tap area the fly cannot be counted by a tap: count it for the child.
    Quarn::LogUtil::LogError(*this, Base::Format("Fly {0} has no tap area.", number));
  } else {
    SetFlyCollider(number - 1, true);
    // Lowered just before the wait, so a tap left over from an earlier fly cannot count this one.
    _flyTapped = false;
    Platform::WaitUntil tapped{[this] { return _flyTapped; }};
    co_await std::move(tapped);
  }
  // Reached with or without a tap, so the lit flies always match the count and the callers' loops
  // go on.
  if (_highlightFlies) _highlightFlies->SetCurrentNumber(number);
}

// ---- phrases -----------------------------------------------------------------------------------

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::Say(std::string phrase) {
  Routine speech = PlayLocalizedSoundRoutine(std::move(phrase));
  co_await std::move(speech);
}

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::SayNumber(std::int32_t number) {
  const std::vector<std::string>* sounds = _numberSounds ? &_numberSounds->Sounds() : nullptr;
  // A number beyond the list falls through to PlayNumberSoundRoutine. With 4 entries, 0 to 3 come
  // from the list and 4 does not.
  if (sounds && number >= 0 && static_cast<std::size_t>(number) < sounds->size()) {
    Routine speech = PlayLocalizedSoundRoutine((*sounds)[static_cast<std::size_t>(number)]);
    co_await std::move(speech);
    co_return;
  }
  Routine speech = PlayNumberSoundRoutine(number, 0.0f);
  co_await std::move(speech);
}

// ---- the answer --------------------------------------------------------------------------------

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  if (_subtraction) {
    if (_subtractionMaterial) _subtraction->SetSharedMaterial(_subtractionMaterial);
    _subtraction->SetText(Base::Format(EquationFormat, _fliesCount, EatenCount(), _currentNumber));
    Quarn::Engine::TweenUtil::BlinkText(_subtraction, chameleon_parts::kEquationBlinkSeconds, {},
                                        chameleon_parts::kEquationBlinkMinAlpha);
  }
  // Covers the 3 second blink and leaves half a second to read the steady equation. The wait runs
  // even when there is no text to show.
  co_await Platform::WaitSeconds{3.5f};
  // The base routine takes over onComplete, so completion is left to it and must not be called
  // here as well.
  Routine gates =
      MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(gates);
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::OnFirstFail() {
  // Grows with the size of the meal: 3 eaten flies at the default 0.33 give about one second.
  co_await Platform::WaitSeconds{_catchDelay * static_cast<float>(EatenCount())};
  Routine explanation = Say(_firstFailExplanationPhrase1);
  co_await std::move(explanation);
  for (std::int32_t i = 1; i <= _currentNumber; ++i) {
    Routine fly = HighlightFlyCoroutine(i);
    co_await std::move(fly);
  }
  // Each fly is switched off by the step for the next one, so the last has to be switched off
  // here. For number 7 that is index 6.
  SetFlyCollider(_currentNumber - 1, false);
  ShowGatesHighlight(true);
  Routine gates = Say(_firstFailExplanationPhrase2);
  co_await std::move(gates);
}

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::OnSecondFail() {
  co_await Platform::WaitSeconds{_catchDelay * static_cast<float>(EatenCount())};
  Routine explanation = Say(_secondFailExplanationPhrase1);
  co_await std::move(explanation);
  // The counting below stands still until flies are tapped, so the screen has to accept input
  // before the loop starts.
  if (ViewController()) ViewController()->SetScreenLocked(false);
  for (std::int32_t i = 1; i <= _currentNumber; ++i) {
    const auto index = static_cast<std::size_t>(i - 1);
    // The hand needs a tap area to point at. Without one it is not moved, and
    // HighlightFlyCoroutine counts the fly by itself.
    if (index < _flyColliders.size() && _flyColliders[index]) {
      ShowHelpHand(_flyColliders[index]->Transform()->Position());
    }
    Routine fly = HighlightFlyCoroutine(i);
    co_await std::move(fly);
    // Comes after the tap, so the drum shows a number only once its fly has been counted, just
    // before it is spoken.
    MoveDrumTo(i);
    Routine number = SayNumber(i);
    co_await std::move(number);
  }
  StopHelpHand();
  ShowGatesHighlight(true);
  // The count left the drum on the answer. Moving it to another number makes the child set it; if
  // no other number is found, the drum stays.
  const std::array<std::int32_t, 1> answer{_currentNumber};
  if (const std::optional<std::int32_t> other =
          NumberDrum::RandomOtherNumber(*this, _maxNumber, answer)) {
    MoveDrumTo(*other);
  }
  Routine choose = Say(_secondFailExplanationPhrase2);
  co_await std::move(choose);
  // The wait lasts as long as the condition holds, that is, while the choice differs from the
  // answer.
  Routine act =
      WaitingForPlayerActionRoutine([this] { return _selectedNumber != _currentNumber; }, 0.0f);
  co_await std::move(act);
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::DuringRewindRoutine() {
  // Stays up until the base routine has finished, because a reset inside it must not start a meal.
  // If it were left up afterwards, later resets would start none either.
  _isRewind = true;
  MoveDrumTo(1);
  co_await Platform::WaitSeconds{2.0f};
  Routine reset = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(reset);
  _isRewind = false;
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathChooseNumberLeftAfterSubtractionWithCounterActivity::TutorialCoroutine() {
  // Without a scroll the hand sweeps around the activity's own position.
  const Vector3 centre =
      _numbersScroll ? _numbersScroll->Transform()->Position() : Transform()->Position();
  const Vector3 reach(chameleon_parts::kTutorialHandReach, 0.0f, 0.0f);
  // Both tutorial stages share this condition, so turning the drum counts for either of them.
  const auto moved = [this] { return Quarn::Util::Check(_isDrumMoving); };
  Routine hand =
      TutorialMovingHandCoroutine(moved, centre - reach, centre + reach, 5.0f, 5.0f, 3.0f, 0.7f);
  co_await std::move(hand);
  Routine nextHand = TutorialNextHandCoroutine(moved);
  co_await std::move(nextHand);
}

}  // namespace Velmoor::App::Classroom
