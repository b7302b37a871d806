/*
 * Deals dot counts to a row of ten frames, takes the child's tap as the answer and runs the hints
 * and the inactivity blink. ResetState clears the last choice and deals: one frame gets the asked
 * number, the others get values from DrawWrongNumber. A tap stores the frame and its number, which
 * UpdateResult shows on the display when the answer is right. The hints find the right frame again
 * by its number, so they depend on the wrong frames not showing it. _tenFrameClicked links the
 * taps to the tutorial, which blinks the frames until it is set.
 */
#include "classroom/activities/numbers/MathChooseTenFrameVoiceNumberActivity.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/Format.h"
#include "classroom/activities/numbers/SelectableTenFrame.h"
#include "classroom/level/ClassroomLevelViewController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/Util.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/sound/Sound.h"
#include "framework/engine/sound/SoundUtil.h"
#include "framework/math/RandomUtil.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Classroom {

using Platform::Ref;
using Platform::Routine;
using Quarn::Engine::TweenUtil;

namespace {

// Limits the random tries of one draw; DrawWrongNumber also compares its own count of draws with
// it.
constexpr int kVoiceDrawTries = 100;
constexpr float kBlinkDelay = 7.0f;

void PlaySound(const Ref<Quarn::Sound::Sound>& sound) {
  if (sound) Quarn::Sound::SoundUtil::PlayInstance(sound, std::nullopt, 0.0f, std::nullopt, 1.0f);
}

// A dot without an "Outline" child is counted without one.
bool HasOutline(const Ref<Platform::SpriteRenderer>& dot) {
  return dot && dot->Transform()->Find(TweenUtil::OutlineName);
}

// Gives an empty reference for a missing frame or an index outside its dots, so a count may run
// past the dots of a frame.
Ref<Platform::SpriteRenderer> Dot(const Ref<SelectableTenFrame>& frame, std::int32_t index) {
  if (!frame || index < 0) return {};
  const auto& dots = frame->Crystals();
  const auto i = static_cast<std::size_t>(index);
  return i < dots.size() ? dots[i] : Ref<Platform::SpriteRenderer>{};
}

}  // namespace

// ---- dealing the frames ----------------------------------------------------------------------

void MathChooseTenFrameVoiceNumberActivity::ResetState(ResultType result) {
  MathNumberGatesActivity::ResetState(result);
  // TenFrameClickHandler ignores a tap on the frame held here. If the choice were kept, tapping
  // the same frame after a restart would select nothing.
  _selectedSelectableTenFrame = {};
  if (_numbers) _numbers->GameObject()->SetActive(false);
  DealTenFrames();
  _tenFrameClicked = false;
}

// Logs parameters that break the rule but deals anyway. It picks the slot for the asked number
// first, then goes through the frames in order and gives each present one a value and a tap
// handler.
void MathChooseTenFrameVoiceNumberActivity::DealTenFrames() {
  const auto count = static_cast<std::int32_t>(_tenFrames.size());
  if (count != _tenFramesCount) {
    Quarn::LogUtil::LogError(*this, Base::Format("The lesson has {0} ten frames instead of {1}.",
                                                 count, _tenFramesCount));
  }
  if (count == 0) return;
  if (_maxNumber < 3) {
    Quarn::LogUtil::LogError(
        *this,
        Base::Format("maxNumber {0} is below 3: the wrong frames cannot be dealt by the rule.",
                     _maxNumber));
  }
  const bool tooFewDots =
      std::any_of(_tenFrames.begin(), _tenFrames.end(), [this](const auto& frame) {
        return frame && static_cast<std::int32_t>(frame->Crystals().size()) < _maxNumber;
      });
  if (tooFewDots) {
    Quarn::LogUtil::LogError(
        *this,
        Base::Format("maxNumber {0} is above the dots of a ten frame; the frame's dots are used.",
                     _maxNumber));
  }
  // The upper bound is exclusive and is the smaller of the two counts: 3 frames give slots 0 to 2,
  // 6 frames give slots 0 to 3.
  std::int32_t rightSlot = Platform::Random::Range(0, std::min(count, _tenFramesCount));
  // The number goes on a frame the child can see.
  if (!_tenFrames[static_cast<std::size_t>(rightSlot)]) {
    // The first present frame takes over from a missing one. If there is none, nothing can be
    // dealt and the method returns.
    const auto present = std::find_if(_tenFrames.begin(), _tenFrames.end(),
                                      [](const auto& frame) { return static_cast<bool>(frame); });
    if (present == _tenFrames.end()) return;
    rightSlot = static_cast<std::int32_t>(present - _tenFrames.begin());
  }
  // Shared by the draws of one deal and indexed by value; this is how a later frame knows which
  // wrong numbers are taken.
  std::vector<std::int32_t> useCounts;
  for (std::int32_t i = 0; i < count; ++i) {
    const Ref<SelectableTenFrame>& frame = _tenFrames[static_cast<std::size_t>(i)];
    if (!frame) {
      Quarn::LogUtil::LogError(*this, Base::Format("Ten frame {0} is missing.", i));
      continue;
    }
    frame->Select(false);
    const auto dots = static_cast<std::int32_t>(frame->Crystals().size());
    std::int32_t value = _currentNumber;
    // The right slot is given the asked number even if it exceeds the frame's dots; that case is
    // only logged.
    if (i == rightSlot) {
      if (_currentNumber > dots) {
        Quarn::LogUtil::LogError(
            *this, Base::Format("The number {0} does not fit ten frame {1} of {2} dots.",
                                _currentNumber, i, dots));
      }
    } else {
      value = DrawWrongNumber(useCounts, dots);
    }
    frame->SetCurrentNumber(value);
    const Ref<MathChooseTenFrameVoiceNumberActivity> self(this);
    frame->OnTenFrameClick = [self](const Ref<SelectableTenFrame>& tapped) {
      if (self) self->TenFrameClickHandler(tapped);
    };
  }
}

// Draws in three steps, each less strict: an unused wrong number, then a used one, then a count
// from 0 up to the frame's dots. The asked number is barred in all three, since a second frame
// with it would make the question ambiguous.
std::int32_t MathChooseTenFrameVoiceNumberActivity::DrawWrongNumber(
    std::vector<std::int32_t>& useCounts, std::int32_t dots) {
  const std::int32_t number = _currentNumber;
  // A frame cannot show more dots than it has.
  const std::int32_t maxValue = std::min(_maxNumber, dots);
  // One entry per value from 0 to maxValue, so a value is its own index. The vector only grows,
  // which keeps the earlier counts when a frame with more dots follows.
  if (useCounts.size() < static_cast<std::size_t>(std::max(maxValue, 0) + 1)) {
    useCounts.resize(static_cast<std::size_t>(std::max(maxValue, 0) + 1), 0);
  }
  int draws = 0;
  const bool fewNumbers = _maxNumber <= 3;
  // The test also does the bookkeeping: a value is marked as used in the call that accepts it.
  // With _maxNumber 3 and number 2 only 1 and 3 remain for three wrong frames, so a second use is
  // let through and the deal may be 1, 3, 1. A third use is refused.
  const auto rejected = [&](std::int32_t value) {
    ++draws;
    if (value == number) return true;
    std::int32_t& uses = useCounts[static_cast<std::size_t>(value)];
    if (uses == 0) {
      uses = 1;
      return false;
    }
    uses += 1;
    return !(fewNumbers && uses == 2);
  };
  // The range is half open, so maxValue 5 draws from 1 to 5.
  if (const auto drawn =
          Quarn::RandomUtil::RandomUnlessBounded(1, maxValue + 1, rejected, kVoiceDrawTries)) {
    // More calls of the test than random tries means that the value was settled only after those
    // tries had run out.
    if (draws > kVoiceDrawTries) {
      Quarn::LogUtil::LogWarning(
          *this,
          Base::Format("No wrong number drawn in {0} tries; {1} is taken.", kVoiceDrawTries, *drawn));
    }
    return *drawn;
  }
  // The rule leaves nothing: a wrong number may repeat.
  const auto notNumber = [number](std::int32_t value) { return value == number; };
  // Reached, for example, with _maxNumber 4, number 3 and three wrong frames of 2 dots: the first
  // two take 1 and 2, so the third has to repeat one of them.
  if (const auto repeated =
          Quarn::RandomUtil::RandomUnlessBounded(1, maxValue + 1, notNumber, kVoiceDrawTries)) {
    Quarn::LogUtil::LogWarning(
        *this, Base::Format("No unused wrong number from 1 to {0} for {1}; {2} is repeated.",
                            maxValue, number, *repeated));
    return *repeated;
  }
  // Not even that: any count the frame can show that is not the number.
  const auto anyCount = Quarn::RandomUtil::RandomUnlessBounded(0, dots + 1, notNumber, 0);
  Quarn::LogUtil::LogError(
      *this, Base::Format("No wrong number from 1 to {0} for {1}; the frame shows {2}.", maxValue,
                          number, anyCount.value_or(-1)));
  // -1 stands for no count at all, as with number 0 on a frame without dots.
  return anyCount.value_or(-1);
}

// ---- the child's taps and the answer ---------------------------------------------------------

void MathChooseTenFrameVoiceNumberActivity::TenFrameClickHandler(
    const Ref<SelectableTenFrame>& frame) {
  // A second tap on the chosen frame changes nothing and plays no sound.
  if (!frame || frame == _selectedSelectableTenFrame) return;
  _tenFrameClicked = true;
  if (_selectedSelectableTenFrame) _selectedSelectableTenFrame->Select(false);
  frame->Select(true);
  _selectedSelectableTenFrame = frame;
  _selectedNumber = frame->CurrentNumber();
  PlaySound(_tenFrameTapSound);
  // During work on mistakes a wrong tap is answered at once, without waiting for accept. The check
  // comes after _selectedNumber is set, so it can take the new tap into account.
  if (IsWorkingOnMistakes && CheckResult() != ResultType::Completed) MosselNono();
}

void MathChooseTenFrameVoiceNumberActivity::UpdateResult(Base::Action<> onComplete) {
  // The lower bound keeps the -1 that DrawWrongNumber can deal off the display.
  if (_selectedNumber >= 0 && IsCompleted()) {
    if (_numbers) {
      _numbers->GameObject()->SetActive(true);
      // The integer is set before the trigger, so the animation that the trigger starts finds the
      // new number.
      _numbers->SetInteger("Number", _selectedNumber);
      _numbers->SetTrigger("SetNumber");
    }
    PlaySound(_numberSound);
  }
  MathNumberGatesActivity::UpdateResult(std::move(onComplete));
}

// ---- mistakes --------------------------------------------------------------------------------

void MathChooseTenFrameVoiceNumberActivity::ShowNumberBubble() {
  // Without one of these the hint goes on by voice alone, as the callers do not depend on the
  // bubble.
  if (!_bubblePosition || !Camera() || !ViewController()) {
    Quarn::LogUtil::LogError(*this, "The number bubble has no point, camera or screen.");
    return;
  }
  ShowBubbleInWorldPosition(_bubblePosition->Position(), 1.0f, std::to_string(_currentNumber),
                            std::nullopt, std::nullopt, 1.0f, {});
}

// Tests the view controller itself, because the hints call this even when ShowNumberBubble has
// returned early.
void MathChooseTenFrameVoiceNumberActivity::HideNumberBubble() {
  if (ViewController()) ViewController()->HideBubble();
}

// Searches by number and not by a stored slot, which works because DrawWrongNumber keeps the asked
// number off the other frames. Empty if no frame carries it.
Ref<SelectableTenFrame> MathChooseTenFrameVoiceNumberActivity::RightTenFrame() const {
  for (const Ref<SelectableTenFrame>& frame : _tenFrames) {
    if (frame && frame->CurrentNumber() == _currentNumber) return frame;
  }
  return {};
}

Routine MathChooseTenFrameVoiceNumberActivity::OnFirstFail() {
  Routine listen = PlayLocalizedSoundRoutine(_letsListenWhantNumberAudioName);
  co_await std::move(listen);
  co_await Platform::WaitSeconds{0.4f};
  ShowNumberBubble();
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);
  HideNumberBubble();
}

// Repeats the number in the bubble, then counts the right frame's dots with the bubble still open.
// The frame is selected only after the count; HideRightFrameDemonstration takes that mark and the
// outlines away again.
Routine MathChooseTenFrameVoiceNumberActivity::OnSecondFail() {
  Routine listen = PlayLocalizedSoundRoutine(_letsListenWhantNumberAudioName);
  co_await std::move(listen);
  ShowNumberBubble();
  Routine number = PlayNumberSoundRoutine(_currentNumber, 0.0f);
  co_await std::move(number);
  Routine together = PlayLocalizedSoundRoutine(_letsCountThemTogetherAudioName);
  co_await std::move(together);

  const Ref<SelectableTenFrame> right = RightTenFrame();
  if (!right) Quarn::LogUtil::LogError(*this, "No ten frame shows the number to count.");
  // Without a right frame the count is skipped, but the rewind below still runs. A number above
  // the frame's dots is spoken to its end, with nothing outlined for the surplus.
  for (std::int32_t i = 0; right && i < _currentNumber; ++i) {
    const Ref<Platform::SpriteRenderer> dot = Dot(right, i);
    if (HasOutline(dot)) TweenUtil::PingAndOutline(dot);
    Routine say = PlayNumberSoundRoutine(i + 1, 0.0f);
    co_await std::move(say);
  }
  HideNumberBubble();
  co_await Platform::WaitSeconds{0.4f};
  if (right) right->Select(true);
  Routine rewind = TryWithoutMeAndRewind(HideRightFrameDemonstration(right, _currentNumber));
  co_await std::move(rewind);
}

// The frame is passed by value so that the coroutine owns its copy across the waits.
Routine MathChooseTenFrameVoiceNumberActivity::HideRightFrameDemonstration(
    Ref<SelectableTenFrame> frame, std::int32_t dots) {
  co_await Platform::WaitSeconds{0.4f};
  // Clears the outlines in the reverse order of the count, with a pause between dots but none
  // after dot 0.
  for (std::int32_t i = dots - 1; frame && i >= 0; --i) {
    const Ref<Platform::SpriteRenderer> dot = Dot(frame, i);
    if (HasOutline(dot)) TweenUtil::DeactivateOutline(dot);
    if (i > 0) co_await Platform::WaitSeconds{0.1f};
  }
  co_await Platform::WaitSeconds{0.2f};
  if (frame) frame->Select(false);
  co_await Platform::WaitSeconds{0.2f};
}

// ---- the inactivity tutorial -----------------------------------------------------------------

Routine MathChooseTenFrameVoiceNumberActivity::TutorialCoroutine() {
  const Ref<MathChooseTenFrameVoiceNumberActivity> self(this);
  // This wait only reads the flag, so the tap that ends the blink is still recorded for the accept
  // step below.
  Routine blink = WaitActivity(
      kBlinkDelay, [self] { return self && self->_tenFrameClicked; }, Base::Action<>([self] {
        if (self) self->TenFramesBlink();
      }),
      Base::Action<>([self] {
        if (self) self->StopTenFramesBlink();
      }),
      0.0f);
  co_await std::move(blink);
  co_await Platform::WaitSeconds{0.3f};
  Routine nextHand = TutorialNextHandCoroutine(
      [self] { return self && Quarn::Util::Check(self->_tenFrameClicked); });
  co_await std::move(nextHand);
}

// The blink is cleared only if the base reports a running tutorial, and the base's answer is
// passed on.
bool MathChooseTenFrameVoiceNumberActivity::StopTutorialCoroutine() {
  const bool wasRunning = MathNumberGatesActivity::StopTutorialCoroutine();
  if (wasRunning) StopTenFramesBlink();
  return wasRunning;
}

// Selects the frames so that their selection sprites show, lets the sprites glow, then fades them
// to alpha 0 in 0.3 s. The end of the fade calls StopTenFrameBlink, which sets each frame back to
// its proper state.
void MathChooseTenFrameVoiceNumberActivity::TenFramesBlink() {
  // Entries match _tenFrames by index; a missing frame or sprite starts no tween of its own.
  _tweens.resize(_tenFrames.size());
  const Ref<MathChooseTenFrameVoiceNumberActivity> self(this);
  for (std::size_t i = 0; i < _tenFrames.size(); ++i) {
    const Ref<SelectableTenFrame> frame = _tenFrames[i];
    if (!frame) continue;
    frame->Select(true);
    const Ref<Platform::SpriteRenderer> selection = frame->SelectedTenFrame();
    if (!selection) continue;
    _tweens[i] = TweenUtil::GlowOutlineAndStay(
        selection, 2.0f,
        [self, frame, selection] {
          if (!selection) return;
          Platform::Tweens::ToTarget(
              selection, [selection] { return selection->Color().a; },
              [selection](float alpha) {
                Platform::Color color = selection->Color();
                color.a = alpha;
                selection->SetColor(color);
              },
              0.0f, 0.3f)
              .OnComplete([self, frame] {
                if (self) self->StopTenFrameBlink(frame);
              });
        },
        0.4f);
  }
}

void MathChooseTenFrameVoiceNumberActivity::StopTenFrameBlink(
    const Ref<SelectableTenFrame>& frame) {
  if (!frame) return;
  if (const Ref<Platform::SpriteRenderer> selection = frame->SelectedTenFrame()) {
    TweenUtil::StopSpriteBlink(selection, true);
  }
  // Runs after the blink has stopped, so the chosen frame stays marked and the rest go dark. With
  // no choice made, no present frame equals the empty reference.
  frame->Select(frame == _selectedSelectableTenFrame);
}

void MathChooseTenFrameVoiceNumberActivity::StopTenFramesBlink() {
  // Also true for an empty list. Returning here leaves the frames' marks alone when no blink has
  // been started.
  if (std::none_of(_tweens.begin(), _tweens.end(),
                   [](const Platform::Tween& tween) { return tween != nullptr; })) {
    return;
  }
  for (std::size_t i = 0; i < _tweens.size(); ++i) {
    TweenUtil::KillAndClear(_tweens[i]);
    if (i < _tenFrames.size()) StopTenFrameBlink(_tenFrames[i]);
  }
}

}  // namespace Velmoor::App::Classroom
