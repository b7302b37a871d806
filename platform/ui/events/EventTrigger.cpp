/*
 * Passes each pointer or selection event that reaches this object on to the list entries set up
 * for its kind. The On... handlers only pair the incoming data with their event kind and call
 * Execute, which walks the entry list and invokes the callbacks that match. Supporting another
 * kind therefore takes an enumerator, a handler here and the matching interface on the class.
 */
#include "platform/ui/events/EventTrigger.h"

#include "platform/ui/events/PointerEventData.h"

namespace Platform {

void EventTrigger::Execute(EventTriggerType id, BaseEventData& eventData) {
  // Callbacks take a shared pointer, not a reference. It is obtained once, before the loop, so all
  // matching entries of one event receive the same pointer.
  std::shared_ptr<BaseEventData> data = eventData.Share();
  // By index: a call may add entries, which then take part from the next event on.
  const std::size_t count = triggers_.size();
  // The second test covers a call that shrinks the list through Triggers(): with three entries at
  // the start and one left after the first call, the loop ends at i = 1 instead of reading past
  // the end.
  for (std::size_t i = 0; i < count && i < triggers_.size(); ++i)
    if (triggers_[i].eventID == id) triggers_[i].callback.Invoke(data);
}

void EventTrigger::OnPointerEnter(PointerEventData& d) {
  Execute(EventTriggerType::PointerEnter, d);
}
void EventTrigger::OnPointerExit(PointerEventData& d) { Execute(EventTriggerType::PointerExit, d); }
void EventTrigger::OnPointerDown(PointerEventData& d) { Execute(EventTriggerType::PointerDown, d); }
void EventTrigger::OnPointerUp(PointerEventData& d) { Execute(EventTriggerType::PointerUp, d); }
void EventTrigger::OnPointerClick(PointerEventData& d) {
  Execute(EventTriggerType::PointerClick, d);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& d) {
  Execute(EventTriggerType::InitializePotentialDrag, d);
}
void EventTrigger::OnBeginDrag(PointerEventData& d) { Execute(EventTriggerType::BeginDrag, d); }
void EventTrigger::OnDrag(PointerEventData& d) { Execute(EventTriggerType::Drag, d); }
void EventTrigger::OnEndDrag(PointerEventData& d) { Execute(EventTriggerType::EndDrag, d); }
void EventTrigger::OnDrop(PointerEventData& d) { Execute(EventTriggerType::Drop, d); }
void EventTrigger::OnScroll(PointerEventData& d) { Execute(EventTriggerType::Scroll, d); }
void EventTrigger::OnUpdateSelected(BaseEventData& d) {
  Execute(EventTriggerType::UpdateSelected, d);
}
void EventTrigger::OnSelect(BaseEventData& d) { Execute(EventTriggerType::Select, d); }
void EventTrigger::OnDeselect(BaseEventData& d) { Execute(EventTriggerType::Deselect, d); }
void EventTrigger::OnSubmit(BaseEventData& d) { Execute(EventTriggerType::Submit, d); }
void EventTrigger::OnCancel(BaseEventData& d) { Execute(EventTriggerType::Cancel, d); }

}  // namespace Platform
