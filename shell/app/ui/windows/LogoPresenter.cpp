/*
 * Plays a cloned logo and reports once that it is over. Two paths lead to WantToExit: a tap on the
 * logo, or the animator's end state, which goes through OnLogoEnded and a delayed call. WantToExit
 * tears everything down through Stop and then raises the event, whereas a direct Stop ends the
 * logo without raising it.
 */
#include "shell/app/ui/windows/LogoPresenter.h"

#include "framework/core/logging/LogUtil.h"
#include "framework/engine/EngineUtil.h"
#include "framework/engine/Extensions.h"
#include "framework/engine/animation/AnimatorStateReactorBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"
#include "shell/app/context/AppContext.h"
#include "shell/app/ui/root/UIController.h"

namespace Velmoor::App {

LogoPresenter::LogoPresenter(std::string logoPath, float logoDuration)
    : _logoPath(std::move(logoPath)), _logoDuration(logoDuration) {}

void LogoPresenter::Show() {
  if (_stopped) return;
  const auto templateObject = Platform::Resources::Load<Platform::GameObject>(_logoPath);
  if (!templateObject) {
    Quarn::LogUtil::LogError(*this, "there is no logo at '" + _logoPath + "'");
    return;
  }
  logo_ = Quarn::Engine::EngineUtil::Clone(templateObject);
  if (auto animator = logo_->GetComponentInChildren<Platform::Animator>()) {
    for (const auto& reactor :
         animator->GetBehaviours<Lib::Animation::AnimatorStateReactorBehaviour>()) {
      // A reactor without a tag compares unequal too. The first match ends the loop, since the
      // single subscription member could not hold a second one.
      if (reactor->Tag() != std::optional<std::string>("LogoEnded")) continue;
      reactorSubscription_ = reactor->InRange().Subscribe(
          [this, alive = std::weak_ptr<int>(lifetime_)](const Platform::AnimatorStateInfo&) {
            if (!alive.expired()) OnLogoEnded();
          });
      break;
    }
  }
  if (auto trigger = logo_->GetComponentInChildren<Platform::EventTrigger>()) {
    Lib::Extensions::Extensions::AssignEventHandler<Platform::PointerEventData>(
        trigger, Platform::EventTriggerType::PointerClick,
        [this, alive = std::weak_ptr<int>(lifetime_)](std::shared_ptr<Platform::PointerEventData>) {
          if (!alive.expired()) WantToExit();
        });
  }
  if (auto ui = AppContext::UI()) ui->FadeOutAll({}, true);
}

void LogoPresenter::OnLogoEnded() {
  if (_stopped) return;
  _awaitTween = Platform::Tweens::DelayedCall(
      _logoDuration,
      [this, alive = std::weak_ptr<int>(lifetime_)] {
        if (!alive.expired()) WantToExit();
      },
      true);
}

void LogoPresenter::Stop() {
  if (_stopped) return;
  // Set before the teardown, so that a nested call to Stop returns at once.
  _stopped = true;
  reactorSubscription_.Dispose();
  Destroy();
  if (_awaitTween) _awaitTween.Kill(false);
  _awaitTween = nullptr;
}

void LogoPresenter::WantToExit() {
  if (isExited_) return;
  Stop();
  exited_.Raise();
  isExited_ = true;
}

void LogoPresenter::Destroy() {
  if (logo_) Quarn::Engine::EngineUtil::DestroyObject(logo_);
}

}  // namespace Velmoor::App
