#pragma once
// SimpleDraggableBehaviour: forwards the primary pointer's (id 0 or below) drag, press, release
// and click callbacks: first the code event of that name with the data, then every inspector
// event of the matching editor list (empty entries skipped). A click that ended a drag is not
// passed on. Main thread only.

#include <vector>

#include "base/Event.h"
#include "framework/widgets/WidgetsTypes.h"
#include "platform/assets/InspectorEvent.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Velmoor::Lib::Util {

class SimpleDraggableBehaviour : public Platform::MonoBehaviour,
                                 public Platform::IBeginDragHandler,
                                 public Platform::IDragHandler,
                                 public Platform::IEndDragHandler,
                                 public Platform::IPointerDownHandler,
                                 public Platform::IPointerUpHandler,
                                 public Platform::IPointerClickHandler {
 public:
  using PointerEvent = Base::Event<Platform::PointerEventData&>;
  using Events = std::vector<Platform::InspectorEvent<>>;

  SimpleDraggableBehaviour() = default;

  PointerEvent& Drag() noexcept { return drag_; }
  PointerEvent& BeginDrag() noexcept { return beginDrag_; }
  PointerEvent& EndDrag() noexcept { return endDrag_; }
  PointerEvent& PointerDown() noexcept { return pointerDown_; }
  PointerEvent& PointerClick() noexcept { return pointerClick_; }
  PointerEvent& PointerUp() noexcept { return pointerUp_; }

  void OnBeginDrag(Platform::PointerEventData& eventData) override;
  void OnDrag(Platform::PointerEventData& eventData) override;
  void OnEndDrag(Platform::PointerEventData& eventData) override;
  void OnPointerDown(Platform::PointerEventData& eventData) override;
  void OnPointerUp(Platform::PointerEventData& eventData) override;
  void OnPointerClick(Platform::PointerEventData& eventData) override;

  // Each event of the list in order; nothing for an empty list.
  static void Invoke(Events& events);

 private:
  friend void Quarn::RegisterWidgetsTypes(Base::Reflection::Registry& registry);
  void Forward(Platform::PointerEventData& eventData, PointerEvent& event, Events& events);

  Events _beginDragEvents;
  Events _dragEvents;
  Events _endDragEvents;
  Events _pointerDownEvents;
  Events _pointerUpEvents;
  Events _pointerClickEvents;
  PointerEvent drag_;
  PointerEvent beginDrag_;
  PointerEvent endDrag_;
  PointerEvent pointerDown_;
  PointerEvent pointerClick_;
  PointerEvent pointerUp_;
};

}  // namespace Velmoor::Lib::Util
