/*
 * Shows a ten frame with some crystals missing and has the child pick the missing number on a
 * drum. PresentCount splits the whole into the part shown and the part asked for, and reset, the
 * success sequence and the second hint all build on it. The drum callbacks, connected between
 * Activate and Deactivate, write _selectedNumber, which the second hint polls until it equals the
 * answer. The equation's fade is kept in _textFade so that a reset can stop it halfway.
 */
#include "classroom/activities/numbers/MathChooseNumberMissingWithCounterActivity.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/base/ClassroomActivityConfig.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;

namespace missing_part_parts {

// Each blink is one fade down and one fade up of kBlinkStep each, so 3 blinks take 3 seconds.
constexpr int kEquationBlinks = 3;
constexpr float kBlinkStep = 0.5f;
constexpr float kBlinkAlpha = 0.6f;
constexpr float kTutorialHandReach = 2.0f;

}  // namespace missing_part_parts

// ---- parameters and reset ----------------------------------------------------------------------

void MathChooseNumberMissingWithCounterActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  // Only logs and lets the round go on; PresentCount keeps the frames within range for such a
  // number.
  if (_currentNumber < 1 || _currentNumber > _maxCrystalsCount) {
    Quarn::LogUtil::LogError(*this, Base::Format("number {0} is not a missing part of {1}.",
                                                 _currentNumber, _maxCrystalsCount));
  }
}

std::int32_t MathChooseNumberMissingWithCounterActivity::PresentCount() const {
  // Of 10 crystals with number 3 missing, 7 are present; number 12 gives 0 and number -1 gives 10.
  // The inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
  // bounds.
  return std::clamp(_maxCrystalsCount - _currentNumber, 0, std::max(_maxCrystalsCount, 0));
}

void MathChooseNumberMissingWithCounterActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  const std::int32_t present = PresentCount();
  if (_grovesTenFrame) _grovesTenFrame->SetCurrentNumber(present);
  // Set only here: SetFrames changes the other two frames, so this one keeps showing the starting
  // amount.
  if (_crystalsTenFrame) _crystalsTenFrame->SetCurrentNumber(present);

  const Ref<MathChooseNumberMissingWithCounterActivity> self(this);
  _drum.BuildTiles(*this, _numbersLayout, _numberTemplate, _numbersCount, _currentNumber,
                   _maxNumber, _numbers, [self](LightableTextNumber& tile) {
                     if (self) self->NumberClickHandler(tile);
                   });
  // Starts the round on the second tile, so that the drum's position and _selectedNumber agree. It
  // has to follow BuildTiles, which fills _numbers, and is skipped when there are fewer than two
  // tiles.
  if (_numbers.size() > 1 && _numbers[1]) NumberClickHandler(*_numbers[1]);

  // The fade must be stopped before the alpha is restored, or a tween still running from an
  // interrupted blink would go on changing it.
  Quarn::Engine::TweenUtil::KillAndClear(_textFade);
  if (_text) {
    _text->SetText("");
    _text->SetAlpha(1.0f);
  }
  if (_redCrystalsTenFrame) _redCrystalsTenFrame->SetCurrentNumber(0);
  // Turns off all lights, including those of the missing part that the second hint leaves on.
  for (std::size_t i = 0; i < _crystalLightings.size(); ++i) {
    SetLight(static_cast<std::int32_t>(i), false);
  }
  if (_gatesHighlight) _gatesHighlight->SetEnabled(false);
  // Lowered at the end because selecting the starting tile above moves the drum, which must not
  // pass for the child's own turn.
  _isDrumMoving = false;
}

void MathChooseNumberMissingWithCounterActivity::SetFrames(std::int32_t groves, std::int32_t red) {
  if (_grovesTenFrame) _grovesTenFrame->SetCurrentNumber(groves);
  if (_redCrystalsTenFrame) _redCrystalsTenFrame->SetCurrentNumber(red);
}

void MathChooseNumberMissingWithCounterActivity::SetLight(std::int32_t index, bool on) {
  // Negative indices are rejected before the cast, and a crystal without a light is simply
  // skipped, so the counting hints work with a shorter list.
  if (index < 0 || static_cast<std::size_t>(index) >= _crystalLightings.size()) return;
  if (const Ref<Platform::SpriteRenderer>& light =
          _crystalLightings[static_cast<std::size_t>(index)])
    light->SetEnabled(on);
}

// ---- the drum ----------------------------------------------------------------------------------

void MathChooseNumberMissingWithCounterActivity::Activate() {
  MathNumberGatesActivity::Activate();
  // Each callback tests this Ref before using it, so an event that finds it empty is dropped.
  const Ref<MathChooseNumberMissingWithCounterActivity> self(this);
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

void MathChooseNumberMissingWithCounterActivity::Deactivate() {
  // The callbacks are removed before the layout is stopped, so nothing the stop sets off can
  // change the choice.
  _drum.Disconnect();
  if (_numbersLayout) _numbersLayout->Stop();
  MathNumberGatesActivity::Deactivate();
}

void MathChooseNumberMissingWithCounterActivity::OnScroll() { _isDrumMoving = true; }

void MathChooseNumberMissingWithCounterActivity::EndScroll(std::int32_t child) {
  // A child index that yields no number leaves the previous choice in place.
  if (const std::optional<std::int32_t> number = NumberDrum::NumberAt(_numbers, child))
    _selectedNumber = *number;
}

void MathChooseNumberMissingWithCounterActivity::NumberPositionChanged(std::int32_t child,
                                                                       bool left) {
  NumberDrum::NumberPositionChanged(_numbers, child, left, _numbersCount, _maxNumber);
}

void MathChooseNumberMissingWithCounterActivity::NumberClickHandler(LightableTextNumber& tile) {
  NumberDrum::MoveToTile(*this, _numbersScroll, tile);
  // Taken from the tile immediately, so the choice is valid before the drum has come to rest.
  _selectedNumber = tile.CurrentNumber();
}

void MathChooseNumberMissingWithCounterActivity::SelectNumber(LightableTextNumber& tile) {
  _selectedNumber = tile.CurrentNumber();
}

void MathChooseNumberMissingWithCounterActivity::MoveDrumTo(std::int32_t number) {
  // Does not write _selectedNumber itself, unlike NumberClickHandler.
  NumberDrum::MoveToNumber(*this, _numbersScroll, _numbers, _numbersLayout, _maxNumber, number);
}

// ---- phrases -----------------------------------------------------------------------------------

Routine MathChooseNumberMissingWithCounterActivity::Say(std::string phrase) {
  Routine speech = PlayLocalizedSoundRoutine(std::move(phrase));
  co_await std::move(speech);
}

Routine MathChooseNumberMissingWithCounterActivity::SayNumber(std::int32_t number) {
  const std::vector<std::string>* sounds = _numberSounds ? &_numberSounds->Sounds() : nullptr;
  // Numbers the list does not cover are spoken by PlayNumberSoundRoutine instead.
  if (sounds && number >= 0 && static_cast<std::size_t>(number) < sounds->size()) {
    Routine speech = PlayLocalizedSoundRoutine((*sounds)[static_cast<std::size_t>(number)]);
    co_await std::move(speech);
    co_return;
  }
  Routine speech = PlayNumberSoundRoutine(number, 0.0f);
  co_await std::move(speech);
}

// ---- the answer --------------------------------------------------------------------------------

Routine MathChooseNumberMissingWithCounterActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  const std::int32_t c = PresentCount();
  for (std::int32_t i = 1; i <= _currentNumber; ++i) {
    // Adds the missing crystals one at a time while counting them from 1. With 10 in all and 3
    // missing, the frames go to 8, 9, 10 as the voice says 1, 2, 3.
    SetFrames(c + i, c + i);
    Routine number = SayNumber(i);
    co_await std::move(number);
  }
  // Not awaited, so the equation appears and blinks without waiting for the phrase.
  PlaySuccessPhrase();
  // The values go in as present part, missing part and whole, for example 7, 3 and 10.
  if (_text) _text->SetText(Base::Format(EquationFormat, c, _currentNumber, _maxCrystalsCount));
  Routine blink = Blink();
  co_await std::move(blink);
  co_await Platform::WaitSeconds{0.5f};
  Routine gates =
      MathNumberGatesActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(gates);
}

Platform::Tween MathChooseNumberMissingWithCounterActivity::FadeText(float alpha, float duration) {
  // The tween's getter and setter hold their own Ref to the text, so they do not depend on this
  // object or on the field staying the same.
  const Ref<Platform::RichTextWorld> text = _text;
  if (!text) return {};
  return Platform::Tweens::ToTarget(
      text, [text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, alpha,
      duration);
}

Routine MathChooseNumberMissingWithCounterActivity::Blink() {
  for (int i = 0; i < missing_part_parts::kEquationBlinks; ++i) {
    // Each fade lasts exactly as long as the wait after it, so two fades do not overlap. The last
    // one returns to full alpha. Without a text the waits still run and the timing stays the same.
    _textFade = FadeText(missing_part_parts::kBlinkAlpha, missing_part_parts::kBlinkStep);
    co_await Platform::WaitSeconds{missing_part_parts::kBlinkStep};
    _textFade = FadeText(1.0f, missing_part_parts::kBlinkStep);
    co_await Platform::WaitSeconds{missing_part_parts::kBlinkStep};
  }
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathChooseNumberMissingWithCounterActivity::OnFirstFail() {
  Routine first = Say(_firstFailExplanationPhrase1);
  co_await std::move(first);
  Routine second = Say(_firstFailExplanationPhrase2);
  co_await std::move(second);
}

Routine MathChooseNumberMissingWithCounterActivity::OnSecondFail() {
  // The hint uses indices 0 to 4. A shorter list yields an empty string for the rest instead of
  // reading past its end.
  const auto phrase = [this](std::size_t i) {
    return i < _secondFailExplanationPhrases.size() ? _secondFailExplanationPhrases[i]
                                                    : std::string();
  };
  const std::int32_t n = PresentCount();
  Routine intro = Say(phrase(0));
  co_await std::move(intro);
  // Counts the crystals present, lighting number i at index i - 1, so with 7 present the lights 0
  // to 6 go on.
  for (std::int32_t i = 1; i <= n; ++i) {
    SetLight(i - 1, true);
    Routine number = SayNumber(i);
    co_await std::move(number);
  }
  // Cleared before the second count, so that the lights then mark only the missing part.
  for (std::int32_t i = 0; i < n; ++i) SetLight(i, false);
  Routine present = Say(phrase(1));
  co_await std::move(present);
  co_await Platform::WaitSeconds{1.0f};

  Routine missing = Say(phrase(2));
  co_await std::move(missing);
  std::int32_t k = 1;
  // Two counters run together: j is the position in the frame and k the spoken number. With 7 of
  // 10 present, j runs 8, 9, 10 while k runs 1, 2, 3. These lights stay on until the next reset.
  for (std::int32_t j = n + 1; j <= _maxCrystalsCount; ++j, ++k) {
    SetFrames(j, j);
    SetLight(j - 1, true);
    Routine number = SayNumber(k);
    co_await std::move(number);
  }
  Routine counted = Say(phrase(3));
  co_await std::move(counted);
  co_await Platform::WaitSeconds{1.0f};

  Routine answer = SayNumber(_currentNumber);
  co_await std::move(answer);
  Routine choose = Say(phrase(4));
  co_await std::move(choose);

  // Lit only after the whole explanation, when the child is expected to act; the next reset turns
  // it off.
  if (_gatesHighlight) _gatesHighlight->SetEnabled(true);
  // Holds the hint while the choice is wrong. The rewind begins only after the right number has
  // been set.
  Routine act =
      WaitingForPlayerActionRoutine([this] { return _selectedNumber != _currentNumber; }, 0.0f);
  co_await std::move(act);

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

Routine MathChooseNumberMissingWithCounterActivity::DuringRewindRoutine() {
  // Moves the drum off the answer so that the new attempt does not start solved: answer 1 leads to
  // 2, any other answer to 1.
  MoveDrumTo(_currentNumber == 1 ? 2 : 1);
  // Gives the drum time to turn before the base routine goes on with the rewind.
  co_await Platform::WaitSeconds{2.0f};
  Routine reset = MathNumberGatesActivity::DuringRewindRoutine();
  co_await std::move(reset);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathChooseNumberMissingWithCounterActivity::TutorialCoroutine() {
  // Without a scroll, the activity's own position serves as the centre of the sweep.
  const Vector3 centre =
      _numbersScroll ? _numbersScroll->Transform()->Position() : Transform()->Position();
  const Vector3 reach(missing_part_parts::kTutorialHandReach, 0.0f, 0.0f);
  const auto moved = [this] { return Quarn::Util::Check(_isDrumMoving); };
  Routine hand =
      TutorialMovingHandCoroutine(moved, centre - reach, centre + reach, 5.0f, 5.0f, 3.0f, 0.7f);
  co_await std::move(hand);
  // Uses the same condition as the first stage, so a turn of the drum is noticed in either.
  Routine nextHand = TutorialNextHandCoroutine(moved);
  co_await std::move(nextHand);
}

}  // namespace Velmoor::App::Classroom
