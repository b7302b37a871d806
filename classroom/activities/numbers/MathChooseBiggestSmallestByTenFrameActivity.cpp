/*
 * Asks the child to compare two ten-frame counts, parrots and monkeys, by pressing the button of
 * the group that has more or, in the other mode, fewer. A press is not judged directly: it sets
 * the flip of one comparison sign, and IsCompleted later reads the answer back from that sign.
 * ResetState picks the mode, and the button handlers, the phrases and the second hint all depend
 * on it. The pressed flag is raised by either button and lowered by ResetStateInternal; the
 * tutorial polls it to cut its blinks and hand short.
 */
#include "classroom/activities/numbers/MathChooseBiggestSmallestByTenFrameActivity.h"

#include <utility>

#include "classroom/activities/kit/Mathpath.h"
#include "classroom/numbers/TenFrame.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

constexpr std::string_view kBiggestSmallestForm = "Biggest";
// Serves both as the glow's time and as the wait beside it in SpriteBlink, so the two stay in
// step.
constexpr float kBiggestSmallestBlink = 2.0f;
constexpr float kBiggestSmallestMinAlpha = 0.4f;
constexpr float kBiggestSmallestBlinkFade = 0.3f;
constexpr float kBiggestSmallestAfterCount = 0.4f;
constexpr float kBiggestSmallestHandGap = 0.5f;
constexpr float kBiggestSmallestCrossStep = 0.2f;
constexpr float kBiggestSmallestRewindStart = 1.0f;
constexpr float kBiggestSmallestHandDelay = 8.5f;
constexpr float kBiggestSmallestHandStartDelay = 5.0f;

// False for a missing sign as well as for a hidden one.
bool BiggestSmallestShown(const Ref<Platform::SpriteRenderer>& sprite) {
  return sprite && sprite->GameObject()->ActiveSelf();
}

// Clears the first CurrentNumber cells, so a count of 7 touches items 0 to 6. The size check ends
// the loop early if the frame holds fewer items than its number.
void BiggestSmallestHideOutlines(const Ref<TenFrame>& frame) {
  if (!frame) return;
  const auto& items = frame->Items();
  for (std::int32_t i = 0; i < frame->CurrentNumber(); ++i) {
    if (static_cast<std::size_t>(i) >= items.size()) break;
    if (const auto& cell = items[static_cast<std::size_t>(i)])
      TweenUtil::DeactivateOutline(cell->GameObject());
  }
}

// A separate routine on the lesson that runs a number path's entrance or exit.
Routine BiggestSmallestRunPath(Routine path) { co_await std::move(path); }

}  // namespace

void MathChooseBiggestSmallestByTenFrameActivity::ResetState(ResultType result) {
  MathChooseByTenFrameActivity::ResetState(result);
  // A case-sensitive substring test: a Config without this word selects the "fewer" mode.
  _isMore = Data().Config.find(kBiggestSmallestForm) != std::string::npos;
}

// Hides the sign but leaves its flip as it was, which is why IsCompleted has to test visibility
// before it reads the flip.
void MathChooseBiggestSmallestByTenFrameActivity::ResetStateInternal() {
  MathChooseByTenFrameActivity::ResetStateInternal();
  if (_mathpath) _mathpath->Hide();
  if (_mathpath2) _mathpath2->Hide();
  if (_moreOrLess) _moreOrLess->GameObject()->SetActive(false);
  _isButtonCliked = false;
}

void MathChooseBiggestSmallestByTenFrameActivity::ShowSign(bool flipped) {
  if (!_moreOrLess) {
    Quarn::LogUtil::LogError(*this, "The comparison sign is missing; the press is not shown.");
  } else {
    _moreOrLess->SetFlipX(flipped);
    _moreOrLess->GameObject()->SetActive(true);
  }
  // Raised even when the sign is missing, so the tutorial still reacts to the press, though
  // IsCompleted then stays false.
  _isButtonCliked = true;
}

// The sign states which group is larger, so the mode inverts the meaning of a press. Choosing
// parrots as "more" leaves it unflipped; choosing them as "fewer" flips it, since that claims more
// monkeys.
void MathChooseBiggestSmallestByTenFrameActivity::ParrotButtonClickHandler() { ShowSign(!_isMore); }

void MathChooseBiggestSmallestByTenFrameActivity::MonkeyButtonClickHandler() { ShowSign(_isMore); }

// With 7 parrots and 4 monkeys the comparison is true, so only an unflipped sign passes: the
// parrot button when asking for more, the monkey button when asking for fewer. At 5 and 5 it is
// false and the flipped sign passes.
bool MathChooseBiggestSmallestByTenFrameActivity::IsCompleted() {
  if (!BiggestSmallestShown(_moreOrLess)) return false;
  // Unflipped claims more parrots; equal counts leave only the flipped sign right.
  return (_currentNumber2 < _currentNumber) != _moreOrLess->FlipX();
}

Routine MathChooseBiggestSmallestByTenFrameActivity::OnFirstFail() {
  Routine phrase =
      PlayLocalizedSoundRoutine(_isMore ? _countAndTellMoreAudioName : _countAndTellLessAudioName);
  co_await std::move(phrase);
}

Routine MathChooseBiggestSmallestByTenFrameActivity::OnSecondFail() {
  Routine together = PlayLocalizedSoundRoutine(_letsCountAnimalsTogetherAudioName);
  co_await std::move(together);

  // The second path enters in its own coroutine so that both entrances overlap; awaiting them in
  // turn would play one after the other.
  Platform::Coroutine second;
  if (_mathpath2) second = StartCoroutine(BiggestSmallestRunPath(_mathpath2->ShowRoutine()));
  if (_mathpath) {
    Routine first = _mathpath->ShowRoutine();
    co_await std::move(first);
  }
  // Counting highlights both paths, so it must not begin until the second entrance has ended too.
  Platform::WaitWhile secondShowing{[second] { return second.IsRunning(); }};
  co_await std::move(secondShowing);

  // Shared with the counting routine and later with the rewind, which destroys the crosses
  // collected here.
  const auto crosses = std::make_shared<Crosses>();
  const Ref<Mathpath> path = _mathpath;
  const Ref<Mathpath> path2 = _mathpath2;
  Routine counting = HighlightMonkeysAndParrots(crosses, [path, path2](std::int32_t i) {
    if (path) path->PingSelectAndHighlight(i, false);
    if (path2) path2->PingSelectAndHighlight(i, false);
  });
  co_await std::move(counting);
  co_await Platform::WaitSeconds{kBiggestSmallestAfterCount};

  // The same strict comparison as in IsCompleted, so at equal counts the monkeys are announced as
  // more and the highlighted button is still one that passes.
  const bool moreParrots = _currentNumber2 < _currentNumber;
  Routine which = PlayLocalizedSoundRoutine(moreParrots ? _thereAreMoreParrotsAudioName
                                                        : _thereAreMoreMonkeysAudioName);
  co_await std::move(which);

  // Parrots are right when they are more and more is asked, or when they are not more and fewer is
  // asked. With 3 parrots, 6 monkeys and the "fewer" mode, both sides are false and the parrot
  // button glows.
  const Ref<Platform::SpriteRenderer> right =
      moreParrots == _isMore ? _parrotsButtonHighlight : _monkeysButtonHighlight;
  Platform::Tween glow;
  if (right)
    glow =
        TweenUtil::GlowOutlineAndStay(right, kBiggestSmallestBlink, {}, kBiggestSmallestMinAlpha);
  Routine answer = WaitingForPlayerCorrectActionRoutine();
  co_await std::move(answer);

  BiggestSmallestHideOutlines(_parrots);
  BiggestSmallestHideOutlines(_monkeys);
  TweenUtil::KillAndClear(glow, false);
  for (const auto& highlight : {_parrotsButtonHighlight, _monkeysButtonHighlight})
    if (highlight) TweenUtil::StopSpriteBlink(highlight, false);
  co_await Platform::WaitSeconds{kBiggestSmallestAfterCount};

  Routine rewind = TryWithoutMeAndRewind(RewindDemonstration(crosses));
  co_await std::move(rewind);
}

Routine MathChooseBiggestSmallestByTenFrameActivity::RewindDemonstration(
    std::shared_ptr<Crosses> crosses) {
  co_await Platform::WaitSeconds{kBiggestSmallestRewindStart};
  // Removes the crosses one at a time, 0.2 seconds apart, so ten take about two seconds. An empty
  // entry still uses its step.
  for (const auto& cross : *crosses) {
    if (cross) Platform::Object::Destroy(cross);
    co_await Platform::WaitSeconds{kBiggestSmallestCrossStep};
  }
  crosses->clear();
  Platform::Coroutine second;
  if (_mathpath2) second = StartCoroutine(BiggestSmallestRunPath(_mathpath2->HideRoutine()));
  if (_mathpath) {
    Routine first = _mathpath->HideRoutine();
    co_await std::move(first);
  }
  Platform::WaitWhile secondHiding{[second] { return second.IsRunning(); }};
  co_await std::move(secondHiding);
  // The base rewind comes last, once the crosses and both number paths are gone.
  Routine reset = MathChooseByTenFrameActivity::DuringRewindRoutine();
  co_await std::move(reset);
}

Routine MathChooseBiggestSmallestByTenFrameActivity::TutorialCoroutine() {
  // Also accepts the phrase OnFirstFail plays, so the tutorial can start after a first mistake as
  // well as after the task explanation.
  Platform::WaitUntil explained{[this] {
    return IsCurrentPhrase(TaskExplanationPhrase) ||
           IsCurrentPhrase(_isMore ? _countAndTellMoreAudioName
                                               : _countAndTellLessAudioName);
  }};
  co_await std::move(explained);
  if (!_isButtonCliked) {
    Routine blink = SpriteBlink(_parrotsButtonHighlight);
    co_await std::move(blink);
  }
  if (!_isButtonCliked) {
    Routine blink = SpriteBlink(_monkeysButtonHighlight);
    co_await std::move(blink);
  }
  if (!_isButtonCliked) {
    const Ref<MathChooseBiggestSmallestByTenFrameActivity> self(this);
    Routine wait = WaitActivity(
        kBiggestSmallestHandDelay, [this] { return _isButtonCliked; },
        Base::Func<Routine>([self]() -> Routine { return self->TutorialHelpHandCoroutine(); }),
        Base::Action<>([self] {
          if (self) self->StopHelpHand();
        }),
        kBiggestSmallestHandStartDelay);
    co_await std::move(wait);
  }
  Routine next = TutorialNextHandCoroutine([this] { return Quarn::Util::Check(_isButtonCliked); });
  co_await std::move(next);
}

// Takes the renderer by value because the coroutine uses it after suspending. It is tested again
// before the fade, as the object may be destroyed during the wait.
Routine MathChooseBiggestSmallestByTenFrameActivity::SpriteBlink(
    Ref<Platform::SpriteRenderer> spriteRenderer) {
  if (!spriteRenderer) co_return;
  // Kept in fields so that StopTutorialCoroutine can end the glow when this routine is stopped
  // before its own last line.
  _spriteRenderer = spriteRenderer;
  _tween = TweenUtil::GlowOutlineAndStay(spriteRenderer, kBiggestSmallestBlink, {},
                                         kBiggestSmallestMinAlpha);
  Routine shown = Wait(kBiggestSmallestBlink, [this] { return _isButtonCliked; });
  co_await std::move(shown);
  co_await Platform::EndOfFrame{};
  if (spriteRenderer) {
    Platform::Tweens::ToTarget(
        spriteRenderer, [spriteRenderer] { return spriteRenderer->Color().a; },
        [spriteRenderer](float a) {
          Platform::Color color = spriteRenderer->Color();
          color.a = a;
          spriteRenderer->SetColor(color);
        },
        0.0f, kBiggestSmallestBlinkFade);
  }
  Routine fading = Wait(kBiggestSmallestBlinkFade, [this] { return _isButtonCliked; });
  co_await std::move(fading);
  co_await Platform::EndOfFrame{};
  StopSpriteBlink();
}

void MathChooseBiggestSmallestByTenFrameActivity::StopSpriteBlink() {
  if (_spriteRenderer) TweenUtil::StopSpriteBlink(_spriteRenderer, _tween, false);
}

Routine MathChooseBiggestSmallestByTenFrameActivity::TutorialHelpHandCoroutine() {
  if (_parrotsButtonHighlight) {
    ShowHelpHand(_parrotsButtonHighlight->Transform()->Position());
    co_await Platform::WaitSeconds{_duration};
    StopHelpHand();
  }
  // This pause runs even if the parrot highlight is missing and no hand was shown.
  co_await Platform::WaitSeconds{kBiggestSmallestHandGap};
  if (_monkeysButtonHighlight) {
    ShowHelpHand(_monkeysButtonHighlight->Transform()->Position());
    co_await Platform::WaitSeconds{_duration};
    StopHelpHand();
  }
}

bool MathChooseBiggestSmallestByTenFrameActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathChooseByTenFrameActivity::StopTutorialCoroutine();
  // The blink and the waiting hand are cleaned up only if the base reports that a tutorial was
  // really running.
  if (wasRunning) {
    StopSpriteBlink();
    StopWaitActivity();
  }
  return wasRunning;
}

}  // namespace Velmoor::App::Classroom
