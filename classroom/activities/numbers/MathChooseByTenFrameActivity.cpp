/*
 * Fills two ten frames on each reset and walks them side by side as a spoken count. ResetState
 * pushes the numbers read by GetProperties into the frames once the base reset is done. The
 * demonstration takes its counts back from the frames rather than from those numbers, so it
 * follows what is on screen even when a frame did not take its number.
 */
#include "classroom/activities/numbers/MathChooseByTenFrameActivity.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;

namespace {

constexpr float kTenFrameCountPause = 0.1f;
constexpr float kTenFrameCountEndPause = 0.4f;
constexpr float kTenFrameCrossPing = 0.2f;

// Shows `number` cells; a frame without that many cells keeps what it showed (logged).
void TenFrameShowCells(const ClassroomActivityBase& lesson, const Ref<TenFrame>& frame,
                       const char* what, std::int32_t number) {
  if (!frame) {
    Quarn::LogUtil::LogError(lesson, Base::Format("The {0}' ten frame is missing.", what));
    return;
  }
  frame->SetCurrentNumber(number);
  // The count is read back because that is how a frame that did not take the number is noticed.
  if (frame->CurrentNumber() != number) {
    Quarn::LogUtil::LogError(
        lesson, Base::Format("The {0}' ten frame cannot show {1} of {2} cells.", what, number,
                             frame->Items().size()));
  }
}

// A missing frame or a negative count becomes 0, so it adds no steps to the count.
std::int32_t TenFrameShown(const Ref<TenFrame>& frame) {
  return frame ? std::max(frame->CurrentNumber(), 0) : 0;
}

}  // namespace

void MathChooseByTenFrameActivity::GetProperties() {
  MathNumberGatesActivity::GetProperties();
  _currentNumber2 = GetPropertyInt("number2", 0);
}

void MathChooseByTenFrameActivity::ResetState(ResultType result) {
  MathNumberGatesActivity::ResetState(result);
  TenFrameShowCells(*this, _parrots, "parrots", _currentNumber);
  TenFrameShowCells(*this, _monkeys, "monkeys", _currentNumber2);
}

void MathChooseByTenFrameActivity::ResetStateInternal() {
  MathNumberGatesActivity::ResetStateInternal();
}

Routine MathChooseByTenFrameActivity::HighlightMonkeysAndParrots(
    std::shared_ptr<Crosses> crosses, Base::Action<std::int32_t> onHighlight) {
  // The larger group sets the length. With 3 parrots and 5 monkeys there are 5 steps; at i = 3 the
  // parrots' cell gets a cross, the monkeys' cell is pinged, and 4 is said. With both at 0 only
  // the end pause remains.
  const std::int32_t count = std::max(TenFrameShown(_parrots), TenFrameShown(_monkeys));
  bool reported = false;
  const auto mark = [&](const Ref<TenFrame>& frame, std::int32_t i) {
    if (!frame) return;
    const auto& items = frame->Items();
    const Ref<Platform::Renderer> cell =
        static_cast<std::size_t>(i) < items.size() ? items[static_cast<std::size_t>(i)] : nullptr;
    if (!cell) {
      // The view gives each frame ten cells; a shorter one is counted without its marks.
      if (!reported)
        Quarn::LogUtil::LogError(*this, Base::Format("A ten frame has no cell {0} to count.", i));
      reported = true;
      return;
    }
    if (i < TenFrameShown(frame)) {
      Quarn::Engine::TweenUtil::PingAndOutline(cell->GameObject());
      return;
    }
    if (!_crossTemplate) return;
    // The clone becomes a sibling of the cell, not its child, so it has to be given the cell's
    // position; it is activated in case the template is kept hidden.
    const Ref<Platform::GameObject> cross =
        Platform::Object::Instantiate(_crossTemplate, cell->Transform()->Parent(), false);
    cross->SetActive(true);
    cross->Transform()->SetPosition(cell->Transform()->Position());
    if (crosses) crosses->push_back(cross);
    Quarn::Engine::TweenUtil::PingObject(cross, kTenFrameCrossPing);
  };
  for (std::int32_t i = 0; i < count; ++i) {
    mark(_parrots, i);
    mark(_monkeys, i);
    if (onHighlight) onHighlight(i);
    Routine number = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(number);
    co_await Platform::WaitSeconds{kTenFrameCountPause};
  }
  co_await Platform::WaitSeconds{kTenFrameCountEndPause};
}

}  // namespace Velmoor::App::Classroom
