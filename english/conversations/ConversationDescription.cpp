/*
 * Finds where a conversation starts by taking the front of its stored step list and casting it to
 * a step.
 */
#include "english/conversations/ConversationDescription.h"

namespace Velmoor::App::Wordvale {

Platform::Ref<ConversationStepBase> ConversationDescription::EntryStep() const {
  const auto& stored = static_cast<const Quarn::Engine::ChildAssetProperty<>&>(Steps).Items();
  if (!stored || stored->empty()) return nullptr;
  return stored->front().As<ConversationStepBase>();
}

}  // namespace Velmoor::App::Wordvale
