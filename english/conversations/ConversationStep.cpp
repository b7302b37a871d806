/*
 * Hands a conversation over from one step to the next. Begin stores the controller before OnBegin
 * runs, so a step can reach it through _conversation from its first line; BeginNext later resolves
 * a link and asks that same controller to begin the step found. A link yields either the step
 * object it was built with or one fetched through the asset provider.
 */
#include "english/conversations/ConversationStep.h"

#include "base/Errors.h"
#include "english/conversations/IConversationController.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/engine/assets/AssetProvider.h"

namespace Velmoor::App::Wordvale {

void ConversationStepBase::Begin(IConversationController& conversation) {
  _conversation = &conversation;
  OnBegin();
}

void ConversationStepBase::Stop() { OnStop(); }

std::string ConversationStepBase::Name() const { return Platform::Object::Name(); }

void ConversationStepBase::ProcessAnswerError(const std::shared_ptr<RecognitionError>&) {
  throw Base::NotImplementedException("The step '" + Name() + "' handles no recognition error.");
}

void ConversationStepBase::ProcessAnswerResult(const std::shared_ptr<RecognitionError>&) {
  throw Base::NotImplementedException("The step '" + Name() + "' handles no recognition result.");
}

void ConversationStepBase::BeginNext(ConversationStepLink& next) {
  // A step that was never begun has no controller, so there is nothing to advance or complete.
  if (!_conversation) return;
  const Platform::Ref<ConversationStepBase> step = next.Resolve();
  if (!step) {
    // Authored conversations end in a complete step; a missing link would leave the
    // conversation waiting forever.
    Quarn::LogUtil::LogError("[Conversation] The step '" + Name() + "' has no next step" +
                             (next.IsNotNull() ? " at '" + next.Path() + "'" : std::string()) +
                             "; the conversation completes with failure");
    _conversation->Complete(false);
    return;
  }
  _conversation->BeginStep(step.Get(), false);
}

ConversationStepLink ConversationStepLink::To(Platform::Ref<ConversationStepBase> step) {
  ConversationStepLink link;
  link._cachedObject = std::move(step);
  return link;
}

Platform::Ref<ConversationStepBase> ConversationStepLink::Resolve() {
  // The cached step wins over the path, so links made by To, which set only that object, resolve
  // without the provider.
  if (_cachedObject) return _cachedObject.As<ConversationStepBase>();
  if (IsNull()) return nullptr;
  return Quarn::Engine::AssetProvider::Get<ConversationStepBase>(*this);
}

}  // namespace Velmoor::App::Wordvale
