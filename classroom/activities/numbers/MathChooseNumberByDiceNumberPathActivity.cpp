/*
 * Runs a round in which a slider's value, rounded to a whole number, becomes the answer and
 * decides how many path tiles are lit. GetProperties settles the path length, then
 * ResetStateInternal builds or reuses the tiles and puts number, tiles and handle on a start
 * value. After that the tiles change in NumberChangedHandler, which works on the difference from
 * _selectedNumber, so that field must agree with the lit tiles before a call. The counting hint
 * moves the slider instead of the tiles, and the tutorial watches the _isNumberChanged flag that
 * the handler sets.
 */
#include "classroom/activities/numbers/MathChooseNumberByDiceNumberPathActivity.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/HorizontalLayoutGroup2D.h"
#include "classroom/activities/kit/HorizontalSlider2D.h"
#include "classroom/activities/numbers/ColorNumber.h"
#include "classroom/numbers/Dice.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

constexpr const char* kNumbersCountParameter = "numbersCount";

}  // namespace

void MathChooseNumberByDiceNumberPathActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  _numbersCount = GetPropertyInt(kNumbersCountParameter, DefaultNumbersCount);
  // A count below 1 is replaced here because CreateNumbers casts it to size_t, where -3 would turn
  // into a huge length.
  if (_numbersCount < 1) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("A number path of {0} tiles cannot be laid; {1} tiles are used.",
                            _numbersCount, DefaultNumbersCount));
    // Assigned after the log call, so that the message still shows the rejected count.
    _numbersCount = DefaultNumbersCount;
  }
}

// ---- reset -------------------------------------------------------------------------------------

void MathChooseNumberByDiceNumberPathActivity::ResetStateInternal() {
  // The base forgets the pick; the handler below needs it to switch off the tiles still lit.
  const std::int32_t selected = _selectedNumber;
  MathNumberGatesActivity::ResetStateInternal();
  _selectedNumber = selected;
  // A glide left over from the last round would go on writing slider values over the start
  // position set below.
  TweenUtil::KillAndClear(_moveSliderTween);

  if (_plate) {
    _plate->SetSprite(_currentNumber < RectangularPlateFrom ? _plateSquare : _plateRectangular);
  } else {
    Quarn::LogUtil::LogError(*this, "The plate behind the dice is missing.");
  }
  if (_dice) {
    _dice->SetCurrentNumber(_currentNumber);
  } else {
    Quarn::LogUtil::LogError(*this, "The dice are missing.");
  }

  // CreateNumbers sizes _numbers even when the row or template is missing, so a later reset with
  // the same count does not try to build the path again.
  if (static_cast<std::int32_t>(_numbers.size()) != _numbersCount) {
    CreateNumbers();
    // The new path is dark: the kept pick would leave the handle's tiles unlit.
    _selectedNumber = -1;
  }

  // The start is never the answer.
  const std::int32_t start = _currentNumber == 1 ? 2 : 1;
  _muteNumberSound = true;
  // Brings tiles and number to the start without relying on the slider. With a kept pick of 7 and
  // start 1, indices 1 to 6 go dark and index 0 stays lit; on a new path with start 2 the pick is
  // -1 and indices 0 and 1 light up.
  NumberChangedHandler(static_cast<float>(start));
  _muteNumberSound = false;

  if (_slider) {
    _slider->SetMinMaxValue(1.0f, static_cast<float>(_numbersCount));
    // Where IsOfflineOrMaster() is false the slider's value is not set here, but the number and
    // the tiles already stand on the start.
    if (IsOfflineOrMaster()) _slider->SetValue(static_cast<float>(start));
  } else {
    Quarn::LogUtil::LogError(*this, "The number path's slider is missing.");
  }
  // The slider calls above can report values through NumberChangedHandler; this makes the start
  // the pick with which the reset ends.
  _selectedNumber = start;
}

void MathChooseNumberByDiceNumberPathActivity::CreateNumbers() {
  // Filled with empty refs first, so a tile that fails below leaves a gap at its own index and the
  // others keep theirs; SetTileActive skips such gaps.
  _numbers.assign(static_cast<std::size_t>(_numbersCount), {});
  if (!_numbersLayout || !_numberTemplate) {
    Quarn::LogUtil::LogError(*this, "The number path's row or its tile template is missing.");
    return;
  }
  // A shorter path than the one shown before takes its surplus tiles away.
  const int surplus = _numbersLayout->ChildrenCount() - _numbersCount;
  if (surplus > 0) _numbersLayout->RemoveChildren(surplus);
  for (std::int32_t i = 0; i < _numbersCount; ++i) {
    const Ref<Platform::GameObject> child = _numbersLayout->AddChild(i, _numberTemplate);
    const Ref<ColorNumber> tile = child ? child->GetComponent<ColorNumber>() : Ref<ColorNumber>{};
    if (!tile) {
      Quarn::LogUtil::LogError(*this, Base::Format("Path tile {0} has no ColorNumber.", i));
      continue;
    }
    tile->SetCurrentNumber(i + 1);
    tile->SetActive(false);
    _numbers[static_cast<std::size_t>(i)] = tile;
  }
}

// ---- the handle --------------------------------------------------------------------------------

void MathChooseNumberByDiceNumberPathActivity::SetTileActive(std::int32_t index, bool active) {
  if (index < 0 || index >= static_cast<std::int32_t>(_numbers.size())) return;
  if (const Ref<ColorNumber>& tile = _numbers[static_cast<std::size_t>(index)]) {
    tile->SetActive(active);
  }
}

void MathChooseNumberByDiceNumberPathActivity::PlayStepSound(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(_numbersSound.size())) return;
  if (const Ref<Quarn::Sound::Sound>& sound = _numbersSound[static_cast<std::size_t>(index)]) {
    Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
  }
}

// Touches just the tiles between the old and the new number. From 3 to 5 it runs over indices 2 to
// 4, so tiles 4 and 5 light up and tile 3, already lit, only sounds again. From 5 to 3 it runs
// over indices 3 and 4, which go dark, and tile 3 stays lit.
void MathChooseNumberByDiceNumberPathActivity::NumberChangedHandler(float value) {
  // The current rounding mode rounds halves to the even neighbour.
  const auto n = static_cast<std::int32_t>(std::nearbyint(value));
  const std::int32_t s = _selectedNumber;
  // A drag gives many values that round to the same number; returning here keeps the step sound
  // from repeating and leaves _isNumberChanged alone.
  if (n == s) return;
  // Tiles outside the path do not exist; the loops stay within it.
  const auto last = static_cast<std::int32_t>(_numbers.size()) - 1;
  if (s < n) {
    // The tile the handle left sounds too.
    for (std::int32_t i = std::max(s - 1, 0); i <= std::min(n - 1, last); ++i) {
      SetTileActive(i, true);
      if (!_muteNumberSound) PlayStepSound(i);
    }
  } else {
    for (std::int32_t i = std::max(n, 0); i <= std::min(s - 1, last); ++i) {
      SetTileActive(i, false);
      if (!_muteNumberSound) PlayStepSound(i);
    }
  }
  _selectedNumber = n;
  // Set for resets and animated moves as well as for drags, so whoever waits for the child must
  // clear it first.
  _isNumberChanged = true;
}

void MathChooseNumberByDiceNumberPathActivity::MoveSliderToNumber(std::int32_t number) {
  if (!_slider) {
    Quarn::LogUtil::LogError(*this, "The number path's slider is missing.");
    return;
  }
  // Two glides at once would both write the slider, so the running one ends before the next
  // starts.
  TweenUtil::KillAndClear(_moveSliderTween);
  // The tween's callback holds this copy and does not reach through the activity.
  const Ref<HorizontalSlider2D> slider = _slider;
  _moveSliderTween =
      Platform::Tweens::To(
          [slider](float value) {
            if (slider) slider->SetValue(value);
          },
          static_cast<float>(_selectedNumber), static_cast<float>(number), MoveSliderDuration)
          .SetTarget(Ref<Platform::Object>(this));
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathChooseNumberByDiceNumberPathActivity::OnFirstFail() {
  co_await Platform::WaitSeconds{0.3f};
  Routine look = PlayLocalizedSoundRoutine(_lookHowManyCrystalAreOnGateAudioName);
  co_await std::move(look);
  co_await Platform::WaitSeconds{0.2f};
  Routine move = PlayLocalizedSoundRoutine(_moveTurtleToNumberAudioName);
  co_await std::move(move);
}

// Uses the same limit as the plate picture chosen in the reset, so 5 takes the first highlight and
// 6 the rectangular one. The result can be empty; callers test it.
Ref<Platform::GameObject> MathChooseNumberByDiceNumberPathActivity::Highlight() const {
  return _currentNumber < RectangularPlateFrom ? _gatesHighlight : _gatesHighlightRectangular;
}

Routine MathChooseNumberByDiceNumberPathActivity::OnSecondFail() {
  Routine together = PlayLocalizedSoundRoutine(_letsCountCrystalsTogetherAudioName);
  co_await std::move(together);
  co_await Platform::WaitSeconds{0.3f};
  for (std::int32_t i = 0; i < _currentNumber; ++i) {
    // With fewer dots than the number, the count goes on without outlines.
    if (_dice && static_cast<std::size_t>(i) < _dice->Items().size()) {
      const Ref<Platform::Transform> dot = _dice->Items()[static_cast<std::size_t>(i)];
      if (dot) TweenUtil::PingAndOutline(dot->GameObject());
    }
    // Returns at once, so the glide runs while the number is spoken. In the first pass it takes
    // the handle from wherever the child left it back to 1.
    MoveSliderToNumber(i + 1);
    Routine count = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(count);
  }
  co_await Platform::WaitSeconds{0.4f};
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);
  if (const Ref<Platform::GameObject> highlight = Highlight()) {
    // The glow stays on until SecondFailRewind switches the highlight object off.
    TweenUtil::GlowSpriteAndStay(highlight, 2.0f, 0.0f, 0.4f);
  }
  Routine rewind = TryWithoutMeAndRewind(SecondFailRewind());
  co_await std::move(rewind);
}

Routine MathChooseNumberByDiceNumberPathActivity::SecondFailRewind() {
  if (const Ref<Platform::GameObject> highlight = Highlight()) highlight->SetActive(false);
  co_await Platform::WaitSeconds{0.2f};
  if (_dice) {
    // A copy, because the loop suspends between dots and its iterators must stay valid meanwhile.
    const std::vector<Dice::DotRef> dots = _dice->Items();
    for (auto it = dots.rbegin(); it != dots.rend(); ++it) {
      if (*it) TweenUtil::DeactivateOutline((*it)->GameObject());
      co_await Platform::WaitSeconds{0.1f};
    }
  }
  // Named with its class, so the call goes straight to that version and not to an override.
  Routine during = ClassroomActivityBase::DuringRewindRoutine();
  co_await std::move(during);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathChooseNumberByDiceNumberPathActivity::TutorialCoroutine() {
  // Ends once one of the two phrases is being spoken, not when it has finished.
  Platform::WaitUntil explained{[this] {
    if (!CurrentAudioInfoIsPlaying()) return false;
    return IsCurrentPhrase(TaskExplanationPhrase) || IsCurrentPhrase(_moveTurtleToNumberAudioName);
  }};
  co_await std::move(explained);
  if (!_slider) {
    Quarn::LogUtil::LogError(*this, "The number path's slider is missing; no tutorial hand.");
    co_return;
  }
  // The reset itself runs NumberChangedHandler and leaves this flag set; without clearing it the
  // hand would count the handle as already moved.
  _isNumberChanged = false;
  const Platform::Vector3 start = _slider->HandlePosition();
  // Only x differs from the start, so the hand travels level to the far end of the path.
  const Platform::Vector3 end{_slider->MaxHandlePositionX(), start.y, start.z};
  Routine hand = TutorialMovingHandCoroutine(
      [this] { return Quarn::Util::Check(_isNumberChanged); }, start, end, 0.0f, 5.0f, 3.0f, 0.7f);
  co_await std::move(hand);
  Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isNumberChanged); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
