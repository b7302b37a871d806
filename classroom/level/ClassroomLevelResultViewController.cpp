/*
 * Turns a level's stars share into a win or lose panel, a mascot animation, a sound, a text and a
 * row of stars that fill in turn. The informer's Init stops the tweens of an earlier showing
 * before it starts new ones, so it can run again on the same view. A button press or the timer
 * ends in the controller's commands, which call the owner's actions if they are set.
 */
#include "classroom/level/ClassroomLevelResultViewController.h"

#include <utility>

#include "base/Errors.h"
#include "base/Format.h"
#include "classroom/core/ClassroomData.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/TweenUtil.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/animation/AnimationState.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/graphics/Image.h"
#include "shell/app/services/IClassroomService.h"

namespace Velmoor::App::Classroom {

namespace {

void ResultScreenPlaySound(const std::string& name) {
  if (auto service = ClassroomUtils::Service()) service->PlaySound(name);
}

}  // namespace

std::string ClassroomLevelResultViewInformer::TextKeyFor(float starsPercent) const {
  std::size_t entry = 0;
  // The high bound is inclusive and the low one exclusive. One of three activities completed gives
  // 0.333, just above 0.33, so entry 1; two of three gives 0.667, so entry 2; exactly 0.33f stays
  // at entry 0.
  if (starsPercent >= HighResult)
    entry = 2;
  else if (starsPercent > WinThreshold)
    entry = 1;
  return entry < _textsKeys.size() ? _textsKeys[entry] : std::string();
}

void ClassroomLevelResultViewInformer::Init(float starsPercent) {
  KillTweens();
  // The same strict comparison as in TextKeyFor, so the lose panel and the low text go together.
  const bool won = starsPercent > WinThreshold;
  if (_winObj) _winObj->SetActive(won);
  if (_loseObj) _loseObj->SetActive(!won);

  if (_mascot && _mascot->AnimationState()) {
    // A skeleton without one of the animations still plays the others.
    const auto play = [this](const char* name, bool queued) {
      try {
        if (queued)
          _mascot->AnimationState()->AddAnimation(0, name, true, 0.0f);
        else
          _mascot->AnimationState()->SetAnimation(0, name, false);
      } catch (const Base::Exception& error) {
        Quarn::LogUtil::LogError(
            Base::Format("The result mascot has no animation {0}: {1}", name, error.what()));
      }
    };
    play(won ? "Fun" : "Sad_cycle", false);
    play("Idle", true);
  }
  ResultScreenPlaySound(won ? "level_done" : "level_fail");
  if (_text) _text->SetKey(TextKeyFor(starsPercent));

  ClassroomUtils::GetIndividualStarsPercent(
      starsPercent, static_cast<std::int32_t>(_stars.size()), [this](std::int32_t i, float value) {
        const Platform::Ref<Platform::Image> star = _stars[static_cast<std::size_t>(i)];
        if (!star) return;
        // An unfilled star gets no tween, and so no sound either.
        if (value <= 0.0f) {
          star->SetFillAmount(0.0f);
          return;
        }
        // Star i waits i times 0.5 s: the third star (i = 2) starts at 1.0 s, is full at 1.5 s and
        // plays "level_star_3".
        _starTweens.push_back(
            Platform::Tweens::ToTarget(
                star, [star] { return star->FillAmount(); },
                [star](float fill) { star->SetFillAmount(fill); }, value, StarDuration)
                .SetDelay(StarDuration * static_cast<float>(i))
                .OnStart([i] { ResultScreenPlaySound(Base::Format("level_star_{0}", i + 1)); }));
      });

  const Platform::Ref<ClassroomLevelResultViewInformer> self(this);
  _autoNext = Platform::Tweens::DelayedCall(_showDuration, [self] {
    if (!self) return;
    if (auto controller = self->Controller()) controller->CommandNext();
  });
}

void ClassroomLevelResultViewInformer::OnTryAgainButtonPressedHandler() {
  // A press decides: the automatic Next must not follow it.
  Quarn::Engine::TweenUtil::KillAndClear(_autoNext);
  if (auto controller = Controller()) controller->CommandTryAgain();
  ResultScreenPlaySound("button_ui");
}

void ClassroomLevelResultViewInformer::OnNextButtonPressedHandler() {
  Quarn::Engine::TweenUtil::KillAndClear(_autoNext);
  if (auto controller = Controller()) controller->CommandNext();
  ResultScreenPlaySound("button_ui");
}

// Shared by Init and OnDestroy; the list is emptied so that a later call does not touch tweens
// already killed.
void ClassroomLevelResultViewInformer::KillTweens() {
  Quarn::Engine::TweenUtil::KillAndClear(_autoNext);
  for (const auto& tween : _starTweens) Quarn::Engine::TweenUtil::TryKill(tween);
  _starTweens.clear();
}

void ClassroomLevelResultViewInformer::OnDestroy() {
  // Done before the base teardown, so no tween is left to write to the stars or call Next.
  KillTweens();
  WindowInformer::OnDestroy();
}

void ClassroomLevelResultViewController::Init(const std::string& levelId, float starsPercent) {
  _levelId = levelId;
  // The level id is kept even when there is no view to show the result.
  if (informer_) informer_->Init(starsPercent);
}

void ClassroomLevelResultViewController::CommandTryAgain() {
  if (TryAgainAction) TryAgainAction();
}

void ClassroomLevelResultViewController::CommandNext() {
  if (NextAction) NextAction();
}

}  // namespace Velmoor::App::Classroom
