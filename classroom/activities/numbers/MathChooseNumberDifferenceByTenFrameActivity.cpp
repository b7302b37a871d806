/*
 * Asks for the difference between two ten frames and explains it after mistakes. The second hint
 * is one long coroutine: it counts each frame aloud, compares them side by side, names the
 * difference, waits for the right pick and rewinds. The crosses of the comparison live in a shared
 * list, which also supplies the spoken difference and is emptied by either the rewind or a reset.
 * A reset therefore has to undo whatever a hint stopped halfway has left on the scene.
 */
#include "classroom/activities/numbers/MathChooseNumberDifferenceByTenFrameActivity.h"

#include <cstdlib>
#include <utility>

#include "base/Format.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

// Cell i of the frame when it has one with an "Outline" child: the hints outline only those.
Ref<Platform::Renderer> OutlinedCell(const Ref<TenFrame>& frame, std::int32_t i) {
  if (!frame || i < 0) return {};
  const auto& cells = frame->Items();
  const auto index = static_cast<std::size_t>(i);
  if (index >= cells.size() || !cells[index]) return {};
  if (!cells[index]->Transform()->Find(TweenUtil::OutlineName)) return {};
  return cells[index];
}

// An absent frame counts as 0, so the hint's loops over its cells simply do not run.
std::int32_t Shown(const Ref<TenFrame>& frame) { return frame ? frame->CurrentNumber() : 0; }

}  // namespace

// The order of the groups does not matter: 7 and 4 give 3, as do 4 and 7, and equal groups give 0.
std::int32_t MathChooseNumberDifferenceByTenFrameActivity::CorrectAnswerNumber() const {
  return std::abs(_currentNumber - _currentNumber2);
}

// The first mistake speaks this same phrase, and the base tutorial accepts it as a sign that the
// explanation has begun.
std::string MathChooseNumberDifferenceByTenFrameActivity::TaskExplanationFail1Phrase() const {
  return _countAndTellDifferenceAudioName;
}

void MathChooseNumberDifferenceByTenFrameActivity::ResetStateInternal() {
  // A second hint stopped before its rewind leaves its crosses behind.
  Quarn::Engine::EngineUtil::ClearAndDestroy(*_crosses);
  // A second hint stopped while waiting for the answer would leave the gates lit.
  if (_gatesHighlight) _gatesHighlight->SetActive(false);
  MathChooseNumberByTenFrameActivity::ResetStateInternal();
}

Routine MathChooseNumberDifferenceByTenFrameActivity::OnFirstFail() {
  Routine again = PlayLocalizedSoundRoutine(_countAndTellDifferenceAudioName);
  co_await std::move(again);
}

// Each spoken number is awaited, so the speech sets the pace of the count. A cell without an
// outline is still counted aloud. The outlines stay on afterwards, and the caller takes them off.
Routine MathChooseNumberDifferenceByTenFrameActivity::CountFrame(Ref<TenFrame> frame,
                                                                 std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    if (const auto cell = OutlinedCell(frame, i)) TweenUtil::PingAndOutline(cell);
    Routine say = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(say);
  }
}

Routine MathChooseNumberDifferenceByTenFrameActivity::OnSecondFail() {
  // Both counts are read once, so every loop of the hint works with the same numbers.
  const std::int32_t parrots = Shown(_parrots);
  const std::int32_t monkeys = Shown(_monkeys);

  Routine countParrots = PlayLocalizedSoundRoutine(_letsCountParrotsAudioName);
  co_await std::move(countParrots);
  Routine parrotsCounted = CountFrame(_parrots, parrots);
  co_await std::move(parrotsCounted);
  co_await Platform::WaitSeconds{0.4f};
  for (std::int32_t i = 0; i < parrots; ++i) {
    // The pause falls between cells and not before the first: four outlines go off within 0.3 s.
    if (i > 0) co_await Platform::WaitSeconds{0.1f};
    if (const auto cell = OutlinedCell(_parrots, i)) TweenUtil::DeactivateOutline(cell);
  }

  Routine countMonkeys = PlayLocalizedSoundRoutine(_letsCountMonkeysAudioName);
  co_await std::move(countMonkeys);
  Routine monkeysCounted = CountFrame(_monkeys, monkeys);
  co_await std::move(monkeysCounted);
  for (std::int32_t i = 0; i < monkeys; ++i) {
    if (i > 0) co_await Platform::WaitSeconds{0.1f};
    if (const auto cell = OutlinedCell(_monkeys, i)) TweenUtil::DeactivateOutline(cell);
  }

  Routine compare = PlayLocalizedSoundRoutine(_letsCompareAudioName);
  co_await std::move(compare);
  // A fresh list is set before the comparison starts and shared with it, so the crosses can be
  // reached from here and from a reset.
  _crosses = std::make_shared<Crosses>();
  Routine sideBySide = HighlightMonkeysAndParrots(_crosses, {});
  co_await std::move(sideBySide);
  co_await Platform::WaitSeconds{0.4f};

  for (std::int32_t i = 0; i < parrots; ++i) {
    if (const auto cell = OutlinedCell(_parrots, i)) TweenUtil::DeactivateOutline(cell);
  }
  for (std::int32_t i = 0; i < monkeys; ++i) {
    if (const auto cell = OutlinedCell(_monkeys, i)) TweenUtil::DeactivateOutline(cell);
  }
  // The glows are started without waiting, so the crosses light up together while the difference
  // is being spoken.
  for (const Ref<Platform::GameObject>& cross : *_crosses) {
    if (!cross) continue;
    if (const auto sprite = cross->GetComponent<Platform::SpriteRenderer>()) {
      TweenUtil::GlowSpriteAndStay(sprite, 2.0f, 0.0f, 0.4f);
    }
  }
  // The number of crosses fills the phrase id: 3 parrots against 5 monkeys leave two crosses,
  // which gives the id ending in "2more".
  Routine difference = PlayLocalizedSoundRoutine(
      Base::Format(_parrotsLessThanMonkeysAudioNameTemplate, _crosses->size()), {}, false, true);
  co_await std::move(difference);
  co_await Platform::WaitSeconds{0.3f};

  Routine findIt = PlayLocalizedSoundRoutine(_nowFindThisNumberAudioName);
  co_await std::move(findIt);
  if (_gatesHighlight) _gatesHighlight->SetActive(true);
  const std::int32_t answer = CorrectAnswerNumber();
  // Waiting makes sense only for a number the drum can show. With _maxNumber 5, groups of 8 and 1
  // differ by 7, and the wait could not be ended by a right pick.
  if (answer >= FirstDrumNumber() && answer <= _maxNumber) {
    Routine answered = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(answered);
  } else {
    // A difference above maxNumber cannot be set on the drum.
    Quarn::LogUtil::LogWarning(
        *this,
        Base::Format("The difference {0} is not on the drum ({1} to {2}); the hint goes on.",
                     answer, FirstDrumNumber(), _maxNumber));
  }
  if (_gatesHighlight) _gatesHighlight->SetActive(false);
  co_await Platform::WaitSeconds{0.4f};

  // The removal of the crosses is handed to the rewind as its demonstration and runs the usual
  // DuringRewindRoutine itself at the end.
  Routine rewind = TryWithoutMeAndRewind(RemoveCrossesDemonstration());
  co_await std::move(rewind);
}

Routine MathChooseNumberDifferenceByTenFrameActivity::RemoveCrossesDemonstration() {
  co_await Platform::WaitSeconds{0.1f};
  // The exchange leaves an empty list and not a null pointer, because ResetStateInternal and
  // HintCrosses dereference _crosses without a test.
  const std::shared_ptr<Crosses> crosses = std::exchange(_crosses, std::make_shared<Crosses>());
  for (std::size_t i = 0; i < crosses->size(); ++i) {
    if (i > 0) co_await Platform::WaitSeconds{0.2f};
    Quarn::Engine::EngineUtil::DestroyObject((*crosses)[i]);
  }
  Routine during = DuringRewindRoutine();
  co_await std::move(during);
}

}  // namespace Velmoor::App::Classroom
