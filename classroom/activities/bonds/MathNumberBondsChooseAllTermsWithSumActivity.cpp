/*
 * Runs a lesson in which numbered sashes are tapped or dragged into windows until every window
 * accepts its sash for the sum. Waking sets up the move slots and the drag callbacks, and each
 * reset deals new numbers at random. A placement is recorded twice, as the window's selected sash
 * and as the sash's LastPointIndex, where -1 means home; only during a drag does LastPointIndex
 * still name the window just left. Flights use one slot per sash, so an old flight is stopped
 * before the next begins.
 */
#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/collections/ArrayExtRandom.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Util;

namespace {

// Gives an empty Ref for an index outside the list, which callers rely on for -1. The negative
// test must come before the cast, since -1 would turn into a huge unsigned number. With three
// items, index 2 gives the last one, while 3 and -1 give nothing.
template <class T>
Ref<T> WindowsLessonAt(const std::vector<Ref<T>>& items, std::int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return {};
  return items[static_cast<std::size_t>(index)];
}

Vector3 WindowsLessonMidpoint(const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; }

}  // namespace

// ---- creation ----------------------------------------------------------------------------------

void MathNumberBondsChooseAllTermsWithSumActivity::Awake() {
  MathNumberActivity::Awake();
  const std::size_t n = _windows.size();
  if (n == 0) LogUtil::LogError(*this, "The house has no windows.");
  if (_inventory.size() != n) {
    LogUtil::LogError(
        *this, Base::Format("The inventory has {0} sashes for {1} windows.", _inventory.size(), n));
  }
  // The slots are counted by windows but used by sash index. With three windows and four sashes,
  // sash 3 has no slot and is not handed to the drag logic either.
  _moveTweens.assign(n, nullptr);
  _moveCoroutines.assign(n, {});

  DragAndDropLogic::Draggables draggables;
  std::vector<Platform::Vector2> dropPoints;
  for (std::size_t i = 0; i < n; ++i) {
    const auto index = static_cast<std::int32_t>(i);
    if (const Ref<Window> window = WindowAt(index)) {
      window->TapSound = _parrotTapSound;
      if (!window->_rightSash) {
        LogUtil::LogError(*this, Base::Format("Window {0} has no right sash place; its own "
                                              "place is used.",
                                              index));
      }
      const Vector3 point = window->RightSashPosition();
      dropPoints.emplace_back(point.x, point.y);
    } else {
      LogUtil::LogError(*this, Base::Format("Window {0} is missing.", index));
      // Far away: nothing is ever dropped into a window that is not there.
      dropPoints.emplace_back(1.0e6f, 1.0e6f);
    }
    // A missing sash still adds an empty entry. Leaving it out would shift the later ones, and the
    // index in the drag callbacks would no longer match _inventory.
    const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
    if (!sash) LogUtil::LogError(*this, Base::Format("Inventory sash {0} is missing.", index));
    draggables.push_back(sash ? sash->DraggableObject()
                              : Ref<Velmoor::Lib::Util::BaseDraggableObject>{});
  }

  // The callbacks hold this reference and test it on each call. When it is empty, three of them do
  // nothing and the skip test answers true.
  const Ref<MathNumberBondsChooseAllTermsWithSumActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _dragAndDropLogic->Initialization(
      std::move(draggables), std::move(dropPoints),
      [self](int i) {
        if (self) self->BeginDrag(i);
      },
      [self](int i, int j) { return !self || self->SkipDropPoint(i, j); },
      [self](int i, int j) {
        if (self) self->DropPointFound(i, j);
      },
      [self](int i) {
        if (self) self->EndDrag(i);
      },
      true);
}

// ---- reset -------------------------------------------------------------------------------------

void MathNumberBondsChooseAllTermsWithSumActivity::ResetState(ResultType result) {
  MathNumberActivity::ResetState(result);
  if (_sumText) _sumText->SetText(std::to_string(_sum));
}

void MathNumberBondsChooseAllTermsWithSumActivity::ResetStateInternal() {
  _isPointFound = false;
  _isBeginDrag = false;
  _draggingSashCount = 0;
  _isWOM2 = false;
  MathNumberActivity::ResetStateInternal();
  // A hint cut short (accept, close) leaves its narration, its hand and its glows behind.
  StopWaitPutSash();
  StopHandRoutine();
  for (std::size_t i = 0; i < _inventory.size(); ++i) {
    if (const auto& sash = _inventory[i]) {
      StopBlink(sash->Outline(), _inventoryTweens, static_cast<std::int32_t>(i));
    }
  }
  for (std::size_t w = 0; w < _windows.size(); ++w) {
    if (const auto& window = _windows[w]) {
      StopBlink(window->DropPointOutLine(), _windowLeftTweens, static_cast<std::int32_t>(w));
      StopBlink(window->LeftSashOutLine(), _windowRightTweens, static_cast<std::int32_t>(w));
    }
  }
  _selectedSash = nullptr;
  _windowIndex = -1;

  const auto n = static_cast<std::int32_t>(_windows.size());
  std::vector<std::int32_t> windowNumbers;
  std::vector<std::int32_t> sashNumbers;
  for (std::int32_t i = 0; i < n; ++i) {
    // An even sum deals the windows 1 to n, an odd one 0 to n - 1; the sashes get 0 to n - 1 in
    // both cases. With _sum 5 and six windows both sides get 0 to 5; with _sum 4 and four windows
    // the windows get 1 to 4 and the sashes 0 to 3. All pairs can then add up to _sum, which needs
    // exactly _sum + _sum % 2 windows.
    windowNumbers.push_back(i + 1 - _sum % 2);
    sashNumbers.push_back(i);
  }
  for (std::int32_t index = 0; index < n; ++index) {
    if (const Ref<Window> window = WindowAt(index)) {
      window->Reset();
      window->Idle();
    }
    // Drawing removes the number, so none is dealt twice. The draw also happens for a missing
    // window or sash, which keeps both lists shrinking by one each round.
    const std::int32_t windowNumber = Quarn::Collections::ArrayExt::RemoveRandom(windowNumbers);
    if (const Ref<Window> window = WindowAt(index)) window->SetCurrentNumber(windowNumber);

    const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
    // SendSashToWindow picks the move slot by this Index, so it must equal the sash's place in
    // _inventory.
    if (sash) sash->Index = index;
    const std::int32_t sashNumber = Quarn::Collections::ArrayExt::RemoveRandom(sashNumbers);
    if (!sash) continue;
    sash->SetCurrentNumber(sashNumber);
    sash->LastPointIndex = -1;
    sash->SetBlocked(false);
    StopMoveSash(sash, index, true);
  }
  // Sashes beyond the windows (a scene that does not fit) stay home and hold no window.
  for (std::size_t index = static_cast<std::size_t>(n); index < _inventory.size(); ++index) {
    if (const Ref<DraggableTextNumberWithOutline>& sash = _inventory[index]) {
      sash->Index = static_cast<std::int32_t>(index);
      sash->LastPointIndex = -1;
      sash->SetBlocked(false);
    }
  }
  HideTenframe();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
}

void MathNumberBondsChooseAllTermsWithSumActivity::HideTenframe() {
  if (_tenFrameSpriteRenderer) {
    // The fade is ended before the colour is set; a tween still running could write its own alpha
    // over the transparent one.
    Platform::Tweens::Kill(_tenFrameSpriteRenderer);
    _tenFrameSpriteRenderer->SetColor(Platform::Color(1.0f, 1.0f, 1.0f, 0.0f));
  }
  if (_tenFrame) _tenFrame->SetCurrentNumber(0);
  const std::int32_t cells = CellCount();
  for (std::int32_t c = 0; c < cells; ++c) {
    const Ref<Platform::SpriteRenderer> cell = Cell(c);
    if (!cell) continue;
    StopBlink(cell, _tenframeTweens, c);
    // Stopping a blink hides the cell's object; the frame itself shows and hides cells by their
    // renderers, so a hidden object would stay blank in the next hint.
    cell->GameObject()->SetActive(true);
  }
}

// ---- moves -------------------------------------------------------------------------------------

Routine MathNumberBondsChooseAllTermsWithSumActivity::MoveSash(
    Ref<DraggableTextNumberWithOutline> sash, std::int32_t index, Vector3 endPosition,
    bool localMove, float duration, Base::Action<> onComplete) {
  // The sash and the callback are taken by value because the coroutine lives on after
  // StartMoveSash has returned. The sash is tested again after the wait, before its layers are
  // touched.
  if (!sash) co_return;
  sash->BringToDragLayer();
  Routine move = Move(sash->Transform(), index, _moveTweens, endPosition, localMove, _sashPutSound,
                      duration, std::move(onComplete));
  co_await std::move(move);
  if (sash) sash->RestoreLayers();
}

void MathNumberBondsChooseAllTermsWithSumActivity::StopMoveSash(
    const Ref<DraggableTextNumberWithOutline>& sash, std::int32_t index, bool restoreLayers) {
  // A flight that is cut off never reaches the RestoreLayers at the end of MoveSash, so it is made
  // up for here. Callers pass false when the sash goes straight into a new flight or a drag.
  const bool wasMoving = StopMove(index, _moveCoroutines, _moveTweens, true);
  if (wasMoving && restoreLayers && sash) sash->RestoreLayers();
}

void MathNumberBondsChooseAllTermsWithSumActivity::StartMoveSash(
    const Ref<DraggableTextNumberWithOutline>& sash, std::int32_t index, const Vector3& endPosition,
    bool localMove, Base::Action<> onComplete) {
  // On this early return the sash does not move and onComplete is never called.
  if (!sash || index < 0 || static_cast<std::size_t>(index) >= _moveCoroutines.size()) {
    LogUtil::LogError(*this, Base::Format("No move place for sash {0}.", index));
    return;
  }
  // A flight still under way would land the sash where it no longer belongs.
  StopMoveSash(sash, index, false);
  _moveCoroutines[static_cast<std::size_t>(index)] = StartCoroutine(
      MoveSash(sash, index, endPosition, localMove, SashMoveDuration, std::move(onComplete)));
}

void MathNumberBondsChooseAllTermsWithSumActivity::SendSashToWindow(
    const Ref<DraggableTextNumberWithOutline>& sash, std::int32_t windowIndex,
    bool markPointFound) {
  const Ref<Window> window = WindowAt(windowIndex);
  if (!sash || !window) return;
  // The window is claimed before the flight starts, so a second tap during it looks for another
  // empty window. LastPointIndex is set early too: tapping the flying sash again sends it home.
  window->SetSelectedSash(sash);
  sash->LastPointIndex = windowIndex;
  const Ref<MathNumberBondsChooseAllTermsWithSumActivity> self(this);
  // The window learns of the landing only when the flight ends. markPointFound is true for a
  // tapped sash and false for one pushed out by a swap, which is not the child's own placement.
  StartMoveSash(sash, sash->Index, window->RightSashPosition(), false,
                [self, window, sash, markPointFound] {
                  if (!self || !window) return;
                  window->DropPointFound(sash);
                  if (markPointFound) self->_isPointFound = true;
                });
}

// ---- taps and drags ----------------------------------------------------------------------------

void MathNumberBondsChooseAllTermsWithSumActivity::SashTapHandler(std::int32_t index) {
  // Taps are ignored in this mode; dragging still works, but SkipDropPoint then leaves a single
  // window open.
  if (_isWOM2) return;
  const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
  if (!sash) {
    LogUtil::LogError(*this, Base::Format("No inventory sash {0} to tap.", index));
    return;
  }
  StopMoveSash(sash, index, true);
  // A sash at home goes to the empty window with the lowest index: with window 0 taken and 1 and 2
  // free, it flies to 1. If none is free, the method returns without marking any action. A sash
  // that has a window goes back home instead.
  if (sash->LastPointIndex < 0) {
    std::int32_t empty = -1;
    for (std::size_t w = 0; w < _windows.size(); ++w) {
      if (_windows[w] && !_windows[w]->SelectedSash()) {
        empty = static_cast<std::int32_t>(w);
        break;
      }
    }
    if (empty < 0) return;
    SendSashToWindow(sash, empty, true);
  } else {
    // Home is the local origin under the sash's parent, hence zero with localMove set to true.
    StartMoveSash(sash, index, Vector3::Zero(), true, {});
    if (const Ref<Window> window = WindowAt(sash->LastPointIndex)) window->Reset();
    sash->LastPointIndex = -1;
  }
  _isBeginDrag = true;
}

void MathNumberBondsChooseAllTermsWithSumActivity::BeginDrag(std::int32_t index) {
  const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
  if (!sash) return;
  StopMoveSash(sash, index, false);
  // The window is reset but LastPointIndex is kept, because DropPointFound needs to know where the
  // sash came from when it swaps two sashes.
  if (sash->LastPointIndex >= 0) {
    if (const Ref<Window> window = WindowAt(sash->LastPointIndex)) window->Reset();
  }
  _isBeginDrag = true;
  ++_draggingSashCount;
  _selectedSash = sash;
  PlaySound(_sashTakeSound);
}

bool MathNumberBondsChooseAllTermsWithSumActivity::SkipDropPoint(std::int32_t /*index*/,
                                                                 std::int32_t windowIndex) const {
  // Outside this mode no window is skipped. Within it, with _windowIndex 2, windows 0 and 1 are
  // skipped.
  return _isWOM2 && windowIndex != _windowIndex;
}

void MathNumberBondsChooseAllTermsWithSumActivity::DropPointFound(std::int32_t index,
                                                                  std::int32_t windowIndex) {
  --_draggingSashCount;
  const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
  const Ref<Window> window = WindowAt(windowIndex);
  if (!sash || !window) return;
  const Ref<DraggableTextNumberWithOutline> occupant = window->SelectedSash();
  if (occupant && occupant != sash) {
    // The sash already lying here makes room. If the dragged sash came from window 0 and lands on
    // window 2, the one in 2 flies to 0; if it came from home, the other goes home. The occupant
    // is read before the window takes the new sash, or it would be lost.
    const std::int32_t from = sash->LastPointIndex;
    if (from < 0 || !WindowAt(from)) {
      occupant->LastPointIndex = -1;
      StartMoveSash(occupant, occupant->Index, Vector3::Zero(), true, {});
    } else {
      SendSashToWindow(occupant, from, false);
    }
  }
  window->DropPointFound(sash);
  sash->LastPointIndex = windowIndex;
  _isPointFound = true;
  PlaySound(_sashPutSound);
}

void MathNumberBondsChooseAllTermsWithSumActivity::EndDrag(std::int32_t index) {
  --_draggingSashCount;
  const Ref<DraggableTextNumberWithOutline> sash = Sash(index);
  if (sash && sash->LastPointIndex >= 0) {
    if (const Ref<Window> window = WindowAt(sash->LastPointIndex)) window->Reset();
    // From here the sash counts as being at home, so its next tap looks for an empty window.
    sash->LastPointIndex = -1;
  }
  PlaySound(_sashPutSound);
}

// ---- the answer --------------------------------------------------------------------------------

bool MathNumberBondsChooseAllTermsWithSumActivity::IsCompleted() {
  // all_of is true for an empty list, so without this line a house with no windows would count as
  // solved.
  if (_windows.empty()) return false;
  return std::all_of(_windows.begin(), _windows.end(), [this](const Ref<Window>& window) {
    return window && window->IsCompleted(_sum);
  });
}

bool MathNumberBondsChooseAllTermsWithSumActivity::HasEmptyWindow() const {
  // A missing window does not count as empty; otherwise the tutorial's loop could never end.
  return std::any_of(_windows.begin(), _windows.end(),
                     [](const Ref<Window>& window) { return window && !window->SelectedSash(); });
}

void MathNumberBondsChooseAllTermsWithSumActivity::WindowAnimations() {
  for (const Ref<Window>& window : _windows) {
    if (window) window->Action(_sum);
  }
}

Routine MathNumberBondsChooseAllTermsWithSumActivity::AfterCompletedCoroutine(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  WindowAnimations();
  PlaySound(_parrotSleepSound);
  // The base routine, and onComplete with it, starts only after this wait, which gives the windows
  // time to play.
  co_await Platform::WaitSeconds{AfterWindowAnimationsWait};
  Routine mascot =
      MathNumberActivity::AfterCompletedCoroutine(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

Routine MathNumberBondsChooseAllTermsWithSumActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  // Success and failure start the same window animations; each window gets the sum and picks its
  // own reaction.
  WindowAnimations();
  PlaySound(_parrotCrySound);
  co_await Platform::WaitSeconds{AfterWindowAnimationsWait};
  Routine mascot =
      MathNumberActivity::AfterFailedCoroutineWithReset(std::move(animator), std::move(onComplete));
  co_await std::move(mascot);
}

Routine MathNumberBondsChooseAllTermsWithSumActivity::OnFirstFail() {
  Routine speech = PlayLocalizedSoundRoutine(_firstFailExplanationPhrase);
  co_await std::move(speech);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsChooseAllTermsWithSumActivity::TutorialCoroutine() {
  const Ref<DraggableTextNumberWithOutline> firstSash = Sash(0);
  const Ref<DraggableTextNumberWithOutline> lastSash =
      Sash(static_cast<std::int32_t>(_inventory.size()) - 1);
  const Ref<Window> firstWindow = WindowAt(0);
  const Ref<Window> lastWindow = WindowAt(static_cast<std::int32_t>(_windows.size()) - 1);
  const auto acted = [this] { return Util::Check(_isBeginDrag) || Util::Check(_isPointFound); };
  if (firstSash && lastSash && firstWindow && lastWindow) {
    // Both ends are measured once, before the loop. With the outer sashes at x -3 and 5, the hand
    // starts at x 1.
    const Vector3 start = WindowsLessonMidpoint(firstSash->Transform()->Position(),
                                                lastSash->Transform()->Position());
    const Vector3 end = WindowsLessonMidpoint(firstWindow->Transform()->Position(),
                                              lastWindow->Transform()->Position());
    // The hand repeats as long as a window lacks a sash. An action by the child does not end this
    // loop by itself; filling the last window does.
    while (HasEmptyWindow()) {
      Routine hand =
          TutorialMovingHandCoroutine(acted, start, end, TutorialHandStartDelay, TutorialHandDelay,
                                      TutorialHandDuration, TutorialHandScale);
      co_await std::move(hand);
    }
  } else {
    LogUtil::LogError(*this, "No sash or window to point at; the tutorial shows no moving hand.");
  }
  Routine next = TutorialNextHandCoroutine(acted);
  co_await std::move(next);
}

// ---- helpers -----------------------------------------------------------------------------------

Ref<DraggableTextNumberWithOutline> MathNumberBondsChooseAllTermsWithSumActivity::Sash(
    std::int32_t index) const {
  return WindowsLessonAt(_inventory, index);
}

Ref<Window> MathNumberBondsChooseAllTermsWithSumActivity::WindowAt(std::int32_t index) const {
  return WindowsLessonAt(_windows, index);
}

void MathNumberBondsChooseAllTermsWithSumActivity::PlaySound(
    const Ref<Quarn::Sound::Sound>& sound) const {
  // A sound left unset is passed over silently.
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

void MathNumberBondsChooseAllTermsWithSumActivity::SetScreenLocked(bool locked) const {
  // Without a view controller the request has no effect.
  if (ViewController()) ViewController()->SetScreenLocked(locked);
}

}  // namespace Velmoor::App::Classroom
