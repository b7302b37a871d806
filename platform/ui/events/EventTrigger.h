#pragma once
// Inspector events for pointer and selection events: a list of entries, each an event kind and
// the calls to make with the event data. An event runs the calls of every entry of its kind, in
// list order. (Having every handler interface, the trigger also makes its object a press, drag
// and scroll target.) Entries are values: growing the list copies them, and a copied inspector
// event keeps only its persistent calls, so code adds its listeners once the list is complete.

#include <memory>
#include <vector>

#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/BaseEventData.h"
#include "platform/ui/events/EventInterfaces.h"
#include "platform/ui/events/EventTypes.h"

namespace Platform {

enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Drop = 6,
  Scroll = 7,
  UpdateSelected = 8,
  Select = 9,
  Deselect = 10,
  Move = 11,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
  Submit = 15,
  Cancel = 16,
};

class EventTrigger : public MonoBehaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public IUpdateSelectedHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
 public:
  using TriggerEvent = InspectorEvent<std::shared_ptr<BaseEventData>>;

  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    TriggerEvent callback;
  };

  std::vector<Entry>& Triggers() noexcept { return triggers_; }
  const std::vector<Entry>& Triggers() const noexcept { return triggers_; }
  void SetTriggers(std::vector<Entry> triggers) { triggers_ = std::move(triggers); }

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnDrop(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;
  void OnUpdateSelected(BaseEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnCancel(BaseEventData& eventData) override;

 private:
  friend void RegisterEventTypes(Base::Reflection::Registry& registry);
  void Execute(EventTriggerType id, BaseEventData& eventData);

  std::vector<Entry> triggers_;
};

}  // namespace Platform
