#pragma once
// An authored conversation: the ordered list of its step assets, item 0 being the entry step
// (the steps link to each other themselves), and the record its controller reports at the end.

#include <optional>
#include <string>
#include <vector>

#include "english/conversations/ConversationStep.h"
#include "framework/engine/assets/ChildAssetProperty.h"
#include "framework/engine/assets/ParentAsset.h"

namespace Velmoor::App::Wordvale {

class ConversationDescription final : public Quarn::Engine::ScriptableObjectWithChildren {
 public:
  ConversationDescription() = default;

  // Item 0, or none (no list, an empty one, or an entry whose asset could not be loaded).
  Platform::Ref<ConversationStepBase> EntryStep() const;

  Quarn::Engine::ChildAssetProperty<ConversationStepBase> Steps;
};

struct ConversationCompleteResult {
  bool IsSuccess = false;
  // The last answered tid on success; none on failure.
  std::optional<std::string> AnswerTid;
  Platform::Ref<ConversationDescription> NextScheduledConversation;
};

}  // namespace Velmoor::App::Wordvale
