/*
 * Runs a lesson in which two number drums have to be turned to the two terms of a sum. The first
 * drum is driven by the base class; the code here adds the second one. ResetStateInternal builds
 * its tiles and clears its state, and ResetState puts the sum and the terms on the sign and the
 * dice. Scrolls and taps set _selectedNumber2, which IsCompleted checks together with the base's
 * _selectedNumber, and the second hint waits on the same two values. Activate has to connect
 * _drum2 before its scroll events can arrive.
 */
#include "classroom/activities/bonds/MathNumberBondsChooseTermsWithCounterActivity.h"

#include <utility>

#include "classroom/activities/bonds/BondDiceOutlines.h"
#include "classroom/activities/bonds/TwoDrumsLightableTextNumber.h"
#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/Dice.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;

namespace {

constexpr float kTwoDrumsHandReach = 2.0f;
constexpr float kTwoDrumsHandStartDelay = 5.0f;
constexpr float kTwoDrumsHandDelay = 5.0f;
constexpr float kTwoDrumsHandDuration = 3.0f;
constexpr float kTwoDrumsHandScale = 0.7f;

// Sinks or raises the tiles of one drum together. The front tile stands for the whole drum, so
// OnScroll and OnScroll2 can call this at each scroll step without sinking the tiles again; for
// that it has to be a TwoDrumsLightableTextNumber. Tiles of another type are passed over.
void TwoDrumsMoveTilesBack(const std::vector<Ref<LightableTextNumber>>& tiles, bool back) {
  if (tiles.empty()) return;
  const auto first = tiles.front().As<TwoDrumsLightableTextNumber>();
  // The drum sinks once per spin, at its first scroll step.
  if (back && first && first->IsBack()) return;
  for (const Ref<LightableTextNumber>& tile : tiles) {
    const auto twoDrums = tile.As<TwoDrumsLightableTextNumber>();
    if (!twoDrums) continue;
    if (back) {
      twoDrums->MoveBack();
    } else {
      twoDrums->MoveForward();
    }
  }
}

}  // namespace

void MathNumberBondsChooseTermsWithCounterActivity::GetProperties() {
  MathNumberGatesWithCounterActivity::GetProperties();
  _currentNumber2 = GetPropertyInt("number2", 0);
}

void MathNumberBondsChooseTermsWithCounterActivity::Activate() {
  MathNumberGatesWithCounterActivity::Activate();
  const Ref<MathNumberBondsChooseTermsWithCounterActivity> self(this);
  _drum2.Connect(
      _numbers2Scroll, _numbers2Layout,
      [self] {
        if (self) self->OnScroll2();
      },
      [self](std::int32_t child) {
        if (self) self->EndScroll2(child);
      },
      [self](std::int32_t child, bool left) {
        if (self) self->NumberPositionChanged2(child, left);
      });
}

void MathNumberBondsChooseTermsWithCounterActivity::Deactivate() {
  _drum2.Disconnect();
  MathNumberGatesWithCounterActivity::Deactivate();
}

// The sum is derived from the terms: 3 and 4 give 7. The dice get their numbers before Collect
// runs, and the second hint takes its dot counts from the outline lists handed over here.
void MathNumberBondsChooseTermsWithCounterActivity::ResetState(ResultType result) {
  MathNumberGatesWithCounterActivity::ResetState(result);
  _sum = _currentNumber + _currentNumber2;
  if (_sumText) _sumText->SetCurrentNumber(_sum);
  if (_number1Dice) _number1Dice->SetCurrentNumber(_currentNumber);
  if (_number2Dice) _number2Dice->SetCurrentNumber(_currentNumber2);
  BondDiceOutlines::Collect(_number1Dice, _currentNumber, _number1DiceOutlines,
                            _number1DiceOutlineTweens);
  BondDiceOutlines::Collect(_number2Dice, _currentNumber2, _number2DiceOutlines,
                            _number2DiceOutlineTweens);
}

void MathNumberBondsChooseTermsWithCounterActivity::ResetStateInternal() {
  MathNumberGatesWithCounterActivity::ResetStateInternal();
  const Ref<MathNumberBondsChooseTermsWithCounterActivity> self(this);
  // Template, count and maximum are the same fields the first drum uses, so changing one of them
  // changes both drums.
  _drum2.BuildTiles(*this, _numbers2Layout, _numberTemplate, _numbersCount, _currentNumber2,
                    _maxNumber, _numbers2, [self](LightableTextNumber& tile) {
                      if (self) self->NumberClickHandler2(tile);
                    });
  // EndScroll2 leaves this flag set, so a drum that was turned and has stopped still counts as
  // moved for the tutorial.
  _isDrum2Moving = false;
  StopHighlight();
  LightSum(false);
  // A restart starts with both drums unchosen, not with the second one still answered.
  _selectedNumber2 = -1;
}

// Each drum is compared with its own term, so a right total is not enough. An unchosen second drum
// holds -1, which differs even from a missing term, read as 0.
bool MathNumberBondsChooseTermsWithCounterActivity::IsCompleted() {
  return _selectedNumber == _currentNumber && _selectedNumber2 == _currentNumber2;
}

// ---- the drums ---------------------------------------------------------------------------------

void MathNumberBondsChooseTermsWithCounterActivity::OnScroll() {
  MathNumberGatesWithCounterActivity::OnScroll();
  TwoDrumsMoveTilesBack(_numbers, true);
}

void MathNumberBondsChooseTermsWithCounterActivity::EndScroll(std::int32_t child) {
  MathNumberGatesWithCounterActivity::EndScroll(child);
  TwoDrumsMoveTilesBack(_numbers, false);
}

void MathNumberBondsChooseTermsWithCounterActivity::OnScroll2() {
  _isDrum2Moving = true;
  TwoDrumsMoveTilesBack(_numbers2, true);
}

void MathNumberBondsChooseTermsWithCounterActivity::EndScroll2(std::int32_t child) {
  const auto number = NumberDrum::NumberAt(_numbers2, child);
  // A child outside the tiles returns before anything changes: the tiles stay sunk and the
  // previous selection stands until a valid tile is reported.
  if (!number) return;
  TwoDrumsMoveTilesBack(_numbers2, false);
  _selectedNumber2 = *number;
}

// The tapped number counts as chosen at once, without waiting for EndScroll2, which sets the
// selection again when the end of a scroll is reported.
void MathNumberBondsChooseTermsWithCounterActivity::NumberClickHandler2(LightableTextNumber& tile) {
  NumberDrum::MoveToTile(*this, _numbers2Scroll, tile);
  _selectedNumber2 = tile.CurrentNumber();
}

void MathNumberBondsChooseTermsWithCounterActivity::NumberPositionChanged2(std::int32_t child,
                                                                           bool left) {
  NumberDrum::NumberPositionChanged(_numbers2, child, left, _numbersCount, _maxNumber);
}

void MathNumberBondsChooseTermsWithCounterActivity::SelectNumber2(LightableTextNumber& tile) {
  _selectedNumber2 = tile.CurrentNumber();
}

void MathNumberBondsChooseTermsWithCounterActivity::MoveToNumber2(std::int32_t number) {
  NumberDrum::MoveToNumber(*this, _numbers2Scroll, _numbers2, _numbers2Layout, _maxNumber, number);
}

bool MathNumberBondsChooseTermsWithCounterActivity::CheckDrum2Moved() {
  return Quarn::Util::Check(_isDrum2Moving);
}

// ---- hints -------------------------------------------------------------------------------------

void MathNumberBondsChooseTermsWithCounterActivity::StopHighlight() {
  // Dice and drums are cleared together, so the hint has to switch on again whatever should stay
  // visible in its next step.
  BondDiceOutlines::StopAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  BondDiceOutlines::StopAll(_number2DiceOutlines, _number2DiceOutlineTweens);
  ShowHighlight(_gatesHighlight, false);
  ShowHighlight(_gatesHighlight2, false);
}

void MathNumberBondsChooseTermsWithCounterActivity::ShowHighlight(
    const Ref<Platform::GameObject>& highlight, bool shown) {
  if (highlight) highlight->SetActive(shown);
}

// StopHighlight does not cover the sum sign, so it has to be unlit separately; ResetStateInternal
// does this for a hint that was cut short.
void MathNumberBondsChooseTermsWithCounterActivity::LightSum(bool lit) {
  if (!_sumText) return;
  if (lit) {
    _sumText->Highlight();
  } else {
    _sumText->Unhighlight();
  }
}

// Takes the phrase by value so that the coroutine owns its text; with a reference, the caller's
// string could be gone before the routine resumes.
Routine MathNumberBondsChooseTermsWithCounterActivity::Say(std::string phrase) {
  Routine speech = PlayLocalizedSoundRoutine(std::move(phrase));
  co_await std::move(speech);
}

Routine MathNumberBondsChooseTermsWithCounterActivity::SayNumber(std::int32_t number) {
  return PlayNumberSoundRoutine(number, 0.0f);
}

Routine MathNumberBondsChooseTermsWithCounterActivity::OnFirstFail() {
  Routine phrase = MathNumberGatesWithCounterActivity::OnFirstFail();
  co_await std::move(phrase);
  co_await Platform::WaitSeconds{0.5f};
  Routine sum = SayNumber(_sum);
  co_await std::move(sum);
}

Routine MathNumberBondsChooseTermsWithCounterActivity::OnSecondFail() {
  using namespace BondDiceOutlines;
  Routine intro = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2);
  co_await std::move(intro);
  // Lights one more dot with each spoken number; waiting for the sound inside the loop keeps light
  // and voice in step. Three outlines give 1, 2, 3.
  for (std::size_t i = 0; i < _number1DiceOutlines.size(); ++i) {
    Glow(_number1DiceOutlines, _number1DiceOutlineTweens, i);
    Routine counted = SayNumber(static_cast<std::int32_t>(i) + 1);
    co_await std::move(counted);
  }
  Routine set1 = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1);
  co_await std::move(set1);
  ShowHighlight(_gatesHighlight, true);
  // The lambda is true while the first drum's choice is still wrong, so the hint moves on once
  // _selectedNumber equals the term.
  Routine drum1 =
      WaitingForPlayerActionRoutine([this] { return _selectedNumber != _currentNumber; }, 0.0f);
  co_await std::move(drum1);

  StopHighlight();
  Routine second = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_2);
  co_await std::move(second);
  for (std::size_t i = 0; i < _number2DiceOutlines.size(); ++i) {
    Glow(_number2DiceOutlines, _number2DiceOutlineTweens, i);
    Routine counted = SayNumber(static_cast<std::int32_t>(i) + 1);
    co_await std::move(counted);
  }
  Routine set2 = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_1);
  co_await std::move(set2);
  ShowHighlight(_gatesHighlight2, true);
  Routine drum2 =
      WaitingForPlayerActionRoutine([this] { return _selectedNumber2 != _currentNumber2; }, 0.0f);
  co_await std::move(drum2);

  StopHighlight();
  Routine together = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_3);
  co_await std::move(together);
  co_await Platform::WaitSeconds{1.0f};
  LightSum(true);
  Routine sum = SayNumber(_sum);
  co_await std::move(sum);
  co_await Platform::WaitSeconds{0.5f};
  LightSum(false);
  Routine terms = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_4);
  co_await std::move(terms);

  // In this step the lights add up: the second dice and drum join the first, so both terms are
  // visible together until StopHighlight.
  GlowAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  ShowHighlight(_gatesHighlight, true);
  Routine term1 = SayNumber(_currentNumber);
  co_await std::move(term1);
  co_await Platform::WaitSeconds{0.5f};
  GlowAll(_number2DiceOutlines, _number2DiceOutlineTweens);
  ShowHighlight(_gatesHighlight2, true);
  Routine term2 = SayNumber(_currentNumber2);
  co_await std::move(term2);
  co_await Platform::WaitSeconds{0.5f};

  StopHighlight();
  Routine countOn = Say(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithCounter_Mis2_5);
  co_await std::move(countOn);
  GlowAll(_number1DiceOutlines, _number1DiceOutlineTweens);
  Routine start = SayNumber(_currentNumber);
  co_await std::move(start);
  co_await Platform::WaitSeconds{0.5f};
  // Counts on from the first term. With 3 and 4, the 3 has just been said; j = 0 then gives 3 + 0
  // + 1 = 4, and j = 3 gives 7, the sum.
  for (std::size_t j = 0; j < _number2DiceOutlines.size(); ++j) {
    Glow(_number2DiceOutlines, _number2DiceOutlineTweens, j);
    Routine counted = SayNumber(_currentNumber + static_cast<std::int32_t>(j) + 1);
    co_await std::move(counted);
  }
  co_await Platform::WaitSeconds{0.5f};

  StopHighlight();
  co_await Platform::WaitSeconds{0.5f};
  LightSum(true);
  Routine total = SayNumber(_sum);
  co_await std::move(total);
  co_await Platform::WaitSeconds{0.5f};

  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// Turns the drums away one after the other, with a pause after each, and then resets. A term of 1
// sends its drum to 2; a term of 5 sends it to 1.
Routine MathNumberBondsChooseTermsWithCounterActivity::DuringRewindRoutine() {
  // Never left on the right number.
  MoveToNumber(_currentNumber == 1 ? 2 : 1);
  co_await Platform::WaitSeconds{1.0f};
  MoveToNumber2(_currentNumber2 == 1 ? 2 : 1);
  co_await Platform::WaitSeconds{1.0f};
  // The qualified name is needed: the ResetState(ResultType) declared in this class hides the
  // overload without arguments.
  ClassroomActivityBase::ResetState();
  co_await Platform::WaitSeconds{2.0f};
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsChooseTermsWithCounterActivity::TutorialCoroutine() {
  const Vector3 reach{kTwoDrumsHandReach, 0.0f, 0.0f};
  if (_numbersScroll) {
    const Vector3 drum = _numbersScroll->Transform()->Position();
    Routine hand = TutorialMovingHandCoroutine(
        [this] { return Quarn::Util::Check(_isDrumMoving); }, drum - reach, drum + reach,
        kTwoDrumsHandStartDelay, kTwoDrumsHandDelay, kTwoDrumsHandDuration, kTwoDrumsHandScale);
    co_await std::move(hand);
  }
  // The second drum's hand is skipped if the child has already turned that drum, for example while
  // the hand was still at the first one.
  if (!_isDrum2Moving && _numbers2Scroll) {
    const Vector3 drum = _numbers2Scroll->Transform()->Position();
    Routine hand = TutorialMovingHandCoroutine(
        [this] { return CheckDrum2Moved(); }, drum - reach, drum + reach, kTwoDrumsHandStartDelay,
        kTwoDrumsHandDelay, kTwoDrumsHandDuration, kTwoDrumsHandScale);
    co_await std::move(hand);
  }
  Routine next = TutorialNextHandCoroutine(
      [this] { return Quarn::Util::Check(_isDrumMoving) || CheckDrum2Moved(); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
