/*
 * Plays the show and hide animations of screens and windows and sends their events. Show and Hide
 * share CheckAnimationsComplete as their wait, and both keep animationInProgress set until their
 * complete slot has returned.
 */
#include "games/safari/kit/UIEntity.h"

#include "games/safari/kit/InterfaceArgs.h"
#include "platform/animation/AnimatorStateInfo.h"

namespace Velmoor::App::Safari {

void UIEntity::Awake() { animator = GetComponent<Platform::Animator>(); }

void UIEntity::FireGlobalEvent(const std::string& eventName) {
  const GlobalEvents parsed = ParseGlobalEvent(eventName);
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), EventsManagerArgs::Make(parsed));
}

Platform::Ref<Platform::RectTransform> UIEntity::RectTransform() const {
  return Transform().As<Platform::RectTransform>();
}

void UIEntity::Init(std::shared_ptr<EventsManagerArgs> args) {
  // Stored first, so OnInit can already read the record through InitArgs.
  initArgs = std::move(args);
  OnInit(initArgs);
}

Platform::Routine UIEntity::Show() {
  animationInProgress = true;
  if (animator) animator->SetTrigger("Show");
  Platform::Routine wait = CheckAnimationsComplete();
  co_await std::move(wait);
  _onShowComplete.Invoke();
  animationInProgress = false;
}

Platform::Routine UIEntity::Hide() {
  // Runs before the flag and the trigger are set, so handlers still see the entity at rest.
  _onHideStarted.Invoke();
  animationInProgress = true;
  if (animator) animator->SetTrigger("Hide");
  Platform::Routine wait = CheckAnimationsComplete();
  co_await std::move(wait);
  _onHideComplete.Invoke();
  animationInProgress = false;
}

Platform::Routine UIEntity::CheckAnimationsComplete() {
  // Gives the animator a frame to take up the trigger; without it, the finished old state could
  // pass for the new one.
  co_await Platform::EndOfFrame{};
  if (!animator) co_return;
  while (true) {
    bool complete = true;
    for (int layer = 0; layer < animator->LayerCount() && complete; ++layer) {
      // A normalized time of 1 is one full pass of the state. One layer at 0.4 is enough to wait
      // another frame.
      complete = !animator->IsInTransition(layer) &&
                 animator->GetCurrentAnimatorStateInfo(layer).NormalizedTime() >= 1.0f;
    }
    if (complete) co_return;
    co_await Platform::EndOfFrame{};
  }
}

void AppWindow::FireHideEvent() {
  auto args = std::make_shared<HideWindowArgs>();
  // Only announces the wish to close; Hide is not called here.
  args->Window = Platform::Ref<AppWindow>(this);
  EventsManager::FireEvent(Platform::Ref<Platform::Object>(this), args);
}

}  // namespace Velmoor::App::Safari
