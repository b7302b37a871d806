/*
 * Runs a round in which the child drops one or two dice cubes and then taps the tile whose number
 * is one above or one below the dots. ResetStateInternal clears the drop and tap flags and deals
 * new tile values; the cube button leads to DropCubesCoroutine and a tile tap to
 * NumberClickHandler. IsCompleted joins both paths, since it needs the drop as well as the right
 * number. The second hint and the tutorial wait on the same flags the child's actions set, and
 * _isOneMore picks the right number, phrases and texts throughout.
 */
#include "classroom/activities/numbers/MathChooseNumberByDiceOneMoreOneLessActivity.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/SelectableTextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "framework/storage/localization/Localizator.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/physics/2d/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;
using Quarn::Engine::Localization::Localizator;

namespace {

constexpr const char* kMoreParameter = "more";
constexpr const char* kCubeEdge = "Cube_edge";
constexpr const char* kDropCube = "Drop_cube";
constexpr const char* kIdle = "Idle";
constexpr const char* kPressed = "Pressed";
// State tag that IsFalling looks for. The cubes' drop states must carry it, or the waits for a
// falling cube in DropCubesCoroutine do not end.
constexpr const char* kFallTag = "Fall";
constexpr float kOutlineFadeDuration = 0.3f;
constexpr int kDiceDrawTries = 100;

void SetTrigger(const Ref<Platform::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

// The tile's outline renderer: its own field, else its "Outline" child.
Ref<Platform::SpriteRenderer> OutlineOf(const Ref<SelectableTextNumber>& tile) {
  if (!tile) return {};
  if (tile->_outline) return tile->_outline;
  const Ref<Platform::Transform> child = tile->Transform()->Find(TweenUtil::OutlineName);
  return child ? child->GetComponent<Platform::SpriteRenderer>() : Ref<Platform::SpriteRenderer>{};
}

// The localised sentence with the chosen number and the dots; a text the format cannot take is
// shown as it is.
std::string Sentence(const ClassroomActivityBase& activity, const char* key, std::int32_t chosen,
                     std::int32_t dots) {
  const std::string text = Localizator::GetString(key);
  try {
    // Placeholder 0 takes the chosen number and placeholder 1 the dots, so 4 dots with one more
    // pass 5 and 4. The exception is caught here so that a faulty translation does not stop
    // UpdateResult before it reaches the base.
    return Base::Format(text, chosen, dots);
  } catch (const Base::FormatException& error) {
    Quarn::LogUtil::LogError(
        activity, Base::Format("The text of \"{0}\" is not a format: {1}", key, error.what()));
    return text;
  }
}

}  // namespace

std::vector<std::string>
MathChooseNumberByDiceOneMoreOneLessActivity::GetTidsForLocalizatorDetective() {
  // Both keys are returned, whichever variant the lesson plays.
  return {_oneMoreThan, _oneLessThan};
}

void MathChooseNumberByDiceOneMoreOneLessActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  _isOneMore = GetPropertyBool(kMoreParameter, false);
  // Only logged; the number stays as it is and the round goes on.
  if (_currentNumber > 2 * CubeEdges) {
    Quarn::LogUtil::LogError(*this, Base::Format("Two cubes show at most {0} dots, not {1}.",
                                                 2 * CubeEdges, _currentNumber));
  }
}

// ---- reset -------------------------------------------------------------------------------------

void MathChooseNumberByDiceOneMoreOneLessActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
  if (_mathPath) _mathPath->Hide();
  _isCubeDropped = false;
  _isNumberSelected = false;
  SetTrigger(_cube1, kIdle);
  SetTrigger(_cube2, kIdle);
  if (_cubeButton) _cubeButton->SetBool(kPressed, false);

  // Deselected before the ref is dropped, as afterwards nothing here would know which tile still
  // looks chosen.
  if (_selectedTextNumber) _selectedTextNumber->Select(false);
  _selectedTextNumber = {};
  // -1 means no choice yet; UpdateResult writes a sentence only from 0 upwards.
  _selectedNumber = -1;
  if (_text) _text->SetText("");

  // Must come before DealNumbers, which draws from 1 to _maxNumber and needs enough free values
  // there. The raised limit stays in the field for later rounds.
  if (_maxNumber < MinMaxNumber) _maxNumber = MinMaxNumber;
  DealNumbers();
}

// Reserves the right number first, then fills the other slots with values not dealt yet. With 4
// dots and one more, the set starts as {5}, so no other slot can receive a second 5.
void MathChooseNumberByDiceOneMoreOneLessActivity::DealNumbers() {
  const std::int32_t rightSlot = Platform::Random::Range(0, _numbersCount);
  // With 1 dot and one less this is 0, which lies below the drawn range, so only the right slot
  // can carry it.
  _rightNumber = _isOneMore ? _currentNumber + 1 : _currentNumber - 1;
  std::set<std::int32_t> used{_rightNumber};
  if (static_cast<std::int32_t>(_numbers.size()) != _numbersCount) {
    Quarn::LogUtil::LogError(*this, Base::Format("The lesson has {0} answer tiles, not {1}.",
                                                 _numbers.size(), _numbersCount));
  }
  const Ref<MathChooseNumberByDiceOneMoreOneLessActivity> self(this);
  for (std::int32_t i = 0; i < _numbersCount; ++i) {
    std::int32_t value = _rightNumber;
    if (i != rightSlot) {
      int tries = 0;
      // The upper limit is passed as _maxNumber + 1 so that _maxNumber itself can be drawn. The
      // predicate counts its own calls, which is how the code below learns that the random draws
      // ran out.
      const std::optional<std::int32_t> drawn = Quarn::RandomUtil::RandomUnlessBounded(
          1, _maxNumber + 1,
          [&used, &tries](std::int32_t v) {
            ++tries;
            return used.contains(v);
          },
          kDiceDrawTries);
      if (drawn) {
        value = *drawn;
        // More looks than draws: every draw met a dealt value and the lowest free one was taken.
        if (tries > kDiceDrawTries) {
          Quarn::LogUtil::LogWarning(
              *this, Base::Format("Gave up drawing a tile value after {0} draws; {1} is used.",
                                  kDiceDrawTries, value));
        }
      } else {
        // Five distinct values always fit from 1 to at least 5; this keeps them distinct anyway.
        value = *used.rbegin() + 1;
        Quarn::LogUtil::LogError(
            *this,
            Base::Format("No free tile value from 1 to {0}; {1} is used.", _maxNumber, value));
      }
      used.insert(value);
    }
    // Placed after the draw, so a slot without a tile still uses up its value.
    if (static_cast<std::size_t>(i) >= _numbers.size()) continue;
    const Ref<SelectableTextNumber>& tile = _numbers[static_cast<std::size_t>(i)];
    if (!tile) {
      Quarn::LogUtil::LogError(*this, Base::Format("Answer tile {0} is missing.", i));
      continue;
    }
    tile->SetCurrentNumber(value);
    // Dealing happens at each reset; without the clearing, one tap would call the handler once for
    // every round played so far.
    tile->OnButtonClick.Clear();
    tile->OnButtonClick.Subscribe([self](SelectableTextNumber& tapped) {
      if (self) self->NumberClickHandler(tapped);
    });
  }
}

// ---- the cubes ---------------------------------------------------------------------------------

bool MathChooseNumberByDiceOneMoreOneLessActivity::IsFalling(const Ref<Platform::Animator>& cube) {
  // A missing cube counts as not falling here but as finished in IsFinished.
  return cube && cube->GetCurrentAnimatorStateInfo(0).IsTag(kFallTag);
}

// Looks at whatever state the animator is in, so it tells of a landing only after a wait for
// IsFalling. Before that, an idle state that has played through would pass as well.
bool MathChooseNumberByDiceOneMoreOneLessActivity::IsFinished(const Ref<Platform::Animator>& cube) {
  return !cube || cube->GetCurrentAnimatorStateInfo(0).NormalizedTime() >= 1.0f;
}

void MathChooseNumberByDiceOneMoreOneLessActivity::PlaySound(
    const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathChooseNumberByDiceOneMoreOneLessActivity::CubeButtonClickHandler() {
  StartCoroutine(DropCubesCoroutine());
}

Routine MathChooseNumberByDiceOneMoreOneLessActivity::DropCubesCoroutine() {
  PlaySound(_diceSound);
  // Set before the animation and before the check for a missing cube, so waits on the drop end at
  // once and an answer can count even when no cube is shown.
  _isCubeDropped = true;
  if (!_cube1) {
    // The answer can still be given; only the dots are not shown.
    Quarn::LogUtil::LogError(*this, "The first dice cube is missing.");
    co_return;
  }
  // A new tap can arrive in mid-fall. The cubes go back to idle and get one frame to do so;
  // otherwise the wait for the new fall could be met by the old one.
  if (IsFalling(_cube1)) {
    SetTrigger(_cube1, kIdle);
    SetTrigger(_cube2, kIdle);
    co_await Platform::NextFrame{};
  }
  // A number equal to CubeEdges still fits on one cube. With CubeEdges + 3 dots the first cube
  // shows CubeEdges and the second shows 3.
  const bool twoCubes = _currentNumber > CubeEdges;
  if (twoCubes) {
    _cube1->SetInteger(kCubeEdge, CubeEdges);
    if (_cube2) _cube2->SetInteger(kCubeEdge, _currentNumber - CubeEdges);
  } else {
    _cube1->SetInteger(kCubeEdge, _currentNumber);
  }
  _cube1->SetTrigger(kDropCube);
  // The trigger need not take effect at once, so the fall is awaited before anything asks whether
  // it has finished.
  Platform::WaitUntil firstFalls{[this] { return !_cube1 || IsFalling(_cube1); }};
  co_await std::move(firstFalls);
  // Only the two-cube case waits for landings; with one cube the phrase below starts while the
  // cube is still falling.
  if (twoCubes) {
    Platform::WaitUntil firstLanded{[this] { return IsFinished(_cube1); }};
    co_await std::move(firstLanded);
    if (_cube2) {
      PlaySound(_diceSound);
      _cube2->SetTrigger(kDropCube);
      Platform::WaitUntil secondFalls{[this] { return !_cube2 || IsFalling(_cube2); }};
      co_await std::move(secondFalls);
      Platform::WaitUntil secondLanded{[this] { return IsFinished(_cube2); }};
      co_await std::move(secondLanded);
    } else {
      Quarn::LogUtil::LogError(*this, "The second dice cube is missing.");
    }
  }
  // From a FailureCounter of 2 on, the drop ends without this phrase.
  if (FailureCounter <= 1) {
    PlayLocalizedSound(_isOneMore ? _taskExplanationPhrase2More : _taskExplanationPhrase2Less, {},
                       false, true);
  }
}

// ---- the tiles ---------------------------------------------------------------------------------

void MathChooseNumberByDiceOneMoreOneLessActivity::NumberClickHandler(SelectableTextNumber& tile) {
  PlaySound(_numberButtonSound);
  // Set before the check for a repeated tap, so tapping the tile already chosen also counts as
  // activity for the tutorial.
  _isNumberSelected = true;
  const Ref<SelectableTextNumber> tapped(&tile);
  if (tapped == _selectedTextNumber) return;
  if (_selectedTextNumber) _selectedTextNumber->Select(false);
  tapped->Select(true);
  _selectedTextNumber = tapped;
  _selectedNumber = tapped->CurrentNumber();
  // Comes after _selectedNumber is stored, because the check has to judge this tap and not the one
  // before.
  if (IsWorkingOnMistakes && CheckResult() != ResultType::Completed) MosselNono();
}

void MathChooseNumberByDiceOneMoreOneLessActivity::SetTileCollidersEnabled(bool enabled) {
  for (const Ref<SelectableTextNumber>& tile : _numbers) {
    if (!tile) continue;
    if (const auto collider = tile->GetComponent<Platform::Collider2D>()) {
      collider->SetEnabled(enabled);
    }
  }
}

void MathChooseNumberByDiceOneMoreOneLessActivity::SetBoxColliderEnabled(bool enabled) {
  if (!_cubeButton) return;
  if (const auto collider = _cubeButton->GetComponent<Platform::Collider2D>()) {
    collider->SetEnabled(enabled);
  }
}

// ---- the answer --------------------------------------------------------------------------------

bool MathChooseNumberByDiceOneMoreOneLessActivity::IsCompleted() {
  // The right tile alone is not enough: with 4 dots and one more, tapping 5 before the drop gives
  // false, and the same choice counts once the cubes are dropped.
  return _isCubeDropped && _selectedNumber == _rightNumber;
}

void MathChooseNumberByDiceOneMoreOneLessActivity::UpdateResult(Base::Action<> onComplete) {
  // The sentence appears only for a right answer and is set before the base takes over onComplete.
  if (_selectedNumber >= 0 && IsCompleted() && _text) {
    _text->SetText(
        Sentence(*this, _isOneMore ? _oneMoreThan : _oneLessThan, _selectedNumber, _currentNumber));
  }
  MathNumberGatesActivity::UpdateResult(std::move(onComplete));
}

// ---- mistakes ----------------------------------------------------------------------------------

Routine MathChooseNumberByDiceOneMoreOneLessActivity::OnFirstFail() {
  Routine box = PlayLocalizedSoundRoutine(_isOneMore ? _clickBoxWithOneMoreAudioName
                                                     : _clickBoxWithOneLessAudioName);
  co_await std::move(box);
}

// Has the child drop the cubes, counts the dots aloud along the path, shows the step up or down,
// then waits for the right tile. With 4 dots, path indices 0 to 3 go with the spoken 1 to 4. One
// more then lights index 4 and says 5; one less turns index 3 off, greys the fourth dot, pings
// index 2 and says 3.
Routine MathChooseNumberByDiceOneMoreOneLessActivity::OnSecondFail() {
  Routine letsSee = PlayLocalizedSoundRoutine(_clickBoxAndLetsSeeWhatNumberAudioName);
  co_await std::move(letsSee);

  // The tiles stay locked until the explanation is over, so no answer can cut into the count.
  SetTileCollidersEnabled(false);
  if (_cubeButton) TweenUtil::PingObject(_cubeButton->GameObject(), 0.2f);
  // This predicate is true while the drop is still awaited, the reverse of the one the tutorial
  // gives to its hand.
  Routine box = WaitingForPlayerActionRoutine([this] { return !_isCubeDropped; }, 0.0f);
  co_await std::move(box);

  if (_mathPath) {
    Routine show = _mathPath->ShowRoutine();
    co_await std::move(show);
  }
  Routine together = PlayLocalizedSoundRoutine(_letsCountDotsTogetherAudioName);
  co_await std::move(together);

  std::vector<Ref<Platform::SpriteRenderer>> dots;
  // For 0 the cast wraps to a huge index; the test for at least 1 comes first in the condition
  // below and keeps it from being used.
  const auto entry = static_cast<std::size_t>(_currentNumber - 1);
  if (_currentNumber >= 1 && entry < _diceHighlights.size() && _diceHighlights[entry]) {
    // A clone is shown, so disabling and greying dots leaves the shared highlight unchanged. It is
    // kept in a field because SecondFailRewind has to destroy it.
    _diceHighlight = Quarn::Engine::EngineUtil::Clone(_diceHighlights[entry], _diceHighlightsRoot);
    dots = _diceHighlight->GetComponentsInChildren<Platform::SpriteRenderer>(true);
    for (const auto& dot : dots) dot->SetEnabled(false);
  } else {
    Quarn::LogUtil::LogError(*this, Base::Format("No dot highlight for {0}.", _currentNumber));
  }
  // Gives an empty ref outside the list, so the count goes on when the highlight is missing or has
  // too few dots.
  const auto dot = [&dots](std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < dots.size() ? dots[static_cast<std::size_t>(i)]
                                                               : Ref<Platform::SpriteRenderer>{};
  };

  for (std::int32_t i = 0; i < _currentNumber; ++i) {
    if (_mathPath) {
      _mathPath->Highlight(i, false);
      _mathPath->Ping(i);
    }
    if (const auto shown = dot(i)) {
      shown->SetEnabled(true);
      TweenUtil::PingObject(shown->GameObject(), 0.2f);
    }
    Routine count = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(count);
    co_await Platform::WaitSeconds{0.3f};
  }
  co_await Platform::WaitSeconds{0.4f};

  if (_isOneMore) {
    Routine oneMore = PlayLocalizedSoundRoutine(_andOneMore);
    co_await std::move(oneMore);
    if (_mathPath) {
      _mathPath->Highlight(_currentNumber, false);
      _mathPath->Ping(_currentNumber);
    }
  } else {
    if (_mathPath) _mathPath->HighlightOff(_currentNumber - 1);
    co_await Platform::WaitSeconds{0.2f};
    if (const auto last = dot(_currentNumber - 1)) last->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    if (_mathPath) _mathPath->Ping(_currentNumber - 2);
  }
  Routine right = PlayNumberSoundRoutine(_rightNumber, 0.0f);
  co_await std::move(right);
  Routine rule = PlayLocalizedSoundRoutine(_isOneMore ? _thisNumberOneMoreAudioName
                                                      : _thisNumberOneLessAudioName);
  co_await std::move(rule);

  // Found by value, because DealNumbers does not keep the slot it chose.
  for (const Ref<SelectableTextNumber>& tile : _numbers) {
    if (!tile || tile->CurrentNumber() != _rightNumber) continue;
    if (const auto outline = OutlineOf(tile))
      TweenUtil::GlowOutlineAndStay(outline, 2.0f, {}, 0.4f);
  }
  // Not awaited, so the tiles can be tapped while the phrase is still playing.
  PlayLocalizedSound(_soHereItIsAudioName);
  SetTileCollidersEnabled(true);
  // Keeps a new drop from starting while the right tile is awaited; the button is enabled again
  // before the rewind.
  SetBoxColliderEnabled(false);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);

  SetBoxColliderEnabled(true);
  Routine rewind = TryWithoutMeAndRewind(SecondFailRewind());
  co_await std::move(rewind);
}

Routine MathChooseNumberByDiceOneMoreOneLessActivity::SecondFailRewind() {
  if (_diceHighlight) Platform::Object::Destroy(_diceHighlight);
  _diceHighlight = {};
  // Looked up before the reset, since ResetStateInternal empties _selectedTextNumber. After the
  // awaited right answer, the chosen tile is one of those whose outline was made to glow.
  if (const auto outline = OutlineOf(_selectedTextNumber)) outline->GameObject()->SetActive(false);
  co_await Platform::WaitSeconds{0.2f};
  ClassroomActivityBase::ResetState();
  if (_mathPath) {
    Routine hide = _mathPath->HideRoutine();
    co_await std::move(hide);
  }
  co_await Platform::WaitSeconds{0.3f};
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathChooseNumberByDiceOneMoreOneLessActivity::TutorialCoroutine() {
  // A cube dropped early ends this wait without any phrase; otherwise it ends as soon as one of
  // the two phrases is being spoken.
  Platform::WaitUntil explained{[this] {
    if (_isCubeDropped) return true;
    if (!CurrentAudioInfoIsPlaying()) return false;
    return IsCurrentPhrase(TaskExplanationPhrase) ||
           IsCurrentPhrase(_isOneMore ? _clickBoxWithOneMoreAudioName
                                      : _clickBoxWithOneLessAudioName);
  }};
  co_await std::move(explained);

  // Without a first cube the hand points at the activity's own position.
  const Platform::Vector3 box = _cube1 ? _cube1->Transform()->Position() : Transform()->Position();
  Routine boxHand =
      TutorialHelpHandCoroutine([this] { return _isCubeDropped; }, box, 5.0f, 5.0f, 1.5f);
  co_await std::move(boxHand);

  if (_text) {
    _text->SetText(
        Localizator::GetString(_isOneMore ? _oneMoreThan_Tutorial : _oneLessThan_Tutorial));
    TweenUtil::BlinkText(_text, 2.0f, {}, 0.4f);
  }
  const Ref<MathChooseNumberByDiceOneMoreOneLessActivity> self(this);
  // The two actions start and stop the tiles' blinking, and the predicate ends the wait at the
  // first tap on a tile, right or wrong.
  Routine tiles = WaitActivity(
      7.0f, [this] { return _isNumberSelected; }, Base::Action<>([self] {
        if (self) self->NumbersBlink();
      }),
      Base::Action<>([self] {
        if (self) self->StopNumbersBlink();
      }),
      0.0f);
  co_await std::move(tiles);

  Routine next =
      TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isNumberSelected); });
  co_await std::move(next);
}

// The base is asked first, and its answer decides whether there is anything to undo.
bool MathChooseNumberByDiceOneMoreOneLessActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathNumberGatesActivity::StopTutorialCoroutine();
  if (wasRunning) {
    // The blink can be stopped halfway through a fade, which would leave the text partly
    // transparent.
    if (_text) _text->SetAlpha(1.0f);
    StopWaitActivity();
    StopNumbersBlink();
  }
  return wasRunning;
}

void MathChooseNumberByDiceOneMoreOneLessActivity::NumbersBlink() {
  for (std::size_t i = 0; i < _numbers.size() && i < _tweens.size(); ++i) {
    const Ref<Platform::SpriteRenderer> outline = OutlineOf(_numbers[i]);
    if (!outline) continue;
    // Stored under the tile's index, which StopNumbersBlink uses to find it again. Tiles beyond
    // the size of _tweens do not blink.
    _tweens[i] = TweenUtil::GlowOutlineAndStay(
        outline, 2.0f,
        [outline] {
          if (!outline) return;
          Platform::Tweens::ToTarget(
              outline, [outline] { return outline->Color().a; },
              [outline](float alpha) {
                // The colour is read afresh at each step and only its alpha replaced, so the fade
                // keeps the outline's hue.
                Platform::Color color = outline->Color();
                color.a = alpha;
                outline->SetColor(color);
              },
              0.0f, kOutlineFadeDuration)
              .OnComplete([outline] {
                if (outline) TweenUtil::StopSpriteBlink(outline, false);
              });
        },
        0.4f);
  }
}

// Reached from the wait's stop action as well as from StopTutorialCoroutine, so it can be called
// when no blink has been started.
void MathChooseNumberByDiceOneMoreOneLessActivity::StopNumbersBlink() {
  if (_tweens.empty() || !_tweens.front()) return;
  for (std::size_t i = 0; i < _numbers.size() && i < _tweens.size(); ++i) {
    if (const auto outline = OutlineOf(_numbers[i])) {
      TweenUtil::StopOutlineBlink(outline, static_cast<int>(i), &_tweens);
    }
  }
}

}  // namespace Velmoor::App::Classroom
