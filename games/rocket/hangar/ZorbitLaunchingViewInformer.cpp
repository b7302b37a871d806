/*
 * Runs the countdown as a chain of scale tweens: NextScore sets the label and starts a tween,
 * whose end calls NextScore again until the count is used up. StopTimer breaks the chain by
 * killing the running tween.
 */
#include "games/rocket/hangar/ZorbitLaunchingViewInformer.h"

#include <string>
#include <utility>

#include "framework/engine/TweenUtil.h"
#include "games/rocket/hangar/ZorbitLaunchingViewController.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App::Zorbit {

void ZorbitLaunchingViewInformer::Initialize(
    std::shared_ptr<ZorbitLaunchingViewController> controller) {
  WindowInformer::Initialize(std::move(controller));
  if (text) text->Transform()->SetLocalScale(Platform::Vector3::One() * kHiddenScale);
}

void ZorbitLaunchingViewInformer::StartCounting() {
  // One above the first number shown, because NextScore lowers it before writing the label.
  _score = 4;
  _endScore = 0;
  NextScore();
}

void ZorbitLaunchingViewInformer::NextScore() {
  if (text) text->Transform()->SetLocalScale(Platform::Vector3::One() * kHiddenScale);
  // Compares the old value, then lowers it: 4, 3 and 2 show "3", "2" and "1", and an old value of
  // 1 ends the count.
  if (_score-- == _endScore + 1) {
    if (auto controller = Controller()) controller->CommandCompleteCounting();
    return;
  }
  Quarn::Engine::TweenUtil::KillAndClear(_timerTween);
  if (!text) return;
  text->SetText(std::to_string(_score));
  const Platform::Ref<ZorbitLaunchingViewInformer> self(this);
  _timerTween =
      Platform::Tweens::Scale(text->Transform(), kShownScale, kStepSeconds).OnComplete([self] {
        if (!self) return;
        // Cleared before NextScore, which stores the next tween here; the other order would lose
        // that handle.
        self->_timerTween = nullptr;
        self->NextScore();
      });
}

void ZorbitLaunchingViewInformer::OnNextButtonClicked() {
  if (auto controller = Controller()) controller->CommandNext();
}

void ZorbitLaunchingViewInformer::StopTimer() {
  Quarn::Engine::TweenUtil::KillAndClear(_timerTween);
}

void ZorbitLaunchingViewInformer::OnDestroy() {
  StopTimer();
  WindowInformer::OnDestroy();
}

}  // namespace Velmoor::App::Zorbit
