/*
 * Turns an outside event into the start of a conversation step. Initialize stores the conversation
 * and, for shake and swipe, subscribes to the event source. The handler then unsubscribes, lets
 * the avatar react, leaves the conversation and calls Fire, which resolves the target link. A link
 * that yields no step ends the conversation as failed, so it does not wait forever.
 */
#include "english/conversations/ConversationTriggers.h"

#include "english/conversations/IConversationTargetAvatar.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainer.h"

namespace Velmoor::App::Wordvale {

void ConversationTriggerBase::Fire() {
  if (!_conversation) return;
  const Platform::Ref<ConversationStepBase> step = _target.Resolve();
  if (!step) {
    Quarn::LogUtil::LogError(
        "[Conversation] A trigger has no step to begin" +
        (_target.IsNotNull() ? " at '" + _target.Path() + "'" : std::string()) +
        "; the conversation completes with failure");
    _conversation->Complete(false);
    return;
  }
  _conversation->BeginStep(step.Get(), true);
}

void ShakeConversationTrigger::Initialize(IConversationController& conversation) {
  ConversationTriggerBase::Initialize(conversation);
  const auto shake =
      Quarn::Service::ServiceContainer::GetService<ShakeController>(MainMenuLayerName);
  // Captured weakly, so the subscription stored in this trigger does not keep the trigger alive.
  // weak_from_this needs a shared_ptr owner by now; without one, lock gives null and shakes are
  // ignored.
  const std::weak_ptr<ShakeConversationTrigger> weak = weak_from_this();
  _subscription = shake->Shake().Subscribe([weak] {
    if (const auto self = weak.lock()) self->OnShake();
  });
}

void ShakeConversationTrigger::OnShake() {
  _subscription.Dispose();
  IConversationController* conversation = _conversation;
  if (!conversation) return;
  if (IConversationTargetAvatar* avatar = conversation->Avatar()) avatar->Shake();
  // The conversation held this trigger; keep it until it is done.
  const auto keep = shared_from_this();
  conversation->RemoveTrigger(*this);
  Fire();
}

void SwipeConversationTrigger::Initialize(IConversationController& conversation) {
  ConversationTriggerBase::Initialize(conversation);
  IConversationTargetAvatar* avatar = conversation.Avatar();
  // The avatar is read once: a later change of avatar does not move the subscription.
  if (!avatar) return;
  const std::weak_ptr<SwipeConversationTrigger> weak = weak_from_this();
  _subscription = avatar->SwipeOnAvatar().Subscribe([weak] {
    if (const auto self = weak.lock()) self->OnSwipe();
  });
}

void SwipeConversationTrigger::OnSwipe() {
  _subscription.Dispose();
  IConversationController* conversation = _conversation;
  if (!conversation) return;
  if (IConversationTargetAvatar* avatar = conversation->Avatar()) avatar->Swipe();
  const auto keep = shared_from_this();
  // The trigger leaves before Fire, so it is no longer registered when the target step begins;
  // keep covers the members Fire still reads.
  conversation->RemoveTrigger(*this);
  Fire();
}

}  // namespace Velmoor::App::Wordvale
