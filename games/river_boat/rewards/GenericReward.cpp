/*
 * Feeds UI clicks into the reward's own click event and starts the plain and frog controllers in
 * the same way. The view hooks itself up once, at creation, and only if its object has an event
 * trigger. The frog controller raises its new-level event at each reset, while OnFirstTimeShown
 * waits for a caller outside the class.
 */
#include "games/river_boat/rewards/GenericReward.h"

#include "framework/collections/ArrayExtRandom.h"
#include "framework/engine/Extensions.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/events/EventTrigger.h"
#include "platform/ui/events/PointerEventData.h"

namespace Velmoor::App::Bamboo {

void GenericRewardInformer::PlayRandomActionSound() {
  const auto sound = Quarn::Collections::ArrayExt::Random(ActionSounds());
  if (sound) sound->Play();
}

void GenericRewardInformer::OnCreated() {
  const Platform::Ref<Platform::EventTrigger> trigger = GetComponent<Platform::EventTrigger>();
  if (!trigger) return;
  // The handlers stay with the trigger, so they hold a reference they can test rather than a bare
  // this.
  const Platform::Ref<GenericRewardInformer> self(this);
  using Lib::Extensions::Extensions;
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      trigger, Platform::EventTriggerType::PointerClick, [self](std::shared_ptr<Platform::PointerEventData> data) {
        if (self && data) self->InvokeClick(*data);
      });
  Extensions::AssignEventHandler<Platform::PointerEventData>(
      trigger, Platform::EventTriggerType::PointerClick, [self](const std::shared_ptr<Platform::PointerEventData>&) {
        if (self) self->PlayRandomActionSound();
      });
}

void GenericRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  OnPlay();
}

void FrogRewardController::Start(const RewardControllerStartArgs& args) {
  StartArgs = args;
  OnPlay();
}

void FrogRewardController::OnNewLevelStarted() {
  if (_view) _view->OnNewLevelStartedEvent().Invoke();
}

void FrogRewardController::OnFirstTimeShown() {
  if (_view) _view->OnFirstTimeShownEvent().Invoke();
}

void FrogRewardController::OnReset() {
  // Raised before the base reset, so the event's listeners run before that changes anything.
  OnNewLevelStarted();
  RewardControllerBase::OnReset();
}

}  // namespace Velmoor::App::Bamboo
