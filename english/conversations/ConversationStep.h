#pragma once
// The steps of a conversation: authored assets, each doing one thing when it is begun (speak,
// wait, route, listen, complete) and then beginning the step its author linked as next. A step
// keeps its run state (the controller that began it, its running tween) on itself, so one step
// asset serves one running conversation at a time.
//
// Steps link to each other by ConversationStepLink: an authored reference to the step's asset,
// resolved when the step is begun. Conversations loop back to earlier steps (a prompt after a
// silence returns to the listening step), which fields loaded with their document cannot hold.
// Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/engine/assets/AssetReference.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/engine/Object.h"

namespace Velmoor::App::Wordvale {

class IConversationController;
class RecognitionError;

// What a step may say, for content checking.
struct CheckPhrase {
  bool IsAnswer = false;  // the entry is the answer placeholder
  bool Native = false;    // spoken in the child's language
  std::string Tid;
  bool operator==(const CheckPhrase&) const = default;
};

class IConversationStep {
 public:
  virtual ~IConversationStep() = default;
  virtual void Begin(IConversationController& conversation) = 0;
  virtual void ProcessAnswerError(const std::shared_ptr<RecognitionError>& recognitionError) = 0;
  virtual void ProcessAnswerResult(const std::shared_ptr<RecognitionError>& recognitionError) = 0;
  // None when the step says nothing of its own.
  virtual std::optional<std::vector<CheckPhrase>> CheckPhrases() = 0;
  virtual void Stop() = 0;
  virtual std::string Name() const = 0;
};

class ConversationStepBase : public Platform::ScriptableObject, public IConversationStep {
 public:
  void Begin(IConversationController& conversation) override;
  void Stop() override;
  std::string Name() const override;
  std::optional<std::vector<CheckPhrase>> CheckPhrases() override { return std::nullopt; }
  // A Base::NotImplementedException unless a step handles recognizer outcomes.
  void ProcessAnswerError(const std::shared_ptr<RecognitionError>& recognitionError) override;
  void ProcessAnswerResult(const std::shared_ptr<RecognitionError>& recognitionError) override;

  // The controller that began the step; none before.
  IConversationController* Conversation() const noexcept { return _conversation; }

 protected:
  ConversationStepBase() = default;
  virtual void OnBegin() {}
  virtual void OnStop() {}
  // BeginStep (next, abort false) on the conversation; a missing step is logged and the
  // conversation completes with failure.
  void BeginNext(class ConversationStepLink& next);

  IConversationController* _conversation = nullptr;

  friend class ConversationPlayLinearStep;
};

// An authored link to a step asset ("_path", "_bundleName"), resolved through the asset provider
// when needed and kept while the step lives. Code that builds steps itself links them with To.
class ConversationStepLink : public Quarn::Engine::AssetReference<ConversationStepBase> {
 public:
  using AssetReference::AssetReference;
  static ConversationStepLink To(Platform::Ref<ConversationStepBase> step);

  // The linked step; none for an empty link or one whose asset cannot be loaded (the provider
  // logs which).
  Platform::Ref<ConversationStepBase> Resolve();
  bool IsSet() const noexcept { return IsNotNull() || bool(_cachedObject); }
};

}  // namespace Velmoor::App::Wordvale
