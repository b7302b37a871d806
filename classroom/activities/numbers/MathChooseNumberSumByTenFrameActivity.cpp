/*
 * Sets an addition task on two ten frames and explains it after mistakes. ResetState writes the
 * open equation, UpdateResult closes it once the answer is right, and CorrectAnswerNumber supplies
 * the sum that the equation and the hint use. On the second mistake OnSecondFail walks both frames
 * as one row of cells through CountedCell, then hands the sum to RewindDemonstration, which undoes
 * what the count has lit. The strip, the equation and the frames may be absent; the count then
 * goes on by voice.
 */
#include "classroom/activities/numbers/MathChooseNumberSumByTenFrameActivity.h"

#include <utility>

#include "base/Format.h"
#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/ui/text/RichTextWorld.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

// False for an empty cell too, so callers can pass on what CountedCell returns without a test of
// their own.
bool HasOutline(const Ref<Platform::GameObject>& cell) {
  return cell && cell->Transform()->Find(TweenUtil::OutlineName);
}

}  // namespace

void MathChooseNumberSumByTenFrameActivity::Awake() {
  MathChooseNumberByTenFrameActivity::Awake();
  if (_mathpath) _mathpath->Hide();
  if (_gatesHighlight) _gatesHighlight->SetActive(false);
}

std::int32_t MathChooseNumberSumByTenFrameActivity::CorrectAnswerNumber() const {
  return _currentNumber + _currentNumber2;
}

void MathChooseNumberSumByTenFrameActivity::SetEquation(const std::string& text) {
  if (_equation) _equation->SetText(text);
}

// The base reset runs first, so the equation is written from the numbers as they stand after it.
void MathChooseNumberSumByTenFrameActivity::ResetState(ResultType result) {
  MathChooseNumberByTenFrameActivity::ResetState(result);
  SetEquation(Base::Format("{0}+{1}=", _currentNumber, _currentNumber2));
}

// IsCompleted is asked after the base update. A wrong answer leaves the open equation as it is.
void MathChooseNumberSumByTenFrameActivity::UpdateResult(Base::Action<> onComplete) {
  MathChooseNumberByTenFrameActivity::UpdateResult(std::move(onComplete));
  if (IsCompleted()) {
    SetEquation(
        Base::Format("{0}+{1}={2}", _currentNumber, _currentNumber2, CorrectAnswerNumber()));
  }
}

// With number 2 and number2 3, i = 1 gives parrot cell 1 and i = 4 gives monkey cell 4 - 2 = 2. A
// missing frame, a missing cell or an index past the cells gives an empty reference.
Ref<Platform::GameObject> MathChooseNumberSumByTenFrameActivity::CountedCell(std::int32_t i) const {
  const bool parrot = i < _currentNumber;
  const Ref<TenFrame>& frame = parrot ? _parrots : _monkeys;
  const std::int32_t cell = parrot ? i : i - _currentNumber;
  if (!frame || cell < 0) return {};
  const auto& cells = frame->Items();
  const auto index = static_cast<std::size_t>(cell);
  if (index >= cells.size() || !cells[index]) return {};
  return cells[index]->GameObject();
}

Routine MathChooseNumberSumByTenFrameActivity::OnSecondFail() {
  const std::int32_t sum = CorrectAnswerNumber();
  Routine together = PlayLocalizedSoundRoutine(_letsCountThemTogetherAudioName);
  co_await std::move(together);
  if (_mathpath) _mathpath->Show();
  for (std::int32_t i = 0; i < sum; ++i) {
    const Ref<Platform::GameObject> cell = CountedCell(i);
    if (HasOutline(cell)) TweenUtil::PingAndOutline(cell);
    if (_mathpath) {
      _mathpath->Highlight(i, false);
      _mathpath->Select(i, true);
      _mathpath->Ping(i);
    }
    // The voice is awaited before the next cell, which keeps outline, strip and speech in step. i
    // counts from 0, the spoken number from 1.
    Routine say = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(say);
    co_await Platform::WaitSeconds{0.4f};
  }
  MoveToNumber(sum);
  co_await Platform::WaitSeconds{0.2f};
  Routine saySum = PlayNumberSoundRoutine(sum, 0.0f);
  co_await std::move(saySum);
  HighlightNumber(_numbers, sum);
  Routine soThis = PlayLocalizedSoundRoutine(_soThisIsHowManySumAudioName);
  co_await std::move(soThis);
  Routine rewind = TryWithoutMeAndRewind(RewindDemonstration(sum));
  co_await std::move(rewind);
}

Routine MathChooseNumberSumByTenFrameActivity::RewindDemonstration(std::int32_t sum) {
  co_await Platform::WaitSeconds{0.3f};
  UnhighlightNumber(_numbers, sum);
  if (_mathpath) {
    _mathpath->Reset();
    _mathpath->Hide();
  }
  co_await Platform::WaitSeconds{0.1f};
  // The outlines go out from the last cell back to the first. No pause follows cell 0, so a sum of
  // 5 waits four times.
  for (std::int32_t i = sum - 1; i >= 0; --i) {
    const Ref<Platform::GameObject> cell = CountedCell(i);
    if (HasOutline(cell)) TweenUtil::DeactivateOutline(cell);
    if (i > 0) co_await Platform::WaitSeconds{0.1f};
  }
  // The drum is turned away from the sum too: left on it, the child would only have to accept.
  const std::int32_t number = _currentNumber;
  const std::int32_t notThese[] = {number, sum};
  // An empty result means the range holds no other number. With _maxNumber 2 and the sum 1+1, both
  // 1 and 2 are barred; the second draw then bars only the sum and can give 1.
  std::optional<std::int32_t> drawn = NumberDrum::RandomOtherNumber(*this, _maxNumber, notThese);
  if (!drawn) {
    const std::int32_t notSum[] = {sum};
    drawn = NumberDrum::RandomOtherNumber(*this, _maxNumber, notSum);
    Quarn::LogUtil::LogWarning(
        *this,
        Base::Format("No number from 1 to {0} other than {1} and {2} to turn the drum to; {3}.",
                     _maxNumber, number, sum,
                     drawn ? Base::Format("{0} is used", *drawn) : std::string("it stays")));
  }
  if (drawn) {
    // The selection is set together with the drum, so both stand for the same number when the
    // child accepts.
    _selectedNumber = *drawn;
    MoveToNumber(*drawn);
  }
  co_await Platform::WaitSeconds{0.5f};
}

}  // namespace Velmoor::App::Classroom
