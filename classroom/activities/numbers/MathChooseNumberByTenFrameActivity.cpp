/*
 * Runs a ten-frame task whose answer is picked on a number drum, and the tutorial that
 * demonstrates it. A subclass supplies the right number, _selectedNumber holds the current pick,
 * and IsCompleted compares the two. Taps write the pick at once, while EndScroll writes it from
 * the tile the drum reports. The tutorial lights overlay cells through a chain of coroutines
 * sharing _tweens and _isHighlighting, which tell StopTutorialCoroutine what has to be undone when
 * it breaks in. The drum is connected after the base activates and disconnected before the base
 * deactivates.
 */
#include "classroom/activities/numbers/MathChooseNumberByTenFrameActivity.h"

#include <algorithm>
#include <array>
#include <utility>

#include "classroom/activities/kit/HorizontalLoopLayoutGroup2D.h"
#include "classroom/activities/kit/Scroll2D.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;

namespace {

// The light and fade steps are both the length of a cell's tween and the wait before the next
// cell, so the cells follow one another. Four cells light in about 4 s and fade in about 0.8 s
// plus the frame waits.
constexpr float kNumberFrameLightStep = 1.0f;
constexpr float kNumberFrameMinAlpha = 0.4f;
constexpr float kNumberFrameHoldLit = 2.0f;
constexpr float kNumberFrameFadeStep = 0.2f;
constexpr float kNumberFrameHandDelay = 5.0f;
constexpr float kNumberFrameHandShown = 1.5f;

// An absent frame, an index outside its items and an empty cell all give an empty Ref, so callers
// test the result instead of checking the range themselves.
Ref<Platform::SpriteRenderer> NumberFrameCell(const Ref<TenFrame>& frame, std::int32_t index) {
  if (!frame || index < 0 || static_cast<std::size_t>(index) >= frame->Items().size()) return {};
  const auto& cell = frame->Items()[static_cast<std::size_t>(index)];
  return cell ? cell.As<Platform::SpriteRenderer>() : Ref<Platform::SpriteRenderer>();
}

void NumberFrameSetAlpha(const Ref<Platform::SpriteRenderer>& cell, float alpha) {
  if (!cell) return;
  Platform::Color color = cell->Color();
  color.a = alpha;
  cell->SetColor(color);
}

// Fades from the alpha the cell has when the tween starts down to 0. The cell is passed as the
// tween's target, and ClearOverlays kills running tweens by that same cell.
Tween NumberFrameFadeOut(const Ref<Platform::SpriteRenderer>& cell, float duration) {
  return Platform::Tweens::ToTarget(
      cell, [cell] { return cell->Color().a; }, [cell](float a) { NumberFrameSetAlpha(cell, a); },
      0.0f, duration);
}

}  // namespace

std::int32_t MathChooseNumberByTenFrameActivity::IntResult() const { return CorrectAnswerNumber(); }

std::string MathChooseNumberByTenFrameActivity::TaskExplanationFail1Phrase() const { return {}; }

bool MathChooseNumberByTenFrameActivity::IsCompleted() {
  return _selectedNumber == CorrectAnswerNumber();
}

void MathChooseNumberByTenFrameActivity::Activate() {
  MathChooseByTenFrameActivity::Activate();
  _drum.ConnectTo(*this, _numbersScroll, _numbersLayout);
}

void MathChooseNumberByTenFrameActivity::Deactivate() {
  _drum.Disconnect();
  MathChooseByTenFrameActivity::Deactivate();
}

// The base reset comes first because CorrectAnswerNumber is read afterwards: the tiles must be
// built for the group counts of the new round.
void MathChooseNumberByTenFrameActivity::ResetStateInternal() {
  MathChooseByTenFrameActivity::ResetStateInternal();
  const Ref<MathChooseNumberByTenFrameActivity> self(this);
  _drum.BuildTiles(
      *this, _numbersLayout, _numberTemplate, _numbersCount, CorrectAnswerNumber(), _maxNumber,
      _numbers,
      [self](LightableTextNumber& tile) {
        // The callback stays with the tile after this method has returned, so it holds its own Ref
        // to the activity and tests it before use.
        if (self) self->NumberClickHandler(tile);
      },
      FirstDrumNumber());
  // The drum stands on its second tile, which never shows the right number.
  if (_numbers.size() > 1 && _numbers[1]) NumberClickHandler(*_numbers[1]);
}

// The pick changes before the glide to the tile has ended, so IsCompleted can already be true
// while the strip is still moving.
void MathChooseNumberByTenFrameActivity::NumberClickHandler(LightableTextNumber& tile) {
  NumberDrum::MoveToTile(*this, _numbersScroll, tile);
  _selectedNumber = tile.CurrentNumber();
}

// When NumberAt finds no number for the child index, the previous pick stays.
void MathChooseNumberByTenFrameActivity::EndScroll(std::int32_t child) {
  if (const auto number = NumberDrum::NumberAt(_numbers, child)) _selectedNumber = *number;
}

void MathChooseNumberByTenFrameActivity::OnScroll() { _isDrumMoving = true; }

void MathChooseNumberByTenFrameActivity::SelectNumber(LightableTextNumber& tile) {
  _selectedNumber = tile.CurrentNumber();
}

void MathChooseNumberByTenFrameActivity::NumberPositionChanged(std::int32_t child, bool left) {
  NumberDrum::NumberPositionChanged(_numbers, child, left, _numbersCount, _maxNumber,
                                    FirstDrumNumber());
}

void MathChooseNumberByTenFrameActivity::MoveToNumber(std::int32_t number) {
  NumberDrum::MoveToNumber(*this, _numbersScroll, _numbers, _numbersLayout, _maxNumber, number,
                           FirstDrumNumber());
}

void MathChooseNumberByTenFrameActivity::HighlightNumber(
    std::span<const Ref<LightableTextNumber>> numbers, std::int32_t number) {
  // The loop has no early exit because a looping drum may show the same number on more than one
  // tile.
  for (const auto& tile : numbers)
    if (tile && tile->CurrentNumber() == number) tile->Highlight();
}

void MathChooseNumberByTenFrameActivity::UnhighlightNumber(
    std::span<const Ref<LightableTextNumber>> numbers, std::int32_t number) {
  for (const auto& tile : numbers)
    if (tile && tile->CurrentNumber() == number) tile->Unhighlight();
}

bool MathChooseNumberByTenFrameActivity::CheckDrumMoved() {
  return Quarn::Util::Check(_isDrumMoving);
}

// The base is stopped first and reports whether a tutorial was running; only then is there
// anything to undo. The flag is cleared here as well, since a stopped HighlightCoroutine does not
// reach its own last line.
bool MathChooseNumberByTenFrameActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseByTenFrameActivity::StopTutorialCoroutine();
  if (wasRunning) {
    StopHighlight();
    // Stopped in the 2 s hold the lit overlays would stay on screen through the hints.
    if (_isHighlighting) ClearOverlays();
    StopWaitActivity();
  }
  _isHighlighting = false;
  return wasRunning;
}

// Acts only while a phase holds tweens. They are killed before ClearOverlays restores the alpha,
// otherwise a running tween could write its own value over it.
void MathChooseNumberByTenFrameActivity::StopHighlight() {
  if (!_tweens || _tweens->empty()) return;
  for (Tween& tween : *_tweens) Quarn::Engine::TweenUtil::KillAndClear(tween, false);
  _tweens.reset();
  ClearOverlays();
}

void MathChooseNumberByTenFrameActivity::ClearOverlays() {
  for (const Ref<TenFrame>& frame : {_monkeysHighlight, _parrotsHighlight}) {
    if (!frame) continue;
    // Only cells below the shown count are restored, so the count may drop to 0 only after this
    // loop. A second call then finds nothing to do.
    for (std::int32_t i = 0; i < std::max(frame->CurrentNumber(), 0); ++i) {
      const auto cell = NumberFrameCell(frame, i);
      if (!cell) continue;
      Platform::Tweens::Kill(cell);
      NumberFrameSetAlpha(cell, 1.0f);
    }
    frame->SetCurrentNumber(0);
  }
}

// Shows one more cell per pass and starts its glow: with count 3 the frame shows 1, 2, then 3
// cells over 3 s. An absent frame ends the phase at once, without waiting.
Routine MathChooseNumberByTenFrameActivity::LightCells(Ref<TenFrame> frame, std::int32_t count) {
  _tweens.emplace(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    if (!frame) break;
    frame->SetCurrentNumber(i + 1);
    // StopHighlight may have emptied _tweens during the wait of the previous pass, so it is tested
    // again before it is indexed.
    if (const auto cell = NumberFrameCell(frame, i); cell && _tweens) {
      (*_tweens)[static_cast<std::size_t>(i)] = Quarn::Engine::TweenUtil::GlowOutlineAndStay(
          cell, kNumberFrameLightStep, {}, kNumberFrameMinAlpha);
    }
    co_await Platform::WaitSeconds{kNumberFrameLightStep};
  }
}

// Works from the last cell back, so the cells still shown always form a run from cell 0. With
// count 3, cell 2 fades first and the frame then shows 2.
Routine MathChooseNumberByTenFrameActivity::FadeCells(Ref<TenFrame> frame, std::int32_t count) {
  _tweens.emplace(static_cast<std::size_t>(count));
  for (std::int32_t i = count - 1; i >= 0; --i) {
    if (!frame) break;
    const auto cell = NumberFrameCell(frame, i);
    if (cell && _tweens)
      (*_tweens)[static_cast<std::size_t>(i)] = NumberFrameFadeOut(cell, kNumberFrameFadeStep);
    co_await Platform::WaitSeconds{kNumberFrameFadeStep};
    co_await Platform::EndOfFrame{};
    // The alpha goes back to opaque just before the count drops and takes the cell off the frame;
    // left at 0, the cell would be invisible the next time it is shown.
    NumberFrameSetAlpha(cell, 1.0f);
    if (frame) frame->SetCurrentNumber(i);
  }
}

Routine MathChooseNumberByTenFrameActivity::HighlightCoroutine() {
  const std::int32_t parrots = std::max(_currentNumber, 0);
  const std::int32_t monkeys = std::max(_currentNumber2, 0);
  _isHighlighting = true;
  Routine lightParrots = LightCells(_parrotsHighlight, parrots);
  co_await std::move(lightParrots);
  Routine lightMonkeys = LightCells(_monkeysHighlight, monkeys);
  co_await std::move(lightMonkeys);
  // No tweens are held during the pause, so StopHighlight does nothing there and _isHighlighting
  // alone marks the lit overlays for clearing.
  _tweens.reset();
  co_await Platform::WaitSeconds{kNumberFrameHoldLit};
  Routine fadeMonkeys = FadeCells(_monkeysHighlight, monkeys);
  co_await std::move(fadeMonkeys);
  Routine fadeParrots = FadeCells(_parrotsHighlight, parrots);
  co_await std::move(fadeParrots);
  _tweens.reset();
  _isHighlighting = false;
}

Routine MathChooseNumberByTenFrameActivity::TutorialCoroutine() {
  Platform::WaitUntil explained{[this] {
    return IsCurrentPhrase(TaskExplanationPhrase) ||
           IsCurrentPhrase(TaskExplanationFail1Phrase());
  }};
  co_await std::move(explained);
  Routine highlight = HighlightCoroutine();
  co_await std::move(highlight);

  std::int32_t choice = _selectedNumber;
  if (choice != CorrectAnswerNumber() && _numbersScroll) {
    // Excluding the current pick makes sure the drum has to turn, and excluding the right number
    // keeps the tutorial from giving the answer away. With 4 right and 2 picked, neither can be
    // chosen.
    const std::array<std::int32_t, 2> excluded = {CorrectAnswerNumber(), choice};
    if (const auto other = NumberDrum::RandomOtherNumber(*this, _maxNumber, excluded)) {
      MoveToNumber(*other);
      // Also ends when the drum comes to rest without a new pick, so a drum that cannot reach
      // the number does not hold the tutorial for ever.
      Platform::WaitUntil turned{[this, choice] {
        return _selectedNumber != choice || !_numbersScroll || !_numbersScroll->IsGliding();
      }};
      co_await std::move(turned);
      choice = _selectedNumber;
      // The hand is shown only if the drum really came to the demonstrated number; a child who
      // turned it elsewhere meanwhile needs no such hint.
      if (choice == *other && _numbersScroll) {
        // Cleared after the tutorial's own turn, so that only a later movement of the drum ends
        // the hand.
        _isDrumMoving = false;
        Routine hand = TutorialHelpHandCoroutine(
            [this] { return _isDrumMoving; }, _numbersScroll->Transform()->Position(),
            kNumberFrameHandDelay, kNumberFrameHandDelay, kNumberFrameHandShown);
        co_await std::move(hand);
      }
    }
  }
  // Cleared again so that movement from the previous step does not count for the accept-button
  // hand.
  _isDrumMoving = false;
  Routine next = TutorialNextHandCoroutine([this] { return CheckDrumMoved(); });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
