/*
 * Separates the steps and triggers of a conversation from the class that runs them. A step or
 * trigger drives the flow through BeginStep and Complete, and leaves what later steps need, such
 * as answers, counters and the last answered tid, in the controller through the paired getters and
 * setters. Triggers enter by AddTrigger and leave by RemoveTrigger.
 */
#pragma once
// What a conversation's steps see of the controller that runs them, and the triggers that wait
// for outside events on its behalf. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Disposable.h"
#include "framework/engine/assets/AssetReference.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace Platform {
class GameObject;
}

namespace Velmoor::App::Wordvale {

class ConversationAnswers;
class ConversationDescription;
class IConversationStep;
class IConversationTargetAvatar;
class IConversationController;

class IConversationTrigger : public virtual Base::IDisposable {
 public:
  // The triggers built on ConversationTriggerBase keep the address of this controller, so it must
  // outlive them or at least their last event.
  virtual void Initialize(IConversationController& conversation) = 0;
};

class IConversationController {
 public:
  virtual ~IConversationController() = default;

  // ConversationTriggerBase::Fire passes true, so that an outside event cuts into the running
  // step.
  virtual void BeginStep(IConversationStep* step, bool abortCurrentStep) = 0;
  virtual void StartRecording(const std::vector<std::string>& answers) = 0;
  virtual Platform::Sequence Say(bool native, const std::vector<std::string>& messageTids) = 0;
  virtual Platform::Sequence AppendSay(bool native,
                                       const std::vector<std::string>& messageTids) = 0;
  // Returned by reference: copy the text if it must survive a later SetLastAnsweredTid.
  virtual const std::string& LastAnsweredTid() const = 0;
  virtual void SetLastAnsweredTid(std::string tid) = 0;
  virtual const std::shared_ptr<ConversationAnswers>& Answers() const = 0;
  virtual void SetAnswers(std::shared_ptr<ConversationAnswers> answers) = 0;
  virtual std::int32_t ErrorCounter() const = 0;
  virtual void SetErrorCounter(std::int32_t value) = 0;
  virtual std::int32_t SilenceCounter() const = 0;
  virtual void SetSilenceCounter(std::int32_t value) = 0;
  virtual std::int32_t SilenceOrNoVoiceCounter() const = 0;
  virtual void SetSilenceOrNoVoiceCounter(std::int32_t value) = 0;
  virtual const Platform::Ref<Platform::GameObject>& CustomGameObject() const = 0;
  virtual void SetCustomGameObject(Platform::Ref<Platform::GameObject> object) = 0;
  // The current avatar; none when there is none.
  virtual IConversationTargetAvatar* Avatar() const = 0;
  virtual bool IgnorePrompts() const = 0;
  virtual void SetIgnorePrompts(bool ignore) = 0;
  virtual void Complete(bool success) = 0;
  virtual void StopRecording() = 0;
  // Shared ownership matters here: the shake and swipe triggers take weak and shared pointers to
  // themselves, which works only under a shared_ptr.
  virtual void AddTrigger(std::shared_ptr<IConversationTrigger> trigger) = 0;
  // Names the trigger by the object itself. A trigger that passes *this must hold its own
  // shared_ptr across the call, as the controller's may be the last.
  virtual void RemoveTrigger(const IConversationTrigger& trigger) = 0;
  virtual void ScheduleConversation(Platform::Ref<ConversationDescription> nextConversation) = 0;
  virtual void SendMessage(const std::string& message) = 0;
  virtual Platform::Sequence PlaySound(Quarn::Engine::AssetReference<Platform::AudioClip> clip) = 0;
  // An index at or past the avatar count is a Base::IndexOutOfRangeException.
  virtual void SetCurrentAvatar(std::int32_t avatarIndex) = 0;
  virtual void AddAvatar(IConversationTargetAvatar* avatarController) = 0;
};

}  // namespace Velmoor::App::Wordvale
