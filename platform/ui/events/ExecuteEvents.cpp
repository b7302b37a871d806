/*
 * Adapts the general event call, a handler plus BaseEventData, to the specific method of each
 * handler interface. Functors for pointer events first pass the data through Validate, while those
 * for selection, submit and cancel events hand it on unchanged. EventComponents supplies the
 * components that the templates in the header then filter by interface.
 */
#include "platform/ui/events/ExecuteEvents.h"

#include <string>
#include <typeinfo>

#include "base/Errors.h"
#include "platform/ui/events/PointerEventData.h"

namespace Platform::ExecuteEvents {

namespace {
// Accepts T or a type derived from it and returns the same object, not a copy. Inside Execute the
// exception is caught and logged for each handler, so a mismatch does not reach the sender.
template <class T>
T& Validate(BaseEventData& data) {
  if (auto* typed = dynamic_cast<T*>(&data)) return *typed;
  throw Base::ArgumentException(std::string("Invalid type: ") + typeid(data).name() +
                                " passed to event expecting " + typeid(T).name());
}
}  // namespace

void PointerEnterHandler(IPointerEnterHandler& h, BaseEventData& d) {
  h.OnPointerEnter(Validate<PointerEventData>(d));
}
void PointerExitHandler(IPointerExitHandler& h, BaseEventData& d) {
  h.OnPointerExit(Validate<PointerEventData>(d));
}
void PointerDownHandler(IPointerDownHandler& h, BaseEventData& d) {
  h.OnPointerDown(Validate<PointerEventData>(d));
}
void PointerUpHandler(IPointerUpHandler& h, BaseEventData& d) {
  h.OnPointerUp(Validate<PointerEventData>(d));
}
void PointerClickHandler(IPointerClickHandler& h, BaseEventData& d) {
  h.OnPointerClick(Validate<PointerEventData>(d));
}
void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
  h.OnInitializePotentialDrag(Validate<PointerEventData>(d));
}
void BeginDragHandler(IBeginDragHandler& h, BaseEventData& d) {
  h.OnBeginDrag(Validate<PointerEventData>(d));
}
void DragHandler(IDragHandler& h, BaseEventData& d) { h.OnDrag(Validate<PointerEventData>(d)); }
void EndDragHandler(IEndDragHandler& h, BaseEventData& d) {
  h.OnEndDrag(Validate<PointerEventData>(d));
}
void DropHandler(IDropHandler& h, BaseEventData& d) { h.OnDrop(Validate<PointerEventData>(d)); }
void ScrollHandler(IScrollHandler& h, BaseEventData& d) {
  h.OnScroll(Validate<PointerEventData>(d));
}
// From here on the interfaces take BaseEventData itself, so there is no type to check and any
// event data will do.
void UpdateSelectedHandler(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
void SelectHandler(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
void DeselectHandler(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
void SubmitHandler(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
void CancelHandler(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

namespace detail {
std::vector<Ref<Component>> EventComponents(const Ref<GameObject>& target) {
  GameObject* object = target.Get();
  // An empty list makes Execute report no handler, so ExecuteHierarchy moves on from an inactive
  // object to its parent.
  if (object == nullptr || !object->ActiveInHierarchy()) return {};
  return object->GetComponents<Component>();
}
}  // namespace detail

}  // namespace Platform::ExecuteEvents
