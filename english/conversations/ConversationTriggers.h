#pragma once
// The triggers trigger steps add to a conversation: each waits for one outside event and then
// begins its target step, aborting the current one. A named trigger fires on the host's
// Trigger(name) and stays registered; the shake and swipe triggers fire once and remove
// themselves. Disposing one releases what it listens to. Main thread only.

#include <memory>
#include <string>

#include "base/Event.h"
#include "english/conversations/ConversationStep.h"
#include "english/conversations/IConversationController.h"
#include "english/hub/ShakeController.h"

namespace Velmoor::App::Wordvale {

class IConversationTargetAvatar;

class ConversationTriggerBase : public IConversationTrigger {
 public:
  explicit ConversationTriggerBase(ConversationStepLink target) : _target(std::move(target)) {}
  void Initialize(IConversationController& conversation) override { _conversation = &conversation; }

 protected:
  void Fire();
  ConversationStepLink _target;
  IConversationController* _conversation = nullptr;
};

class NamedConversationTrigger final : public ConversationTriggerBase {
 public:
  NamedConversationTrigger(std::string triggerName, ConversationStepLink target)
      : ConversationTriggerBase(std::move(target)), TriggerName(std::move(triggerName)) {}
  void Trigger() { Fire(); }
  void Dispose() override {}

  const std::string TriggerName;
};

class ShakeConversationTrigger final
    : public ConversationTriggerBase,
      public std::enable_shared_from_this<ShakeConversationTrigger> {
 public:
  static constexpr const char* MainMenuLayerName = "MainMenuLayer";
  using ConversationTriggerBase::ConversationTriggerBase;
  // Takes the ShakeController of "MainMenuLayer"; a missing one fails the lookup.
  void Initialize(IConversationController& conversation) override;
  void Dispose() override { _subscription.Dispose(); }

 private:
  void OnShake();
  Base::Subscription _subscription;
};

class SwipeConversationTrigger final
    : public ConversationTriggerBase,
      public std::enable_shared_from_this<SwipeConversationTrigger> {
 public:
  using ConversationTriggerBase::ConversationTriggerBase;
  // Listens to the conversation's current avatar (none: never fires).
  void Initialize(IConversationController& conversation) override;
  void Dispose() override { _subscription.Dispose(); }

 private:
  void OnSwipe();
  Base::Subscription _subscription;
};

}  // namespace Velmoor::App::Wordvale
