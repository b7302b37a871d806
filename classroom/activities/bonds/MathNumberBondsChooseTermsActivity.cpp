/*
 * Runs a lesson in which loose stones go into the gaps of a path and the numbers in the gaps must
 * add up to a sum. Drags arrive through callbacks from DragAndDropLogic and taps through
 * MoveStone, but both end in the same BeginDrag, DropPointFound and EndDrag, which keep each gap's
 * active flag, number and stone in step. The answer check, the tutorial and the hint read that gap
 * state and hold no copy of the answer. Tweens, coroutines and partners sit in vectors indexed
 * like the stone and gap lists; Awake sizes them, so it has to run before the rest. A hint can be
 * cut off at any wait, so its traces are kept in members for ResetStateInternal to undo.
 */
#include "classroom/activities/bonds/MathNumberBondsChooseTermsActivity.h"

#include <algorithm>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/bonds/DropPointStone.h"
#include "classroom/activities/bonds/Stone.h"
#include "classroom/activities/kit/DragAndDropLogic.h"
#include "classroom/numbers/LightableTextNumber.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/BaseDraggableObject.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Platform::Tween;
using Platform::Vector2;
using Platform::Vector3;
using Quarn::Engine::TweenUtil;

namespace {

constexpr float kStonesGlowSeconds = 2.0f;
constexpr float kStonesGlowMinAlpha = 0.4f;
constexpr float kStonesHandStartDelay = 5.0f;
constexpr float kStonesHandDelay = 5.0f;
constexpr float kStonesHandDuration = 3.0f;
constexpr float kStonesHandScale = 0.7f;
// Seconds the child gets to find the partner alone before the hint lights it and says its number.
constexpr float kStonesPartnerWait = 5.0f;
// Serves both as the length of one cell's colour change and as the pause before the next cell, so
// the cells change one after another: three cells take 0.6 seconds.
constexpr float kStonesCellColourSeconds = 0.2f;

// Changes the alpha alone and keeps the colour. A missing renderer is ignored, so callers can pass
// an optional board or outline unchecked.
void StonesSetAlpha(const Ref<Platform::SpriteRenderer>& renderer, float alpha) {
  if (!renderer) return;
  Platform::Color color = renderer->Color();
  color.a = alpha;
  renderer->SetColor(color);
}

// Gives an empty reference for a missing frame or a cell outside it, which lets the hint loop up
// to the sum without knowing the frame's size: with 10 cells and a sum of 12, cells 10 and 11 are
// simply passed over.
Ref<Platform::SpriteRenderer> StonesCellOf(const Ref<TenFrame>& frame, std::int32_t cell) {
  if (!frame || cell < 0 || static_cast<std::size_t>(cell) >= frame->Items().size()) return {};
  return frame->Items()[static_cast<std::size_t>(cell)].As<Platform::SpriteRenderer>();
}

}  // namespace

// ---- creation and parameters -------------------------------------------------------------------

void MathNumberBondsChooseTermsActivity::Awake() {
  MathNumberActivity::Awake();
  const std::size_t stones = _draggableStones.size();
  // One slot for each stone or gap, empty until a tween or move starts. Other methods index these
  // with positions in the stone and gap lists, so adding stones after Awake would also mean
  // resizing these vectors.
  _blinkTweens.assign(stones, nullptr);
  _movingTweens.assign(stones, nullptr);
  _movingCoroutines.assign(stones, {});
  _dropPointBlinkTweens.assign(_dropPointStones.size(), nullptr);
  _partners.assign(stones, -1);

  DragAndDropLogic::Draggables draggables;
  for (std::size_t i = 0; i < stones; ++i) {
    Ref<Velmoor::Lib::Util::BaseDraggableObject> draggable;
    if (const Ref<Stone>& stone = _draggableStones[i]) {
      draggable = stone->GetComponentInChildren<Velmoor::Lib::Util::BaseDraggableObject>(true);
    }
    if (!draggable) {
      Quarn::LogUtil::LogError(*this, Base::Format("The loose stone {0} cannot be dragged.", i));
    }
    // Pushed even when empty: position i in this list must stay stone i, because the callbacks get
    // that index back and hand it to StoneAt.
    draggables.push_back(draggable);
  }
  std::vector<Vector2> points;
  for (const Ref<DropPointStone>& gap : _dropPointStones) {
    // A missing gap still takes its place in the list, at the origin, so later gaps keep their
    // index. SkipDropPoint turns such a gap down because GapAt finds nothing there.
    const Vector3 position = gap ? gap->Transform()->Position() : Vector3{};
    // World positions are read once, here; this class does not pass them again if a gap moves
    // later.
    points.push_back({position.x, position.y});
  }
  if (_dropPointStones.size() < 2) {
    Quarn::LogUtil::LogError(
        *this, Base::Format("The path has {0} gaps; two are needed.", _dropPointStones.size()));
  }
  // The callbacks hold this reference and test it before each call. If it is empty, the skip
  // callback answers true, so no gap accepts a stone.
  const Ref<MathNumberBondsChooseTermsActivity> self(this);
  _dragAndDropLogic = GameObject()->AddComponent<DragAndDropLogic>();
  _dragAndDropLogic->Initialization(
      std::move(draggables), std::move(points),
      [self](int index) {
        if (self) self->OnBeginDrag(index);
      },
      [self](int index, int gap) { return !self || self->SkipDropPoint(index, gap); },
      [self](int index, int gap) {
        if (self) self->OnDropPointFound(index, gap);
      },
      [self](int index) {
        if (self) self->OnEndDrag(index);
      },
      true);
}

void MathNumberBondsChooseTermsActivity::GetProperties() {
  // "number" and "maxNumber" mean nothing here.
  _stoneNumbers.clear();
  // The parameter names count from 1 while the list counts from 0. With three stones and only
  // number2 = 5 given, the numbers become 1, 5 and 3. A missing stone still gets an entry, which
  // keeps the list aligned with _draggableStones.
  for (std::size_t i = 0; i < _draggableStones.size(); ++i) {
    const auto fallback = static_cast<std::int32_t>(i + 1);
    const std::int32_t number = GetPropertyInt(Base::Format("number{0}", i + 1), fallback);
    _stoneNumbers.push_back(number);
    if (const Ref<Stone>& stone = _draggableStones[i]) stone->SetCurrentNumber(number);
  }
  // Only stored here; the sign shows it at the next ResetState, so the parameters have to be read
  // before that call.
  _sum = GetPropertyInt("sum", 0);
}

// ---- resets ------------------------------------------------------------------------------------

void MathNumberBondsChooseTermsActivity::ResetState(ResultType result) {
  MathNumberActivity::ResetState(result);
  for (const Ref<DropPointStone>& gap : _dropPointStones) {
    if (!gap) continue;
    gap->SetIsDropPoint(true);
    gap->SetIsActive(true);
  }
  if (_sumNumber) _sumNumber->SetCurrentNumber(_sum);
}

void MathNumberBondsChooseTermsActivity::ResetStateInternal() {
  MathNumberActivity::ResetStateInternal();
  for (const Ref<DropPointStone>& gap : _dropPointStones) {
    if (!gap) continue;
    gap->SetIsActive(true);
    // The value -1 marks a gap nobody has claimed. The active flag alone cannot say so, since a
    // gap reserved by a tap move is still active.
    gap->SetCurrentNumber(-1);
    gap->CurrentStone = {};
  }
  for (std::size_t i = 0; i < _draggableStones.size(); ++i) {
    const Ref<Stone>& stone = _draggableStones[i];
    if (!stone) continue;
    // The move is stopped before the stone is made active again, otherwise an old tap move could
    // still carry it into a gap after the reset.
    StopStone(static_cast<std::int32_t>(i), *stone);
    // A hint stopped by an accept leaves its blocks and glows behind.
    StopStoneBlink(*stone, static_cast<std::int32_t>(i), &_blinkTweens);
    stone->SetIsBlocked(false);
    stone->SetIsActive(true);
  }
  for (std::size_t k = 0; k < _dropPointStones.size(); ++k) {
    if (_dropPointStones[k]) StopStoneBlink(*_dropPointStones[k], static_cast<std::int32_t>(k),
                                            &_dropPointBlinkTweens);
  }
  // _cellColor is read from the frame only once a hint starts colouring, so it may be written back
  // only when the count is above 0. A hint stopped after three cells leaves the count at 3, and
  // cells 0 to 2 are restored.
  if (_colouredCells > 0) {
    for (std::int32_t c = 0; c < _colouredCells; ++c) {
      if (const auto cell = StonesCellOf(_tenFrame, c)) {
        // The colour tween goes first; if it were still running, its next step would paint over
        // the restored colour.
        Platform::Tweens::Kill(cell);
        cell->SetColor(_cellColor);
      }
    }
    _colouredCells = 0;
  }
  // A fade still running would raise the alpha again after it is set to 0 below.
  if (_boardFade) _boardFade.Kill();
  StonesSetAlpha(_tenFrameSpriteRenderer, 0.0f);
  if (_tenFrame) _tenFrame->SetCurrentNumber(0);
  if (_sumNumber) _sumNumber->Unhighlight();
  if (_dragAndDropLogic) _dragAndDropLogic->ResetState();
  if (_mossel) _mossel->SetTrigger("Idle");
}

// ---- stones ------------------------------------------------------------------------------------

Ref<Stone> MathNumberBondsChooseTermsActivity::StoneAt(std::int32_t index) const {
  // An index of -1, as StoneIndexOf and the partner list use for none, comes back as an empty
  // reference, so callers need to test only the result.
  if (index < 0 || static_cast<std::size_t>(index) >= _draggableStones.size()) return {};
  return _draggableStones[static_cast<std::size_t>(index)];
}

Ref<DropPointStone> MathNumberBondsChooseTermsActivity::GapAt(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _dropPointStones.size()) return {};
  return _dropPointStones[static_cast<std::size_t>(index)];
}

// Compares the objects and not their numbers, because two loose stones may carry the same number.
std::int32_t MathNumberBondsChooseTermsActivity::StoneIndexOf(const Stone& stone) const {
  for (std::size_t i = 0; i < _draggableStones.size(); ++i) {
    if (_draggableStones[i].Get() == &stone) return static_cast<std::int32_t>(i);
  }
  return -1;
}

// Not the opposite of GapEmpty. While a tapped stone with number 4 is on its way, its gap is
// active and already holds 4, so it is neither filled nor empty. A missing gap is neither as well.
bool MathNumberBondsChooseTermsActivity::GapFilled(std::int32_t index) const {
  const Ref<DropPointStone> gap = GapAt(index);
  return gap && !gap->IsActive();
}

bool MathNumberBondsChooseTermsActivity::GapEmpty(std::int32_t index) const {
  const Ref<DropPointStone> gap = GapAt(index);
  return gap && gap->IsActive() && gap->CurrentNumber() == -1;
}

void MathNumberBondsChooseTermsActivity::PlaySound(const Ref<Quarn::Sound::Sound>& sound) const {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, {}, 0.0f, std::nullopt, 1.0f);
}

// The sorting order is reset even for an index out of range; only the stopping of the move needs a
// valid slot.
void MathNumberBondsChooseTermsActivity::StopStone(std::int32_t index, Stone& stone) {
  stone.ResetSortingOrder();
  if (index < 0 || static_cast<std::size_t>(index) >= _movingCoroutines.size()) return;
  const auto i = static_cast<std::size_t>(index);
  StopMove(_movingCoroutines[i], _movingTweens[i], true);
}

// Releases the gap that names this stone, whether the stone lies in it or has only reserved it.
// Tapping a stone again while it is still flying to gap 0 therefore stops the flight, sets the gap
// back to -1 and returns true, which makes MoveStone send it home.
bool MathNumberBondsChooseTermsActivity::BeginDrag(Stone& stone, std::int32_t index) {
  StopStone(index, stone);
  stone.SetIsActive(false);
  PlaySound(_stoneTapSound);
  _isStoneMoved = true;
  for (const Ref<DropPointStone>& gap : _dropPointStones) {
    if (!gap || gap->CurrentStone.Get() != &stone) continue;
    gap->SetCurrentNumber(-1);
    gap->CurrentStone = {};
    gap->SetIsActive(true);
    return true;
  }
  return false;
}

// The common landing of a drag and a tap move. The gap copies the stone's number, and that copy is
// what IsCompleted adds up.
void MathNumberBondsChooseTermsActivity::DropPointFound(Stone& stone, DropPointStone& gap) {
  stone.SetSortingOrder(gap.SortingOrder());
  stone.SetIsActive(true);
  gap.SetCurrentNumber(stone.CurrentNumber());
  gap.CurrentStone = Ref<Stone>(&stone);
  // From here on the gap counts as filled: SkipDropPoint refuses it to other stones, and the waits
  // of the hint and tutorial see it.
  gap.SetIsActive(false);
  _isPointFound = true;
  PlaySound(_stoneDropSound);
}

// Leaves the gaps alone, since BeginDrag has already released the one the stone came from.
void MathNumberBondsChooseTermsActivity::EndDrag(Stone& stone) {
  stone.ResetSortingOrder();
  stone.SetIsActive(true);
}

bool MathNumberBondsChooseTermsActivity::OnBeginDrag(std::int32_t index) {
  const Ref<Stone> stone = StoneAt(index);
  return stone && BeginDrag(*stone, index);
}

// True means the gap cannot be used. The stone's index plays no part, so a wrong number is
// accepted here and judged only by IsCompleted.
bool MathNumberBondsChooseTermsActivity::SkipDropPoint(std::int32_t, std::int32_t gapIndex) const {
  const Ref<DropPointStone> gap = GapAt(gapIndex);
  return !gap || !gap->IsActive();
}

void MathNumberBondsChooseTermsActivity::OnDropPointFound(std::int32_t index,
                                                          std::int32_t gapIndex) {
  const Ref<Stone> stone = StoneAt(index);
  const Ref<DropPointStone> gap = GapAt(gapIndex);
  if (stone && gap) DropPointFound(*stone, *gap);
}

void MathNumberBondsChooseTermsActivity::OnEndDrag(std::int32_t index) {
  if (const Ref<Stone> stone = StoneAt(index)) EndDrag(*stone);
}

void MathNumberBondsChooseTermsActivity::StoneTapHandler(std::int32_t index) {
  if (!StoneAt(index)) return;
  const auto i = static_cast<std::size_t>(index);
  // MoveStone runs up to its first wait inside this call, before the new handle is stored. The
  // BeginDrag in it thus still finds the handle of this stone's previous move and stops that one,
  // not itself.
  Platform::Coroutine move = StartCoroutine(MoveStone(index));
  // A move with nowhere to go ends inside the start; only a running one keeps its handle.
  if (move.IsRunning()) _movingCoroutines[i] = move;
}

Routine MathNumberBondsChooseTermsActivity::MoveStone(std::int32_t index) {
  const Ref<Stone> stone = StoneAt(index);
  if (!stone) co_return;
  const auto i = static_cast<std::size_t>(index);
  // The result picks the direction: a stone that held or had reserved a gap goes home, any other
  // looks for a gap.
  if (BeginDrag(*stone, index)) {
    // Local zero is the stone's own slot, so no starting position has to be remembered.
    _movingTweens[i] = Platform::Tweens::LocalMove(stone->Transform(), Vector3{}, MoveDuration);
    // The wait matches the length of the tween. The stone stays inactive until it is over and
    // EndDrag makes it active again.
    co_await Platform::WaitSeconds{MoveDuration};
    co_await Platform::EndOfFrame{};
    EndDrag(*stone);
  } else {
    Ref<DropPointStone> target;
    // Takes the lowest free index. If gap 0 is filled or reserved by another stone, the search
    // goes on to gap 1; with none free the stone just becomes active again where it is.
    for (std::size_t k = 0; k < _dropPointStones.size() && !target; ++k) {
      if (GapEmpty(static_cast<std::int32_t>(k))) target = _dropPointStones[k];
    }
    if (!target) {
      EndDrag(*stone);
    } else {
      // Reserved at once, so a second tap cannot pick the same gap.
      target->SetCurrentNumber(stone->CurrentNumber());
      target->CurrentStone = stone;
      _movingTweens[i] = Platform::Tweens::Move(stone->Transform(), target->Position(), MoveDuration);
      co_await Platform::WaitSeconds{MoveDuration};
      co_await Platform::EndOfFrame{};
      // Only the landing makes the gap filled. An accept during the flight finds it still active
      // and so counts as incomplete.
      DropPointFound(*stone, *target);
    }
  }
  // Clears the finished move so that a later StopStone does not act on an old handle or tween.
  _movingCoroutines[i] = {};
  _movingTweens[i] = nullptr;
}

// ---- the answer --------------------------------------------------------------------------------

bool MathNumberBondsChooseTermsActivity::IsCompleted() {
  // Without this test a path with no gaps would total 0 and pass for a sum of 0.
  if (_dropPointStones.empty()) return false;
  std::int32_t total = 0;
  for (const Ref<DropPointStone>& gap : _dropPointStones) {
    // A single open or missing gap makes the answer wrong, whatever the others hold. Gaps with 3
    // and 4 pass for a sum of 7, in either order.
    if (!gap || gap->IsActive()) return false;
    total += gap->CurrentNumber();
  }
  return total == _sum;
}

Routine MathNumberBondsChooseTermsActivity::AfterCompletedCoroutine(Ref<Platform::Animator> animator,
                                                                    Base::Action<> onComplete) {
  // The two result routines differ only in the animator state they wait for; the "RightAnswer"
  // flag comes from IsCompleted, not from which of them was called.
  return UpdateResultCoroutine(std::move(animator), std::move(onComplete), "Idle_end");
}

Routine MathNumberBondsChooseTermsActivity::AfterFailedCoroutineWithReset(
    Ref<Platform::Animator> animator, Base::Action<> onComplete) {
  return UpdateResultCoroutine(std::move(animator), std::move(onComplete), "Sad_idle_loop");
}

Routine MathNumberBondsChooseTermsActivity::UpdateResultCoroutine(Ref<Platform::Animator> animator,
                                                                  Base::Action<> onComplete,
                                                                  std::string state) {
  if (animator) {
    // The trigger and the flag are set with no wait between them, so the animator has both before
    // it next updates.
    animator->SetTrigger("Jump");
    animator->SetBool("RightAnswer", IsCompleted());
  }
  Routine wait = WaitUntilAnimatorState(animator, std::move(state), ResultStateWaitLimit, "mascot");
  co_await std::move(wait);
  if (onComplete) onComplete();
}

void MathNumberBondsChooseTermsActivity::JumpHandler() { PlaySound(_jumpSound); }
void MathNumberBondsChooseTermsActivity::StepsHandler() { PlaySound(_stepsSound); }
void MathNumberBondsChooseTermsActivity::JumpWrongHandler() { PlaySound(_jumpWrongSound); }
void MathNumberBondsChooseTermsActivity::HappyHandler() {
  if (_mosselSounds) PlayMosselFunSound();
}
void MathNumberBondsChooseTermsActivity::SadHandler() {
  if (_mosselSounds) PlayMosselSadSound();
}

// ---- hints -------------------------------------------------------------------------------------

Routine MathNumberBondsChooseTermsActivity::Say(std::string phrase) {
  Routine speech = PlayLocalizedSoundRoutine(std::move(phrase));
  co_await std::move(speech);
}

Routine MathNumberBondsChooseTermsActivity::SayNumber(std::int32_t number) {
  return PlayNumberSoundRoutine(number, 0.0f);
}

Tween MathNumberBondsChooseTermsActivity::GlowOutline(const Ref<Platform::SpriteRenderer>& outline) {
  // An empty tween stored in a slot reads as no blink, so StopStoneBlink later leaves that slot
  // alone.
  if (!outline) return nullptr;
  return TweenUtil::GlowOutlineAndStay(outline, kStonesGlowSeconds, {}, kStonesGlowMinAlpha);
}

// Serves stones and gaps alike; the caller passes the vector that belongs to the index. The slot
// tells whether a blink was started, so a second call does nothing and an outline shown for
// another reason is not hidden.
void MathNumberBondsChooseTermsActivity::StopStoneBlink(Stone& stone, std::int32_t index,
                                                        std::vector<Tween>* tweens) {
  if (!tweens || index < 0 || static_cast<std::size_t>(index) >= tweens->size()) return;
  Tween& tween = (*tweens)[static_cast<std::size_t>(index)];
  if (!tween) return;
  tween.Kill();
  tween = nullptr;
  if (const Ref<Platform::SpriteRenderer>& outline = stone.Outline()) {
    Platform::Tweens::Kill(outline);
    // The glow may be stopped at any alpha down to its minimum of 0.4; full alpha is put back so
    // the outline is not faint the next time it is shown.
    StonesSetAlpha(outline, 1.0f);
    outline->GameObject()->SetActive(false);
  }
}

// Starts from the board's present alpha, so a fade that replaces another goes on without a jump:
// one cut off at 0.5 runs from 0.5 to the new target. The old fade is killed first, or both would
// write the alpha.
void MathNumberBondsChooseTermsActivity::FadeBoard(float alpha, float duration) {
  if (_boardFade) _boardFade.Kill();
  const Ref<Platform::SpriteRenderer> board = _tenFrameSpriteRenderer;
  if (!board) return;
  _boardFade = Platform::Tweens::To([board](float a) { StonesSetAlpha(board, a); }, board->Color().a,
                                    alpha, duration)
                   .SetTarget(board);
}

// Gives each stone, in row order, the first free partner that completes the sum. For stones 1, 2,
// 3, 4, 5 and a sum of 5, stone 0 pairs with stone 3 (1 + 4) and stone 1 with stone 2 (2 + 3).
// Stone 4 needs a 0, stays at -1 and remains blocked.
void MathNumberBondsChooseTermsActivity::PairStones() {
  _partners.assign(_draggableStones.size(), -1);
  const std::size_t count = _draggableStones.size();
  const auto number = [this](std::size_t i) {
    return _draggableStones[i] ? _draggableStones[i]->CurrentNumber() : -1;
  };
  for (std::size_t a = 0; a < count; ++a) {
    if (_draggableStones[a]) _draggableStones[a]->SetIsBlocked(true);
  }
  bool anyPair = false;
  for (std::size_t a = 0; a < count; ++a) {
    if (!_draggableStones[a] || _partners[a] != -1) continue;
    for (std::size_t b = 0; b < count; ++b) {
      // A stone never pairs with itself: a 3 for a sum of 6 needs a second 3 in the row.
      if (b == a || !_draggableStones[b] || _partners[b] != -1) continue;
      if (number(a) + number(b) != _sum) continue;
      _partners[a] = static_cast<std::int32_t>(b);
      _partners[b] = static_cast<std::int32_t>(a);
      anyPair = true;
      break;
    }
  }
  for (std::size_t a = 0; a < count; ++a) {
    if (_partners[a] == -1) continue;
    _blinkTweens[a] = GlowOutline(_draggableStones[a]->Outline());
    _draggableStones[a]->SetIsBlocked(false);
  }
  if (!anyPair) {
    // Blocking every stone would leave the child nothing to place.
    Quarn::LogUtil::LogError(
        *this, Base::Format("No two loose stones make the sum {0}; every stone stays free.", _sum));
    for (const Ref<Stone>& stone : _draggableStones) {
      if (stone) stone->SetIsBlocked(false);
    }
  }
}

Routine MathNumberBondsChooseTermsActivity::OnFirstFail() {
  Routine phrase = Say(_firstFailExplanationPhrase1);
  co_await std::move(phrase);
}

// The steps are awaited one by one, so their order in the code is what the child sees and hears.
// Blocks, glows and the number of coloured cells are recorded as they change, because the routine
// may be stopped at any wait.
Routine MathNumberBondsChooseTermsActivity::OnSecondFail() {
  // 1-3: the sum on the ten frame.
  FadeBoard(1.0f, 0.4f);
  Routine intro = Say(_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2);
  co_await std::move(intro);
  if (_sumNumber) _sumNumber->Highlight();
  if (_tenFrame) _tenFrame->SetCurrentNumber(_sum);
  for (std::int32_t c = 0; c < _sum; ++c) {
    if (const auto cell = StonesCellOf(_tenFrame, c)) GlowOutline(cell);
  }
  Routine sum = SayNumber(_sum);
  co_await std::move(sum);
  co_await Platform::WaitSeconds{1.0f};
  if (_sumNumber) _sumNumber->Unhighlight();

  // 4-6: only stones with a partner can be placed.
  PairStones();
  if (const Ref<DropPointStone> gap0 = GapAt(0)) {
    _dropPointBlinkTweens[0] = GlowOutline(gap0->Outline());
  }
  Routine place = Say(_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_1);
  co_await std::move(place);
  // The condition says when to keep waiting: it turns false as soon as one of the first two gaps
  // is filled. A stone still flying to its gap does not end the wait.
  Routine first =
      WaitingForPlayerActionRoutine([this] { return !GapFilled(0) && !GapFilled(1); }, 0.0f);
  co_await std::move(first);

  // 7-10: the placed stone's part of the frame.
  for (std::size_t a = 0; a < _draggableStones.size(); ++a) {
    if (_partners[a] == -1 || !_draggableStones[a]) continue;
    StopStoneBlink(*_draggableStones[a], static_cast<std::int32_t>(a), &_blinkTweens);
    // The paired stones, the placed one among them, are blocked while its number is shown on the
    // frame, so the path cannot change under the count.
    _draggableStones[a]->SetIsBlocked(true);
  }
  if (const Ref<DropPointStone> gap0 = GapAt(0)) StopStoneBlink(*gap0, 0, &_dropPointBlinkTweens);
  Routine placed = Say(_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_2);
  co_await std::move(placed);

  // The child may have used either gap. With a 2 in gap 1 and gap 0 open, m becomes 2 and the
  // placed stone is taken from gap 1.
  const Ref<DropPointStone> filled = GapFilled(0) ? GapAt(0) : GapAt(1);
  const std::int32_t m = filled ? filled->CurrentNumber() : 0;
  Ref<Stone> placedStone;
  if (const Ref<DropPointStone> gap0 = GapAt(0); gap0 && gap0->CurrentStone) {
    placedStone = gap0->CurrentStone;
  } else if (const Ref<DropPointStone> gap1 = GapAt(1)) {
    placedStone = gap1->CurrentStone;
  }
  if (placedStone) placedStone->Highlight();
  // Read before any cell is coloured. This one colour is later put back on all coloured cells,
  // which relies on the cells starting out alike.
  if (const auto cell0 = StonesCellOf(_tenFrame, 0)) _cellColor = cell0->Color();
  for (std::int32_t c = 0; c < m; ++c) {
    if (const auto cell = StonesCellOf(_tenFrame, c)) {
      const Platform::Color from = cell->Color();
      const Platform::Color to = _yellow;
      Platform::Tweens::To(
          [cell, from, to](float t) {
            if (cell) cell->SetColor(Platform::Color::Lerp(from, to, t));
          },
          0.0f, 1.0f, kStonesCellColourSeconds)
          .SetTarget(cell);
      // Raised cell by cell, so a stop halfway restores just the cells already touched.
      _colouredCells = c + 1;
    }
    // Outside the test for the cell, so the pace stays the same where the frame has no cell.
    co_await Platform::WaitSeconds{kStonesCellColourSeconds};
  }
  Routine part = SayNumber(m);
  co_await std::move(part);
  co_await Platform::WaitSeconds{0.5f};
  if (placedStone) placedStone->Unhighlight();
  Routine rest = Say(_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_3);
  co_await std::move(rest);

  // 11: count the rest of the sum.
  for (std::int32_t c = m, k = 1; c < _sum; ++c, ++k) {
    if (const auto cell = StonesCellOf(_tenFrame, c)) GlowOutline(cell);
    Routine counted = SayNumber(k);
    co_await std::move(counted);
  }
  Routine partner = Say(_classroom_Math_Block2_NumberBonds_Choose_OneTerm_WithSum_Mis2_4);
  co_await std::move(partner);

  // 12-13: the partner.
  const std::int32_t emptyGap = GapFilled(0) ? 1 : 0;
  if (const Ref<DropPointStone> gap = GapAt(emptyGap)) {
    _dropPointBlinkTweens[static_cast<std::size_t>(emptyGap)] = GlowOutline(gap->Outline());
  }
  const std::int32_t p = placedStone ? StoneIndexOf(*placedStone) : -1;
  // A stone without a partner gives -1, which StoneAt turns into an empty reference; that selects
  // the branch that frees every stone.
  const std::int32_t q = p >= 0 ? _partners[static_cast<std::size_t>(p)] : -1;
  const Ref<Stone> partnerStone = StoneAt(q);
  if (partnerStone) {
    partnerStone->SetIsBlocked(false);
  } else {
    // Nothing to point at: every loose stone is free, the child finds the answer alone.
    Quarn::LogUtil::LogError(
        *this, Base::Format("The placed stone {0} has no partner for the sum {1}; every stone "
                            "stays free and the hint goes on once both gaps are filled.",
                            m, _sum));
    for (const Ref<Stone>& stone : _draggableStones) {
      if (stone) stone->SetIsBlocked(false);
    }
  }
  if (!partnerStone) {
    // No right answer may exist: the hint goes on once the path is full.
    Routine full =
        WaitingForPlayerActionRoutine([this] { return !GapFilled(0) || !GapFilled(1); }, 0.0f);
    co_await std::move(full);
  } else {
    const float start = Platform::Time::Time();
    Routine quick = WaitingForPlayerActionRoutine(
        [this, start] {
          // Ends early on a right answer, otherwise after 5 seconds.
          return !IsCompleted() && Platform::Time::Time() - start < kStonesPartnerWait;
        },
        0.0f);
    co_await std::move(quick);
  }
  // Passed over when the child found the partner during the wait, so the number is not given away
  // needlessly. The answer is tested again because the wait can end either way.
  if (partnerStone && !IsCompleted()) {
    _blinkTweens[static_cast<std::size_t>(q)] = GlowOutline(partnerStone->Outline());
    Routine named = SayNumber(partnerStone->CurrentNumber());
    co_await std::move(named);
    Routine right = WaitingForPlayerCorrectActionRoutine();
    co_await std::move(right);
  }

  // 14.
  Routine rewind = TryWithoutMeAndRewind(RewindRoutine());
  co_await std::move(rewind);
}

// Clears the hint's traces before the base's rewind, so that one starts with an empty frame and
// free stones.
Routine MathNumberBondsChooseTermsActivity::RewindRoutine() {
  co_await Platform::WaitSeconds{1.0f};
  FadeBoard(0.0f, 0.1f);
  if (_tenFrame) _tenFrame->SetCurrentNumber(0);
  for (std::int32_t c = 0; c < _colouredCells; ++c) {
    if (const auto cell = StonesCellOf(_tenFrame, c)) {
      Platform::Tweens::Kill(cell);
      cell->SetColor(_cellColor);
    }
  }
  _colouredCells = 0;
  for (std::size_t k = 0; k < _dropPointStones.size(); ++k) {
    if (_dropPointStones[k]) {
      StopStoneBlink(*_dropPointStones[k], static_cast<std::int32_t>(k), &_dropPointBlinkTweens);
    }
  }
  for (std::size_t a = 0; a < _draggableStones.size(); ++a) {
    if (!_draggableStones[a]) continue;
    StopStoneBlink(*_draggableStones[a], static_cast<std::int32_t>(a), &_blinkTweens);
    // Also frees the stones without a partner, which have been blocked since PairStones.
    _draggableStones[a]->SetIsBlocked(false);
  }
  Routine demonstration = MathNumberActivity::DuringRewindRoutine();
  co_await std::move(demonstration);
}

// ---- the inactivity tutorial -------------------------------------------------------------------

Routine MathNumberBondsChooseTermsActivity::TutorialCoroutine() {
  Vector3 start = Transform()->Position();
  if (StoneAt(1) && StoneAt(4)) {
    // The hand starts halfway between the second and fifth stones: at x = 2 and x = 8 it starts at
    // x = 5. Without both stones it starts at the activity's own position.
    start = (StoneAt(1)->Position() + StoneAt(4)->Position()) * 0.5f;
  } else {
    Quarn::LogUtil::LogWarning(*this, "The tutorial needs five loose stones; it starts here.");
  }
  for (std::int32_t k = 0; k < 2; ++k) {
    const Ref<DropPointStone> gap = GapAt(k);
    if (!gap) continue;
    // The gaps are shown one after the other: the hand for gap 1 comes only after the routine for
    // gap 0 has ended. The test passed in looks at gap k alone, whichever stone fills it.
    Routine hand = TutorialMovingHandCoroutine([this, k] { return GapFilled(k); }, start,
                                               gap->Position(), kStonesHandStartDelay,
                                               kStonesHandDelay, kStonesHandDuration,
                                               kStonesHandScale);
    co_await std::move(hand);
  }
  Routine next = TutorialNextHandCoroutine([this] {
    return Quarn::Util::Check(_isStoneMoved) || Quarn::Util::Check(_isPointFound);
  });
  co_await std::move(next);
}

}  // namespace Velmoor::App::Classroom
