/*
 * Answers an event's questions about selection and input module from the event system behind its
 * handle at the moment of the call; without an event system, reads give null and a selection is
 * dropped.
 */
#include "platform/ui/events/BaseEventData.h"

#include "base/Errors.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/events/BaseInputModule.h"
#include "platform/ui/events/EventSystem.h"

namespace Platform {

BaseEventData::BaseEventData(Ref<EventSystem> eventSystem) : eventSystem_(eventSystem) {}

Ref<BaseInputModule> BaseEventData::CurrentInputModule() const {
  EventSystem* system = eventSystem_.Get();
  return system != nullptr ? system->CurrentInputModule() : nullptr;
}

Ref<GameObject> BaseEventData::SelectedObject() const {
  EventSystem* system = eventSystem_.Get();
  return system != nullptr ? system->CurrentSelectedGameObject() : nullptr;
}

void BaseEventData::SetSelectedObject(Ref<GameObject> selected) {
  // Passing this data along means the deselect and select handlers receive this same object, with
  // its used mark as it stands.
  if (EventSystem* system = eventSystem_.Get()) system->SetSelectedGameObject(selected, this);
}

std::shared_ptr<BaseEventData> BaseEventData::SharedBase() {
  // lock() gives null when no shared_ptr owns the object, as for one on the stack.
  std::shared_ptr<BaseEventData> self = weak_from_this().lock();
  if (!self)
    throw Base::InvalidOperationException(
        "Event data that is shared must be made with make_shared.");
  return self;
}

}  // namespace Platform
