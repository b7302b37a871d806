// The number-bond windows' guided hint after repeated mistakes: one sash at a time, each
// explained on the ten frame.

#include <optional>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/bonds/MathNumberBondsChooseAllTermsWithSumActivity.h"
#include "classroom/activities/bonds/Window.h"
#include "classroom/numbers/DraggableTextNumberWithOutline.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector3;
using Quarn::LogUtil;
using Quarn::Engine::TweenUtil;

namespace {

// Only the alpha changes: the colour is read back first, so the red, green and blue the renderer
// has now survive each step of the fade. The renderer must exist, since nothing checks it here.
void WindowsHintSetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

}  // namespace

// ---- glows -------------------------------------------------------------------------------------

void MathNumberBondsChooseAllTermsWithSumActivity::GlowInto(
    const Ref<Platform::SpriteRenderer>& outline, std::optional<std::vector<Tween>>& tweens,
    std::int32_t index) {
  // The tween arrays exist only once OnSecondFail has filled them, so a glow asked for earlier
  // does nothing. A missing outline or an index outside the array is passed over too, which lets
  // callers hand in optional scene parts unchecked.
  if (!outline || !tweens || index < 0 || static_cast<std::size_t>(index) >= tweens->size()) {
    return;
  }
  // A blink still under way would leave its dip as the new glow's own colour.
  StopBlink(outline, tweens, index);
  (*tweens)[static_cast<std::size_t>(index)] =
      TweenUtil::GlowOutlineAndStay(outline, GlowDuration, {}, GlowMinAlpha);
}

void MathNumberBondsChooseAllTermsWithSumActivity::StopBlink(
    const Ref<Platform::SpriteRenderer>& outline, const std::optional<std::vector<Tween>>& tweens,
    std::int32_t index) {
  if (!outline || !tweens || index < 0 || static_cast<std::size_t>(index) >= tweens->size()) {
    return;
  }
  TweenUtil::StopOutlineBlink(outline, index, &*tweens);
}

// Gives none for a missing ten frame, a negative index, an index past the last cell and an empty
// cell entry, so the hint's loops can run to _sum even on a frame with too few cells.
Ref<Platform::SpriteRenderer> MathNumberBondsChooseAllTermsWithSumActivity::Cell(
    std::int32_t index) const {
  if (!_tenFrame || index < 0) return {};
  const auto& cells = _tenFrame->Items();
  if (static_cast<std::size_t>(index) >= cells.size() || !cells[static_cast<std::size_t>(index)]) {
    return {};
  }
  return cells[static_cast<std::size_t>(index)].As<Platform::SpriteRenderer>();
}

// Without a ten frame the count is 0, which leaves the colour loop with nothing to do and makes
// the cell tween array empty.
std::int32_t MathNumberBondsChooseAllTermsWithSumActivity::CellCount() const {
  return _tenFrame ? static_cast<std::int32_t>(_tenFrame->Items().size()) : 0;
}

// Splits the row at magentaCells: lower indices go to _magenta, the rest to _green. With 3 on a
// five-cell frame, cells 0 to 2 turn magenta and cells 3 and 4 green; passing the full cell count
// colours the whole row magenta.
void MathNumberBondsChooseAllTermsWithSumActivity::TweenCellColors(std::int32_t magentaCells) {
  const std::int32_t cells = CellCount();
  for (std::int32_t c = 0; c < cells; ++c) {
    const Ref<Platform::SpriteRenderer> cell = Cell(c);
    if (!cell) continue;
    const Platform::Color target =
        c < magentaCells ? Platform::Color(_magenta) : Platform::Color(_green);
    // Targeted, so that stopping the cell's blink stops its colour change too.
    Platform::Tweens::ToTarget(
        cell, [cell] { return cell->Color(); },
        [cell](Platform::Color color) { cell->SetColor(color); }, target, CellColorDuration);
  }
}

// ---- routine handles ---------------------------------------------------------------------------

void MathNumberBondsChooseAllTermsWithSumActivity::StopHandRoutine() {
  // The hands are taken down only when this routine was still running; the handle is cleared
  // either way, so calling this twice does no harm.
  if (_tutorialHandCoroutine.IsRunning()) {
    StopCoroutine(_tutorialHandCoroutine);
    // The hands it showed go with it.
    StopMovingHand();
    StopNextHelpHand();
  }
  _tutorialHandCoroutine = {};
}

// Despite the handle's name, the routine stopped here is the narration, GlowSelectedSash;
// WaitPutSash itself is awaited by PutSash and goes on.
void MathNumberBondsChooseAllTermsWithSumActivity::StopWaitPutSash() {
  if (_waitPutSashCoroutine.IsRunning()) StopCoroutine(_waitPutSashCoroutine);
  _waitPutSashCoroutine = {};
}

// ---- the hint ----------------------------------------------------------------------------------

Routine MathNumberBondsChooseAllTermsWithSumActivity::OnSecondFail() {
  // Set before the first phrase, so the hint's rules for taps and drops already hold while the
  // introduction is spoken.
  _isWOM2 = true;
  Routine intro =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2);
  co_await std::move(intro);
  Routine task =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_1);
  co_await std::move(task);

  // An earlier fade of the board is killed first, otherwise two tweens would write its alpha at
  // the same time. The new one starts from the alpha the board has at that moment.
  if (const Ref<Platform::SpriteRenderer> board = _tenFrameSpriteRenderer) {
    Platform::Tweens::Kill(board);
    Platform::Tweens::ToTarget(
        board, [board] { return board->Color().a; },
        [board](float a) { WindowsHintSetAlpha(board, a); }, 1.0f, BoardFadeDuration);
  }
  if (_tenFrame) {
    _tenFrame->SetCurrentNumber(_sum);
    // Reading the number back shows whether the frame could take the sum. A frame that is too
    // small is logged and the hint carries on, because Cell gives none for the absent cells.
    if (_tenFrame->CurrentNumber() != _sum) {
      LogUtil::LogError(*this, Base::Format("The ten frame has {0} cells; the sum {1} does not "
                                            "fit.",
                                            CellCount(), _sum));
    }
  } else {
    LogUtil::LogError(*this, "The ten frame is missing; the hint explains without it.");
  }
  TweenCellColors(CellCount());
  // One slot per sash, window and cell, with the same index as the object it belongs to. This has
  // to come before the first PutSash, whose glows would be dropped without the arrays.
  _inventoryTweens.emplace(_inventory.size(), nullptr);
  _windowLeftTweens.emplace(_windows.size(), nullptr);
  _windowRightTweens.emplace(_windows.size(), nullptr);
  _tenframeTweens.emplace(static_cast<std::size_t>(CellCount()), nullptr);
  _tutorialHandCoroutine = {};
  // Input opens only now, when the phrases are over and the glow slots are ready for the first
  // pick.
  SetScreenLocked(false);

  const auto sashes = static_cast<std::int32_t>(_inventory.size());
  // One step per sash: a sum of 5 has six sashes, 0 to 5, and so six steps. Each step is awaited
  // to its end before the next begins.
  for (std::int32_t iteration = 0; iteration < sashes; ++iteration) {
    Routine put = PutSash(iteration);
    co_await std::move(put);
  }

  // Locked again before the hand goes and the rewind starts, so no sash can be picked up in
  // between.
  SetScreenLocked(true);
  StopHandRoutine();
  Routine rewind = TryWithoutMeAndRewind(DuringRewindRoutine());
  co_await std::move(rewind);
}

// One step of the hint: mark which sashes may be taken, start the hand, wait for a pick, then let
// WaitPutSash explain it until it is placed.
Routine MathNumberBondsChooseAllTermsWithSumActivity::PutSash(std::int32_t iteration) {
  StopWaitPutSash();
  for (std::size_t i = 0; i < _inventory.size(); ++i) {
    const Ref<DraggableTextNumberWithOutline>& sash = _inventory[i];
    if (!sash) continue;
    // A negative LastPointIndex means the sash still lies in the inventory, so it glows as a
    // choice. A placed one is blocked, which keeps the windows solved in earlier steps filled.
    if (sash->LastPointIndex < 0) {
      GlowInto(sash->Outline(), _inventoryTweens, static_cast<std::int32_t>(i));
    } else {
      sash->SetBlocked(true);
    }
  }
  // The first step has no prompt of its own, as OnSecondFail has just spoken the task. The later
  // prompt is not awaited, so the child can pick a sash while it plays.
  if (iteration > 0) {
    PlayLocalizedSound(_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_5_Mis2_1n, {},
                       false, true);
  }
  // One hand at a time: the previous step's hand would otherwise point on beside the new one.
  StopHandRoutine();
  _tutorialHandCoroutine = StartCoroutine(TutorialHandCoroutine());

  // Cleared before the wait; the sash of the previous step would otherwise satisfy it at once and
  // be explained again.
  _selectedSash = nullptr;
  Platform::WaitUntil picked{[this] { return static_cast<bool>(_selectedSash); }};
  co_await std::move(picked);
  Routine wait = WaitPutSash();
  co_await std::move(wait);
}

// Each pass of the loop explains one picked sash. The step ends when its window receives a sash,
// when nothing is selected or when no window fits; a change of sash starts another pass.
Routine MathNumberBondsChooseAllTermsWithSumActivity::WaitPutSash() {
  while (true) {
    // Kept as a copy, because the wait below detects a new pick by comparing _selectedSash with
    // it.
    const Ref<DraggableTextNumberWithOutline> lastSelectedSash = _selectedSash;
    StopWaitPutSash();
    if (!lastSelectedSash) co_return;
    // The window needed shows what the sash lacks: for the sum 5, sash 2 gives term 3. The window
    // terms differ from one another, so the first match is the only one.
    const std::int32_t term = _sum - lastSelectedSash->CurrentNumber();
    _windowIndex = -1;
    for (std::size_t w = 0; w < _windows.size(); ++w) {
      if (_windows[w] && _windows[w]->CurrentNumber() == term) {
        _windowIndex = static_cast<std::int32_t>(w);
        break;
      }
    }
    const Ref<Window> window = WindowAt(_windowIndex);
    if (!window) {
      // No window takes this sash (_windowIndex −1 refuses every drop); the next step begins.
      LogUtil::LogError(*this, Base::Format("No window shows {0} to complete the sash {1}; the "
                                            "hint goes on.",
                                            term, lastSelectedSash->CurrentNumber()));
      co_return;
    }
    // _windowIndex is settled before the narration starts. The window, index and term go along as
    // arguments, so a later pick cannot change them halfway through an explanation.
    _waitPutSashCoroutine = StartCoroutine(GlowSelectedSash(window, _windowIndex, term));

    // A window holds its sash from the moment the sash is sent to it, so this can end before the
    // sash has landed.
    Platform::WaitUntil placedOrChanged{[this, window, lastSelectedSash] {
      return !window || window->SelectedSash() || _selectedSash != lastSelectedSash;
    }};
    co_await std::move(placedOrChanged);

    // The narration stops before the blinks do, since it goes on starting glows for as long as it
    // runs.
    StopWaitPutSash();
    if (window) {
      // The pairing must match GlowSelectedSash: the drop point's outline uses _windowLeftTweens
      // and the left sash's outline uses _windowRightTweens. Swapping them in one place only would
      // stop the wrong tween.
      StopBlink(window->DropPointOutLine(), _windowLeftTweens, _windowIndex);
      StopBlink(window->LeftSashOutLine(), _windowRightTweens, _windowIndex);
    }
    if (window && window->SelectedSash()) {
      if (lastSelectedSash) {
        StopBlink(lastSelectedSash->Outline(), _inventoryTweens, lastSelectedSash->Index);
      }
      co_return;
    }
    // The child picked up another sash: explain that one.
  }
}

// Explains the sum as sash plus window. For sum 5 and sash 2 the term is 3: cells 3 and 4 glow as
// 2 is said, cells 0 to 2 glow one by one to 1, 2, 3, then 3 and 2 are named again between the
// closing phrases.
Routine MathNumberBondsChooseAllTermsWithSumActivity::GlowSelectedSash(Ref<Window> window,
                                                                       std::int32_t windowIndex,
                                                                       std::int32_t term) {
  // Held for the whole narration, as _selectedSash may change while a phrase plays.
  const Ref<DraggableTextNumberWithOutline> picked = _selectedSash;
  for (std::size_t i = 0; i < _inventory.size(); ++i) {
    const Ref<DraggableTextNumberWithOutline>& sash = _inventory[i];
    if (!sash) continue;
    const auto slot = static_cast<std::int32_t>(i);
    // The other sashes go dark. The picked one is lit only if its outline is inactive, as after an
    // earlier pick of another sash; a glow already showing is not restarted.
    if (sash != picked) {
      StopBlink(sash->Outline(), _inventoryTweens, slot);
    } else if (const auto outline = sash->Outline();
               outline && !outline->GameObject()->ActiveSelf()) {
      GlowInto(outline, _inventoryTweens, slot);
    }
  }
  if (window) {
    GlowInto(window->DropPointOutLine(), _windowLeftTweens, windowIndex);
    GlowInto(window->LeftSashOutLine(), _windowRightTweens, windowIndex);
  }
  TweenCellColors(term);
  const std::int32_t pickedNumber = picked ? picked->CurrentNumber() : _sum - term;

  Routine why = PlayLocalizedSoundRoutine(
      _classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_2, {}, false, true);
  co_await std::move(why);
  co_await Platform::WaitSeconds{NarrationPause};

  // Lights _sum − term cells, exactly the picked number. For sash 0 the term equals the sum, so no
  // cell glows and only the zero is spoken.
  for (std::int32_t c = term; c < _sum; ++c) GlowInto(Cell(c), _tenframeTweens, c);
  Routine sashPart = PlayNumberSoundRoutine(pickedNumber, 0.0f);
  co_await std::move(sashPart);
  co_await Platform::WaitSeconds{NarrationPause};

  Routine countOn =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_3);
  co_await std::move(countOn);
  // Cell c is spoken as c + 1, so the count ends on the term. With term 0 the loop is skipped and
  // the zero is said just below.
  for (std::int32_t c = 0; c < term; ++c) {
    GlowInto(Cell(c), _tenframeTweens, c);
    Routine count = PlayNumberSoundRoutine(c + 1, 0.0f);
    co_await std::move(count);
  }
  co_await Platform::WaitSeconds{NarrationPause};
  Routine windowPart = PlayNumberSoundRoutine(term, 0.0f);
  co_await std::move(windowPart);

  Routine and_ =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Choose_Terms_WithSum_Mis2_4);
  co_await std::move(and_);
  Routine sashAgain = PlayNumberSoundRoutine(pickedNumber, 0.0f);
  co_await std::move(sashAgain);
  Routine makeSum =
      PlayLocalizedSoundRoutine(_classroom_Math_Block2_NumberBonds_Choose_AllTerms_WithSum_Mis2_4);
  co_await std::move(makeSum);
}

// Chooses sash and window anew on each round, so the hand follows what the child has done since.
// Once no window is empty it hands over to the next-step hand and ends.
Routine MathNumberBondsChooseAllTermsWithSumActivity::TutorialHandCoroutine() {
  // The last sash logged as having no window; without it the error would be written again every
  // frame.
  Ref<DraggableTextNumberWithOutline> reported;
  while (true) {
    if (!HasEmptyWindow()) {
      Routine next = TutorialNextHandCoroutine([this] { return Predicate(); });
      co_await std::move(next);
      co_return;
    }
    // While a sash is dragged the hand stays away, and the state is looked at again each frame.
    if (_draggingSashCount >= 1) {
      co_await Platform::NextFrame{};
      continue;
    }
    // The sash being explained comes first while it is still in the inventory; otherwise the first
    // sash left there is shown.
    Ref<DraggableTextNumberWithOutline> candidate =
        _selectedSash && _selectedSash->LastPointIndex < 0 ? _selectedSash : nullptr;
    if (!candidate) {
      for (const Ref<DraggableTextNumberWithOutline>& sash : _inventory) {
        if (sash && sash->LastPointIndex < 0) {
          candidate = sash;
          break;
        }
      }
    }
    Ref<Window> target;
    if (candidate) {
      for (const Ref<Window>& window : _windows) {
        if (window && !window->IsCompleted(_sum) &&
            window->CurrentNumber() + candidate->CurrentNumber() == _sum) {
          target = window;
          break;
        }
      }
    }
    if (!target) {
      if (candidate && candidate != reported) {
        LogUtil::LogError(*this, Base::Format("No window for the sash {0}; the hand waits.",
                                              candidate->CurrentNumber()));
        reported = candidate;
      }
      // Giving up the frame is essential here: looping on without it would never return control to
      // the main thread.
      co_await Platform::NextFrame{};
      continue;
    }
    Routine hand = TutorialMovingHandCoroutine(
        [this] { return Predicate(); }, candidate->Transform()->Position(),
        target->RightSashPosition(), TutorialHandStartDelay, TutorialHandDelay,
        TutorialHandDuration, TutorialHandScale);
    co_await std::move(hand);
  }
}

}  // namespace Velmoor::App::Classroom
